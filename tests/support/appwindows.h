#pragma once

// The program's windows for the tests, made as main() makes them
// (app/program.h): the services, the splash window, the menu and the stands
// the menu owns. One set at a time; the helpers below reach the windows and
// the services of the set alive now. Unlike main(), Qt's own texts of the
// boxes ("Да", "Нет") are there at once.

#include "app/banner.h"
#include "app/program.h"
#include "app/unit1.h"

#include <QApplication>

namespace hstest {

class AppWindows {
public:
    enum class Stands { Created, NotYet };

    explicit AppWindows(Stands stands = Stands::Created, app::Language language = app::Language::Russian)
        : m_program(*static_cast<QApplication *>(QCoreApplication::instance()), language)
    {
        s_current = this;
        m_program.installQtTexts();
        m_program.menu();
        if (stands == Stands::Created) {
            m_program.menu()->stand1();
            m_program.menu()->stand2();
            m_program.menu()->stand3();
        }
    }
    ~AppWindows()
    {
        if (s_current == this)
            s_current = nullptr;
    }
    AppWindows(const AppWindows &) = delete;
    AppWindows &operator=(const AppWindows &) = delete;

    app::Program &program() { return m_program; }
    static AppWindows *current() { return s_current; }

private:
    inline static AppWindows *s_current = nullptr;
    app::Program m_program;
};

// The menu and the splash window of the set alive now; null when none is.
inline TForm1 *menu()
{
    return AppWindows::current() ? AppWindows::current()->program().menu() : nullptr;
}

inline TForm2 *splash()
{
    return AppWindows::current() ? AppWindows::current()->program().splash() : nullptr;
}

// The services of the set alive now: its boxes, save dialog, browser and
// random draws, for a test to script.
inline tk::Services &services()
{
    Q_ASSERT(AppWindows::current());
    return AppWindows::current()->program().services();
}

} // namespace hstest
