#pragma once

// What the windows ask of the world outside them, in one object: the
// message boxes (toolkit/platform/dialogs.h), the save and print dialogs and the web
// browser (toolkit/platform/desktop.h), the saves for lab reports
// (toolkit/features/saving.h), the knowledge checks' exercises and their draws with
// the run's lab work (toolkit/teaching/exercises.h), and the help. main() owns one
// Services object and hands it to every window it creates; a test builds one
// the same way and replaces the parts it scripts (the boxes, the save and
// print dialogs, the browser, the draws).
//
// A window given the services in its constructor calls serve(this), so that
// the toolkit's widgets inside it (the drawing surfaces of the forms, the
// error boundary of every handler) find them with Services::of(), and its
// boxes with Boxes::of().

#include "toolkit/features/saving.h"
#include "toolkit/platform/desktop.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/teaching/exercises.h"

#include <QString>

#include <utility>

class QImage;
class QWidget;

namespace tk {

class Help;
struct PlotData;
struct Report;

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

    // Message boxes, shown over parent's window; its timers are held while
    // one is open.
    Boxes &boxes() { return m_boxes; }
    Answer showBox(BoxKind kind, QWidget *parent, const QString &text) { return m_boxes.show(kind, parent, text); }
    void warningYes(QWidget *parent, const QString &text) { m_boxes.warningYes(parent, text); }
    void informationOk(QWidget *parent, const QString &text) { m_boxes.informationOk(parent, text); }
    bool askYesNo(QWidget *parent, const QString &text) { return m_boxes.askYesNo(parent, text); }
    void errorBox(QWidget *parent, const QString &message) { m_boxes.errorBox(parent, message); }
    int openBoxCount() const { return m_boxes.openCount(); }
    BoxHandler setBoxHandler(BoxHandler handler) { return m_boxes.setHandler(std::move(handler)); }

    // Plots and lab reports saved where the student says, the report
    // printed; a file that cannot be written is reported in the error box.
    void saveImageAs(QWidget *parent, const QImage &image) { m_saving.saveImageAs(parent, image); }
    void saveDataAs(QWidget *parent, const PlotData &data) { m_saving.saveDataAs(parent, data); }
    void saveReportAs(QWidget *parent, const Report &report) { m_saving.saveReportAs(parent, report); }
    void printReport(QWidget *parent, const Report &report) { m_saving.printReport(parent, report); }
    QString saveFolder() const { return m_saving.saveFolder(); }

    // The save and print dialogs, the browser's download and the web
    // browser, each replaceable by a script (nullptr restores the real one).
    SavePathAsker setSavePathAsker(SavePathAsker asker) { return m_desktop.setSavePathAsker(std::move(asker)); }
    Downloader setDownloader(Downloader downloader) { return m_desktop.setDownloader(std::move(downloader)); }
    PrintAsker setPrintAsker(PrintAsker asker) { return m_desktop.setPrintAsker(std::move(asker)); }
    void openWebAddress(const QString &address) { m_desktop.openWebAddress(address); }
    void setWebOpener(WebOpener opener) { m_desktop.setWebOpener(std::move(opener)); }

    // The knowledge checks' exercises and their draws, and the student,
    // group and variant of this run.
    Exercises &exercises() { return m_exercises; }
    LabWork &lab() { return m_exercises.lab(); }
    const LabWork &lab() const { return m_exercises.lab(); }
    Exercise startExercise(Check check) { return m_exercises.start(check); }
    void randomize() { m_exercises.randomize(); }
    int random(int n) { return m_exercises.random(n); }
    sig::Draw draw() { return m_exercises.draw(); }
    void setRandomSource(RandomSource source) { m_exercises.setRandomSource(std::move(source)); }

    // The program's help (toolkit/features/help.h); null where there is none, as in
    // most tests.
    Help *help() const { return m_help; }
    void setHelp(Help *help) { m_help = help; }

private:
    Boxes m_boxes;
    Desktop m_desktop;
    Saving m_saving { m_boxes, m_desktop };
    Exercises m_exercises;
    Help *m_help = nullptr;
};

} // namespace tk
