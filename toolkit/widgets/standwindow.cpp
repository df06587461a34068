#include "toolkit/widgets/standwindow.h"

#include "toolkit/features/help.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/fields.h"
#include "toolkit/widgets/surface.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>

namespace tk {

StandWindow::StandWindow(Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    services.serve(this);
    closeBoxOnEarlyClose(this);
    // Ctrl+P pauses the demonstrations, Ctrl+F and F1 belong to the help.
    auto *report = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    report->setObjectName(QStringLiteral("ReportShortcut"));
    connect(report, &QShortcut::activated, this, handler(this, &StandWindow::BitBtn_ReportClick));
    declareHelpTopic(this, [this] { return helpTopic(); });
}

void StandWindow::enableControls(bool on, std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        control->setEnabled(on);
}

void StandWindow::openModal()
{
    setWindowModality(Qt::ApplicationModal);
    m_openedModal = true;
    show();
}

void StandWindow::offerReport(QPushButton *button)
{
    m_reportButton = button;
    connect(button, &QPushButton::clicked, this, handler(this, &StandWindow::BitBtn_ReportClick));
    // A plot's menu offers the report of the whole window, this plot among it.
    const QList<SurfaceWidget *> surfaces = findChildren<SurfaceWidget *>();
    for (SurfaceWidget *surface : surfaces)
        surface->setReportMenu([this] { return reportMenu(); });
}

QList<QWidget *> StandWindow::reportedFrames() const
{
    QList<QWidget *> frames;
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        frames.append(box);
    return frames;
}

namespace {

// The text a field or list shows; empty for any other control.
QString shownText(const QWidget *control)
{
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return {};
}

// The frame a control belongs to: its nearest group box, or the window.
const QWidget *frameOf(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QGroupBox *>(w) || w->isWindow())
            return w;
    }
    return nullptr;
}

} // namespace

Report StandWindow::report() const
{
    Report report;
    report.stand = m_exercise.underVariant() ? m_plainTitle : windowTitle();
    report.student = m_services.lab().student();
    report.group = m_services.lab().group();
    report.variant = m_services.lab().variant();
    report.exercise = m_exercise;
    report.made = QDateTime::currentDateTime();

    const QList<SurfaceWidget *> surfaces = findChildren<SurfaceWidget *>();
    for (SurfaceWidget *surface : surfaces) {
        auto *cursors = dynamic_cast<PlotCursors *>(surface->overlay());
        if (!cursors || cursors->areas().empty())
            continue;
        ReportPlot plot;
        plot.name = surface->accessibleName();
        plot.image = surface->canvas().image().copy();
        {
            QPainter painter(&plot.image);
            cursors->paintMarkers(painter);
        }
        plot.markers = cursors->description();
        report.plots.push_back(std::move(plot));
    }

    const QList<QWidget *> frames = reportedFrames();
    for (QWidget *frame : frames) {
        if (!frame->isVisibleTo(this))
            continue;
        ReportFrame shown;
        if (auto *box = qobject_cast<QGroupBox *>(frame))
            shown.title = box->title();
        // In reading order: by rows from the top, each row from the left.
        QList<QWidget *> controls = frame->findChildren<QWidget *>();
        std::stable_sort(controls.begin(), controls.end(), [frame](const QWidget *a, const QWidget *b) {
            const QPoint pa = a->mapTo(frame, QPoint(0, 0));
            const QPoint pb = b->mapTo(frame, QPoint(0, 0));
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        for (QWidget *control : std::as_const(controls)) {
            if (frameOf(control) != frame)
                continue;
            const QWidget *field = m_unitsOf.value(control);
            if (reported(control, field && reported(field)))
                shown.values.push_back({ control->accessibleName(), shownText(control) });
        }
        if (!shown.values.empty())
            report.frames.push_back(std::move(shown));
    }
    return report;
}

bool StandWindow::reported(const QWidget *control, bool evenDisabled) const
{
    return control->isVisibleTo(this) && (evenDisabled || control->isEnabled())
        && !shownText(control).trimmed().isEmpty();
}

void StandWindow::reportUnitsOf(QWidget *field, QWidget *units)
{
    m_unitsOf.insert(units, field);
}

QMenu *StandWindow::reportMenu()
{
    if (!m_reportMenu) {
        m_reportMenu = new QMenu(tr("Отчёт…"), this);
        m_reportMenu->setObjectName(QStringLiteral("ReportMenu"));
        m_reportMenu->menuAction()->setObjectName(QStringLiteral("Report"));
        QAction *pdf = m_reportMenu->addAction(tr("Сохранить PDF…"));
        pdf->setObjectName(QStringLiteral("ReportPdf"));
        QAction *print = m_reportMenu->addAction(tr("Печать…"));
        print->setObjectName(QStringLiteral("ReportPrint"));
        connect(pdf, &QAction::triggered, this, handler(this, &StandWindow::saveReport));
        connect(print, &QAction::triggered, this, handler(this, &StandWindow::printReport));
    }
    return m_reportMenu;
}

void StandWindow::BitBtn_ReportClick()
{
    // popup, not exec: the stand runs on while the menu is open; the
    // report is taken when a command is chosen.
    const QPoint below = m_reportButton ? m_reportButton->mapToGlobal(QPoint(0, m_reportButton->height()))
                                        : mapToGlobal(rect().center());
    QMenu *menu = reportMenu();
    menu->popup(below);
    // Return at once saves the PDF, as from the keyboard (Ctrl+R) expected.
    menu->setActiveAction(menu->actions().constFirst());
}

void StandWindow::saveReport()
{
    m_services.saveReportAs(this, report());
}

void StandWindow::printReport()
{
    m_services.printReport(this, report());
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
    setWindowTitle(
        exercise.underVariant() ? m_plainTitle + QStringLiteral(" — ") + exerciseText(exercise) : m_plainTitle);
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

void StandWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Hidden by the program (closed), not minimised: a later plain show()
    // is not modal.
    if (!event->spontaneous() && m_openedModal) {
        m_openedModal = false;
        setWindowModality(Qt::NonModal);
    }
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
