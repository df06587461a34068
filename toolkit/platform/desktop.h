#pragma once

// What the program asks of the system around it: where to save a file (the
// save dialog) and writing it whole, a printer (the print dialog), and a web
// page in the browser. Tests replace the dialogs and the browser with
// scripts; the services hand the desktop to the windows (toolkit/features/services.h).
//
// Each of these is where a platform goes its own way: the browser build
// (Q_OS_WASM) has no folders the student could find again and no printers.
// There a file is handed to the browser as a download (the browser saves it
// where it saves every download, and may ask where), and a web page opens
// in a new tab.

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
// Hands a file to the browser as a download under the name given.
using Downloader = std::function<void(const QString &fileName, const QByteArray &bytes)>;

// The name the save dialog proposes for a file of that kind, and the name
// of a download, in the program's language: «график.png», «отчёт.pdf».
QString suggestedFileName(SaveKind kind);

class Desktop {
public:
    Desktop();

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

    // Whether a file is saved as a download instead of through the save
    // dialog: in the browser, or wherever a downloader is installed.
    bool savesAsDownload() const { return bool(m_downloader); }
    // Hands the file to the browser under the name proposed for its kind.
    void download(SaveKind kind, const QByteArray &bytes);
    // Replaces the browser's download (nullptr restores the platform's own:
    // the browser's, none on the desktop); returns the one installed before.
    Downloader setDownloader(Downloader downloader);

    // Asks the desktop to open the address (the browser: in a new tab); a
    // failure is ignored.
    void openWebAddress(const QString &address);
    // Replaces the desktop call (nullptr restores it).
    void setWebOpener(WebOpener opener);

private:
    SavePathAsker m_savePathAsker;
    PrintAsker m_printAsker;
    WebOpener m_webOpener;
    Downloader m_downloader;
};

// Writes the whole file or nothing: an existing file at the path stays as it
// was when writing fails. On failure returns false and the reason, in words
// for the student.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace tk
