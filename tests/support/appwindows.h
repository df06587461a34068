#pragma once

// The program's windows for the tests, created as main() creates them: the
// splash window, the menu and the stands the menu owns. One set at a time;
// the helpers below reach the windows of the set alive now.

#include "app/banner.h"
#include "app/unit1.h"
#include "app/windows.h"

namespace hstest {

class AppWindows {
public:
    enum class Stands { Created, NotYet };

    explicit AppWindows(Stands stands = Stands::Created)
    {
        s_current = this;
        if (stands == Stands::Created)
            m_windows.createStands();
    }
    ~AppWindows()
    {
        if (s_current == this)
            s_current = nullptr;
    }
    AppWindows(const AppWindows &) = delete;
    AppWindows &operator=(const AppWindows &) = delete;

    Windows &windows() { return m_windows; }
    static AppWindows *current() { return s_current; }

private:
    inline static AppWindows *s_current = nullptr;
    Windows m_windows;
};

// The menu and the splash window of the set alive now; null when none is.
inline TForm1 *menu()
{
    return AppWindows::current() ? AppWindows::current()->windows().menu() : nullptr;
}

inline TForm2 *splash()
{
    return AppWindows::current() ? AppWindows::current()->windows().splash() : nullptr;
}

} // namespace hstest
