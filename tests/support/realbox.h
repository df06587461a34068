#pragma once

// Answers the next real message box from inside the box's own event loop:
// waits as long as the box takes to come, however slow the machine, lets the
// test look at it, and presses a button (Escape for NoButton; a box without
// that button is rejected). Lives on the test's stack around the call that
// shows the box, so nothing is left waiting once the call has returned.

#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace hstest {

class RealBoxAnswer {
public:
    explicit RealBoxAnswer(QMessageBox::StandardButton press, std::function<void(QMessageBox *)> inspect = {});
    RealBoxAnswer(const RealBoxAnswer &) = delete;
    RealBoxAnswer &operator=(const RealBoxAnswer &) = delete;

    bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    bool m_answered = false;
};

} // namespace hstest
