/*
 * A hold counter sits over QTimer: while it is above zero, setEnabled() only records the wanted
 * state, and the last release() acts on it. HeldTimers pairs the two calls by scope.
 */
#include "toolkit/platform/timer.h"

#include <QWidget>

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
        // Read by the outermost hold only: a nested one would find the timer already stopped and
        // forget that it ran.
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

HeldTimers::HeldTimers(QWidget *widget)
{
    if (!widget)
        return;
    const QList<Timer *> timers = widget->window()->findChildren<Timer *>();
    for (Timer *timer : timers) {
        timer->hold();
        m_held.append(timer);
    }
}

HeldTimers::~HeldTimers()
{
    for (const QPointer<Timer> &timer : m_held) {
        if (timer)
            timer->release();
    }
}

} // namespace tk
