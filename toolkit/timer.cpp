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
    if (!on)
        stop();
    else if (!isActive())
        start();
}

} // namespace tk
