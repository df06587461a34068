#pragma once

// A window timer: switched on and off through enabled; switching on a timer
// that already runs does not restart its interval.
//
// While a message box of its window is open the timer is held: it does not
// tick, and what the program switches meanwhile (on or off) is what holds
// when the box closes. A timer that was running and was not switched off
// starts its interval afresh then (toolkit/platform/dialogs.h). The report's save and
// print dialogs hold them alike (toolkit/features/saving.h).

#include <QList>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace tk {

class Timer : public QTimer {
    Q_OBJECT

public:
    explicit Timer(int intervalMs, QObject *parent);

    void setEnabled(bool on);
    // On, or on again once the box that holds it closes.
    bool enabled() const { return m_holds > 0 ? m_resume : isActive(); }

    // Holds may nest (a box over a box); the last release resumes the timer.
    void hold();
    void release();
    bool held() const { return m_holds > 0; }

private:
    int m_holds = 0;
    bool m_resume = false;
};

// Holds every timer of widget's window for as long as it lives (a box or a
// dialog is open over the window): no tick runs meanwhile. A timer or window
// that goes away meanwhile is passed over; without a widget nothing is held.
class HeldTimers {
public:
    explicit HeldTimers(QWidget *widget);
    ~HeldTimers();
    HeldTimers(const HeldTimers &) = delete;
    HeldTimers &operator=(const HeldTimers &) = delete;

private:
    QList<QPointer<Timer>> m_held;
};

} // namespace tk
