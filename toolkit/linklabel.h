#pragma once

// The maker's web address as a link label: navy, underlined, a hand cursor,
// as wide as its caption. The pointer over it takes the underline away and
// leaving gives it back; a left click released over it opens the address.
// The window's own handlers (Label2Click, Label2MouseMove, Label2MouseLeave)
// are connected to the signals, through the error boundary.

#include <QObject>

class QLabel;

namespace tk {

class LinkLabel : public QObject {
    Q_OBJECT

public:
    // Sets up label with the maker's address as its caption.
    explicit LinkLabel(QLabel *label);

    QLabel *label() const { return m_label; }
    void setUnderlined(bool on);
    // Opens the maker's address (the usual click handler).
    void open();

signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_label;
};

} // namespace tk
