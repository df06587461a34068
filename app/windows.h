#pragma once

// The program's windows: the splash window, created first and so the main
// window (closing it ends the program), and the main menu, which owns the
// stands. Created once at start-up; the stands follow as soon as the message
// loop runs.

#include <memory>

class TForm1;
class TForm2;

class Windows {
public:
    // The splash window, then the menu; both hidden.
    Windows();
    // The stands, the menu, the splash window: the reverse order.
    ~Windows();
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    TForm2 *splash() const { return m_splash.get(); }
    TForm1 *menu() const { return m_menu.get(); }
    // Those of the stands not created yet.
    void createStands();

private:
    std::unique_ptr<TForm2> m_splash;
    std::unique_ptr<TForm1> m_menu;
};
