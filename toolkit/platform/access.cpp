#include "toolkit/platform/access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tk {

namespace {

// The buttons are not "auto default" (Enter in a field must not press some
// button of the window), so a focused button passes Enter on to its window,
// where this catches it.
class EnterPressesFocusedButton : public QObject {
public:
    explicit EnterPressesFocusedButton(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat()
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(m_window->focusWidget());
        if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button))
            || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }

private:
    QWidget *m_window;
};

class NamedList : public QAccessibleWidget {
public:
    explicit NamedList(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
        // The name holds the current item, so a new item is a new name. Qt
        // reports the new item itself after its signal; this comes later.
        QObject::connect(
            list, &QComboBox::currentIndexChanged, list,
            [list] {
                QAccessibleEvent event(list, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            },
            Qt::QueuedConnection);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            const QString item = list()->currentText();
            if (name.isEmpty() || item.isEmpty())
                return name.isEmpty() ? item : name;
            return QStringLiteral("%1: %2").arg(name, item);
        }
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }

    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(object()); }
};

QAccessibleInterface *namedListFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto *list = qobject_cast<QComboBox *>(object);
    // Asked as the list is made, before its form gives it a name.
    if (!list || list->isEditable())
        return nullptr;
    return new NamedList(list);
}

} // namespace

void pressButtonsWithEnter(QWidget *window)
{
    new EnterPressesFocusedButton(window);
}

void installAccessibleLists()
{
    static const bool installed = [] {
        QAccessible::installFactory(namedListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void showWholeText(QLineEdit *field)
{
    const auto follow = [field](const QString &text) {
        field->setToolTip(text);
        field->setAccessibleDescription(text);
    };
    follow(field->text());
    QObject::connect(field, &QLineEdit::textChanged, field, follow);
}

} // namespace tk
