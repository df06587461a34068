#pragma once

// What every stand window has in common: it brings itself to its starting
// state at each opening (not when it comes back from the task bar, nor when
// one of its boxes closes), it opens at the centre of the desktop, Escape
// does not close it, and closing it stops every timer it owns. Its timers
// are held while one of its boxes is open (toolkit/platform/dialogs.h). Before its
// first opening the number items of its lists ("-0,1") take the decimal
// separator of the program's language (toolkit/widgets/fields.h). It reaches the
// boxes, the exports, the browser and the random draws through the services
// it is given (toolkit/features/services.h). Its lab report (toolkit/features/report.h) is
// reached by its report button, Ctrl+R and its plots' right-click menus. It
// tells the help which section explains what it shows (helpTopic()).

#include "toolkit/features/report.h"
#include "toolkit/teaching/helptopic.h"
#include "toolkit/teaching/labwork.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <initializer_list>

class QMenu;
class QPushButton;

namespace tk {

class Services;

class StandWindow : public QDialog {
    Q_OBJECT

public:
    // When the keyboard goes to the window's first control.
    enum class FirstFocus {
        EveryOpening, // whatever had it when the window was closed
        FirstOpening, // later openings keep the focus where the last one left it
        Untouched, // Qt's own choice
    };

    explicit StandWindow(Services &services, QWidget *parent = nullptr);

    // Opens the window as the menu opens a stand: modal over the whole
    // program, so every other window is blocked until it closes. Returns at
    // once; the window runs in the program's own event loop, not in one of
    // its own (in the browser Qt nests event loops only one level deep, and
    // that level belongs to the message boxes). Closed again, the window is
    // no longer modal.
    void openModal();

    Services &services() const { return m_services; }

    // The exercise of the knowledge check that runs, shown after the title
    // («… — вариант 7, задание 2»); none restores the plain title.
    const Exercise &exercise() const { return m_exercise; }
    void showExercise(const Exercise &exercise);

    // The lab report of what the window shows now: its title, the lab work
    // of the run, every plot of a surface with measuring cursors, and the
    // fields of reportedFrames() that are shown, usable and not empty, under
    // the titles of their frames, with the unit list of each such field
    // (reportUnitsOf) usable or not.
    Report report() const;
    // «Сохранить PDF…» and «Печать…» (object names "ReportPdf",
    // "ReportPrint"); the button, Ctrl+R and the surfaces' menus offer them.
    QMenu *reportMenu();
    void saveReport();
    void printReport();
    // The button that opens the report menu below itself.
    void BitBtn_ReportClick();

    // The activation and close handlers, run inside the error boundary.
    virtual void FormActivate() = 0;
    virtual void FormClose() { }

    // The section of the help on what the window shows now: F1, the help
    // commands of its menus and the help's placing ask it (toolkit/features/help.h).
    virtual HelpTopic helpTopic() const = 0;

protected:
    void setFirstControl(QWidget *control, FirstFocus when);
    // Switches controls on or off one after the other, in the order given: a
    // control that loses the keyboard focus hands it on to the next one
    // usable at that moment.
    static void enableControls(bool on, std::initializer_list<QWidget *> controls);
    // Offers the report by the window's report button (its handler is
    // BitBtn_ReportClick), by Ctrl+R and on the menus of the window's drawing
    // surfaces, which the window hands its report menu: called once the form
    // has made them.
    void offerReport(QPushButton *button);
    // units is the list of the unit that field's value is read in: the
    // report names the unit whenever it lists the field, even while the list
    // itself is disabled (as in a knowledge check).
    void reportUnitsOf(QWidget *field, QWidget *units);
    // The frames whose fields the report lists, in this order; by default
    // every frame of the window.
    virtual QList<QWidget *> reportedFrames() const;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Services &m_services;
    QWidget *m_firstControl = nullptr;
    FirstFocus m_firstFocus = FirstFocus::Untouched;
    bool m_openedBefore = false;
    bool m_openedModal = false;
    Exercise m_exercise;
    QString m_plainTitle;
    // Whether the report lists control: shown, usable (or evenDisabled)
    // and not empty.
    bool reported(const QWidget *control, bool evenDisabled = false) const;

    QPushButton *m_reportButton = nullptr;
    // Each unit list with the field it belongs to.
    QHash<const QWidget *, const QWidget *> m_unitsOf;
    QMenu *m_reportMenu = nullptr;
};

} // namespace tk
