#include "toolkit/standwindow.h"

#include "toolkit/fields.h"
#include "toolkit/handler.h"
#include "toolkit/platform.h"
#include "toolkit/services.h"
#include "toolkit/timer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QShowEvent>

namespace tk {

StandWindow::StandWindow(Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    services.serve(this);
}

void StandWindow::setFirstControl(QWidget *control, FirstFocus when)
{
    m_firstControl = control;
    m_firstFocus = when;
}

void StandWindow::showExercise(const Exercise &exercise)
{
    if (!m_exercise.underVariant())
        m_plainTitle = windowTitle();
    m_exercise = exercise;
    setWindowTitle(exercise.underVariant() ? m_plainTitle + QStringLiteral(" — ") + exerciseText(exercise)
                                           : m_plainTitle);
}

void StandWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show is the window coming back from the task bar; only
    // an opening brings the stand to its starting state.
    if (event->spontaneous())
        return;
    centreOnDesktop(this);
    const bool first = !m_openedBefore;
    m_openedBefore = true;
    if (first) {
        // The forms write the number items of the lists with the comma.
        const QList<QComboBox *> lists = findChildren<QComboBox *>();
        for (QComboBox *list : lists)
            localiseNumberItems(list);
    }
    runHandler(this, [this] { FormActivate(); });
    if (m_firstControl
        && (m_firstFocus == FirstFocus::EveryOpening || (m_firstFocus == FirstFocus::FirstOpening && first)))
        m_firstControl->setFocus(Qt::ActiveWindowFocusReason);
}

void StandWindow::closeEvent(QCloseEvent *event)
{
    runHandler(this, [this] { FormClose(); });
    // Nothing of a closed stand runs on.
    const QList<Timer *> timers = findChildren<Timer *>();
    for (Timer *timer : timers)
        timer->setEnabled(false);
    QDialog::closeEvent(event);
}

void StandWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close a stand; only its exit button and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tk
