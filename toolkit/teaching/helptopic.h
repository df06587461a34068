#pragma once

// A place in the program's help: a page and, within it, a section. Every
// window of the program says which place explains it (toolkit/features/help.h asks
// it), a stand from what it shows at the moment; each knowledge check names
// its own in the table of checks (toolkit/teaching/checks.h). Plain values without a
// widget, so that the table can name them.

#include <QLatin1String>

namespace tk {

struct HelpTopic {
    // The page's file name without ".html" ("stand3").
    QLatin1String page;
    // The section's anchor on the page ("part1"); empty for the page's top.
    QLatin1String anchor;

    // The places the program's own windows open.
    static const HelpTopic Program;
    static const HelpTopic Splash;
    static const HelpTopic Menu;
    static const HelpTopic LabWork;
    static const HelpTopic Stand1;
    static const HelpTopic Stand2;
    static const HelpTopic Stand3;
    static const HelpTopic Stand3Part1;
    static const HelpTopic Stand3Part2;

    friend bool operator==(const HelpTopic &a, const HelpTopic &b) { return a.page == b.page && a.anchor == b.anchor; }
};

inline constexpr HelpTopic HelpTopic::Program { QLatin1String("program"), QLatin1String("") };
inline constexpr HelpTopic HelpTopic::Splash { QLatin1String("program"), QLatin1String("splash") };
inline constexpr HelpTopic HelpTopic::Menu { QLatin1String("program"), QLatin1String("menu") };
inline constexpr HelpTopic HelpTopic::LabWork { QLatin1String("program"), QLatin1String("labwork") };
inline constexpr HelpTopic HelpTopic::Stand1 { QLatin1String("stand1"), QLatin1String("") };
inline constexpr HelpTopic HelpTopic::Stand2 { QLatin1String("stand2"), QLatin1String("") };
inline constexpr HelpTopic HelpTopic::Stand3 { QLatin1String("stand3"), QLatin1String("") };
inline constexpr HelpTopic HelpTopic::Stand3Part1 { QLatin1String("stand3"), QLatin1String("part1") };
inline constexpr HelpTopic HelpTopic::Stand3Part2 { QLatin1String("stand3"), QLatin1String("part2") };

} // namespace tk
