/*
 * Runs a precise interval timer that can be held: nested holds keep it stopped, and the last
 * release starts it if it ran before or was switched on meanwhile.
 */
#include "toolkit/timer.h"

namespace tk {

Timer::Timer(int intervalMs, QObject *parent)
    : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
}

void Timer::setEnabled(bool on)
{
    if (m_holds > 0) {
        // While held, a switch is only remembered for the last release.
        m_resume = on;
        return;
    }
    if (!on)
        stop();
    else if (!isActive())
        start();
}

void Timer::hold()
{
    if (m_holds++ == 0) {
        m_resume = isActive();
        stop();
    }
}

void Timer::release()
{
    if (m_holds == 0 || --m_holds > 0)
        return;
    if (m_resume)
        start();
    m_resume = false;
}

} // namespace tk
