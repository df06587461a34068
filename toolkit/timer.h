#pragma once

// A window timer: switched on and off through enabled; switching on a timer
// that already runs does not restart its interval.

#include <QTimer>

namespace tk {

class Timer : public QTimer {
    Q_OBJECT

public:
    explicit Timer(int intervalMs, QObject *parent);

    void setEnabled(bool on);
    bool enabled() const { return isActive(); }
};

} // namespace tk
