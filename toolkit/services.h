#pragma once

// What the windows ask of the world outside them: message boxes, the save
// dialog of the exports, the desktop's web browser and the random draws of
// the knowledge checks. main() owns one Services object and hands it to every
// window it creates; a test builds one the same way and replaces the parts
// it scripts (the boxes, the save dialog, the browser, the draws).
//
// A window given the services in its constructor calls serve(this), so that
// the toolkit's widgets inside it (the drawing surfaces of the forms, the
// error boundary of every handler) find them with Services::of().

#include "toolkit/dialogs.h"
#include "toolkit/exercises.h"
#include "toolkit/export.h"
#include "toolkit/report.h"

#include <QString>

#include <functional>
#include <utility>

class QImage;
class QWidget;

namespace tk {

class Help;

using WebOpener = std::function<void(const QString &address)>;

class Services {
public:
    Services();
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    // The window and every widget in it reach these services.
    void serve(QWidget *window);
    // The services of widget's window; null for a window never served.
    static Services *of(const QWidget *widget);

    // Message boxes (toolkit/dialogs.h). Each is shown over parent's window;
    // while it is open, the window's timers (tk::Timer) are held: they do not
    // tick, and they resume afterwards unless the program switched them off
    // meanwhile (toolkit/timer.h).
    Answer showBox(BoxKind kind, QWidget *parent, const QString &text);
    void warningYes(QWidget *parent, const QString &text) { showBox(BoxKind::Warning, parent, text); }
    void informationOk(QWidget *parent, const QString &text) { showBox(BoxKind::Information, parent, text); }
    // True only for Yes; No and a closed box both count as "no".
    bool askYesNo(QWidget *parent, const QString &text)
    {
        return showBox(BoxKind::Question, parent, text) == Answer::Yes;
    }
    // The error box for an error that ended a handler; appends the full stop.
    void errorBox(QWidget *parent, const QString &message);
    // Boxes open at this moment (nested modal loops included).
    int openBoxCount() const { return m_openBoxes; }
    // Replaces the real boxes (nullptr restores them); returns the one
    // installed before.
    BoxHandler setBoxHandler(BoxHandler handler);

    // Plots for lab reports (toolkit/export.h). A file that cannot be
    // written is reported in the error box, and nothing else happens.
    void saveImageAs(QWidget *parent, const QImage &image);
    void saveDataAs(QWidget *parent, const PlotData &data);
    // Replaces the save dialog (nullptr restores it); returns the one
    // installed before.
    SavePathAsker setSavePathAsker(SavePathAsker asker);
    // The folder the save dialog opens in: that of the last file saved in
    // this session (PNG, CSV or PDF alike), so a series of plots for one
    // report lands together; the home folder before the first. A save that
    // failed leaves it as it was.
    QString saveFolder() const;

    // The lab report (toolkit/report.h), saved as PDF where the save dialog
    // says or printed where the print dialog says. While either dialog is
    // open the timers of parent's window are held, as under a box. A file
    // that cannot be written is reported in the error box and nothing else
    // happens; an existing file is replaced only after a Yes (the real save
    // dialog asks itself; a scripted one is asked here); a cancelled dialog
    // changes nothing.
    void saveReportAs(QWidget *parent, const Report &report);
    void printReport(QWidget *parent, const Report &report);
    // Replaces the print dialog (nullptr restores it); returns the one
    // installed before.
    PrintAsker setPrintAsker(PrintAsker asker);

    // Asks the desktop to open the address; a failure is ignored.
    void openWebAddress(const QString &address);
    // Replaces the desktop call (nullptr restores it).
    void setWebOpener(WebOpener opener);

    // The knowledge checks' exercises and their draws (toolkit/exercises.h),
    // and the student, group and variant of this run (toolkit/labwork.h).
    Exercises &exercises() { return m_exercises; }
    LabWork &lab() { return m_exercises.lab(); }
    const LabWork &lab() const { return m_exercises.lab(); }
    Exercise startExercise(Check check) { return m_exercises.start(check); }
    void randomize() { m_exercises.randomize(); }
    int random(int n) { return m_exercises.random(n); }
    sig::Draw draw() { return m_exercises.draw(); }
    void setRandomSource(RandomSource source) { m_exercises.setRandomSource(std::move(source)); }

    // The program's help (toolkit/help.h); null where there is none, as in
    // most tests.
    Help *help() const { return m_help; }
    void setHelp(Help *help) { m_help = help; }

private:
    // Where to save; empty when the student cancelled.
    QString askSavePath(QWidget *parent, SaveKind kind);
    // Writes the file, or shows why it could not; remembers its folder
    // only when it was written.
    bool saveFile(QWidget *parent, const QString &path, const QByteArray &bytes);

    BoxHandler m_boxHandler;
    int m_openBoxes = 0;
    SavePathAsker m_savePathAsker;
    // The folder of the last save that succeeded; kept for the session only.
    QString m_lastFolder;
    PrintAsker m_printAsker;
    WebOpener m_webOpener;
    RandomSource m_randomSource;
    Help *m_help = nullptr;
    Exercises m_exercises;
};

} // namespace tk
