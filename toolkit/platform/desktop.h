#pragma once

// What the program asks of the system around it: where to save a file (the
// save dialog) and writing it whole, a printer (the print dialog), and a web
// page in the browser. Tests replace the dialogs and the browser with
// scripts; the services hand the desktop to the windows (toolkit/features/services.h).
//
// Each of these is where a platform goes its own way: the browser build
// (Q_OS_WASM) has no folders to save into, no printers and no desktop to
// open a page with.

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace tk {

enum class SaveKind { Png, Csv, Pdf };

// Asks where to save; an empty path means the student cancelled.
using SavePathAsker = std::function<QString(QWidget *parent, SaveKind kind)>;
// The print dialog: sets up printer; false when the student cancelled.
using PrintAsker = std::function<bool(QWidget *parent, QPrinter &printer)>;
using WebOpener = std::function<void(const QString &address)>;

class Desktop {
public:
    // The save dialog for a file of that kind, opened in folder, or its
    // script; an empty path when the student cancelled. The real dialog
    // asks itself before an existing file is replaced; a script does not.
    QString askSavePath(QWidget *parent, SaveKind kind, const QString &folder);
    bool savePathScripted() const { return bool(m_savePathAsker); }
    // Replaces the save dialog (nullptr restores it); returns the one
    // installed before.
    SavePathAsker setSavePathAsker(SavePathAsker asker);

    // The print dialog, or its script: false when the student cancelled,
    // and always where there are no printers.
    bool askPrinter(QWidget *parent, QPrinter &printer);
    // Replaces the print dialog (nullptr restores it); returns the one
    // installed before.
    PrintAsker setPrintAsker(PrintAsker asker);

    // Asks the desktop to open the address; a failure is ignored.
    void openWebAddress(const QString &address);
    // Replaces the desktop call (nullptr restores it).
    void setWebOpener(WebOpener opener);

private:
    SavePathAsker m_savePathAsker;
    PrintAsker m_printAsker;
    WebOpener m_webOpener;
};

// Writes the whole file or nothing: an existing file at the path stays as it
// was when writing fails. On failure returns false and the reason, in words
// for the student.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace tk
