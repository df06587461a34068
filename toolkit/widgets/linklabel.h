#pragma once

// The maker's web address as a link label: navy, underlined, a hand cursor,
// as wide as its caption. The pointer over it takes the underline away and
// leaving gives it back; a left click released over it opens the address
// through the window's services, inside the error boundary.

#include <QObject>

class QLabel;

namespace tk {

class Services;

class LinkLabel : public QObject {
    Q_OBJECT

public:
    // Sets up label with the maker's address as its caption.
    LinkLabel(QLabel *label, Services &services);

    QLabel *label() const { return m_label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUnderlined(bool on);

    QLabel *m_label;
    Services &m_services;
};

} // namespace tk
