/*
 * Puts the save dialog, the print dialog, the browser and downloads behind one object, and writes
 * files so that a failure leaves no partial result. The dialogs and the web call each have a
 * replaceable function: a set one is called, an empty one falls through to Qt. Downloads have no
 * such fallback, as an empty function there means that files are saved by path, through
 * askSavePath() and writeWholeFile().
 */
#include "toolkit/platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#ifndef HS_NO_PRINTING
#include <QPrintDialog>
#include <QPrinter>
#endif

#include <utility>

namespace tk {

namespace {

QString realSaveDialog(QWidget *parent, SaveKind kind, const QString &folder)
{
    const bool png = kind == SaveKind::Png;
    QFileDialog dialog(parent,
        png ? QCoreApplication::translate("tk::Export", "Сохранить изображение")
            : QCoreApplication::translate("tk::Export", "Сохранить данные"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(png ? QCoreApplication::translate("tk::Export", "Изображения PNG (*.png)")
                             : QCoreApplication::translate("tk::Export", "Таблицы CSV (*.csv)"));
    // Added to a name typed without an extension: график becomes график.png.
    dialog.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("csv"));
    dialog.setDirectory(folder);
    // The png flag is false for PDF too, so the dialog has the CSV title, filter and suffix until
    // these calls replace them.
    if (kind == SaveKind::Pdf) {
        dialog.setWindowTitle(QCoreApplication::translate("tk::Export", "Сохранить отчёт"));
        dialog.setNameFilter(QCoreApplication::translate("tk::Export", "Документы PDF (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
    }
    dialog.selectFile(suggestedFileName(kind));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Looks at the path before the error code, which has no value of its own for a missing folder or
// for a path that names a folder.
QString failureReason(const QString &path, QFileDevice::FileError error)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return QCoreApplication::translate("tk::Export", "такой папки нет");
    if (info.isDir())
        return QCoreApplication::translate("tk::Export", "это имя папки");
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QCoreApplication::translate("tk::Export", "нет права записи в эту папку или в этот файл");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QCoreApplication::translate("tk::Export", "данные не записались (возможно, диск заполнен)");
    default:
        return QCoreApplication::translate("tk::Export", "ошибка записи");
    }
}

Downloader defaultDownloader()
{
#ifdef Q_OS_WASM
    // The browser's download: a link to a copy of the bytes, clicked.
    return [](const QString &fileName, const QByteArray &bytes) { QFileDialog::saveFileContent(bytes, fileName); };
#else
    return {};
#endif
}

} // namespace

QString suggestedFileName(SaveKind kind)
{
    switch (kind) {
    case SaveKind::Png:
        return QCoreApplication::translate("tk::Export", "график.png");
    case SaveKind::Csv:
        return QCoreApplication::translate("tk::Export", "график.csv");
    // Goes to the return after the switch, so every path through the function gives a name.
    case SaveKind::Pdf:
        break;
    }
    return QCoreApplication::translate("tk::Export", "отчёт.pdf");
}

Desktop::Desktop()
    : m_downloader(defaultDownloader())
{
}

// Needs savesAsDownload() to be true: calling an empty std::function throws
// std::bad_function_call.
void Desktop::download(SaveKind kind, const QByteArray &bytes)
{
    // Copy: a script may replace itself while it runs.
    Downloader downloader = m_downloader;
    downloader(suggestedFileName(kind), bytes);
}

// An empty argument installs defaultDownloader(), so the browser build still downloads. Passing
// the returned function back restores the former state.
Downloader Desktop::setDownloader(Downloader downloader)
{
    return std::exchange(m_downloader, downloader ? std::move(downloader) : defaultDownloader());
}

QString Desktop::askSavePath(QWidget *parent, SaveKind kind, const QString &folder)
{
    if (m_savePathAsker) {
        // Copy: a script may replace itself while it runs.
        SavePathAsker asker = m_savePathAsker;
        return asker(parent, kind);
    }
    return realSaveDialog(parent, kind, folder);
}

SavePathAsker Desktop::setSavePathAsker(SavePathAsker asker)
{
    return std::exchange(m_savePathAsker, std::move(asker));
}

bool Desktop::askPrinter(QWidget *parent, QPrinter &printer)
{
    // Tested before the HS_NO_PRINTING branch, so an installed script answers even in a build
    // without print support.
    if (m_printAsker) {
        PrintAsker asker = m_printAsker;
        return asker(parent, printer);
    }
#ifdef HS_NO_PRINTING
    return false;
#else
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
#endif
}

PrintAsker Desktop::setPrintAsker(PrintAsker asker)
{
    return std::exchange(m_printAsker, std::move(asker));
}

void Desktop::openWebAddress(const QString &address)
{
    if (m_webOpener) {
        m_webOpener(address);
        return;
    }
    // fromUserInput() adds the scheme to a bare host name, which a plain QUrl would take for a
    // relative path.
    QDesktopServices::openUrl(QUrl::fromUserInput(address)); // result not examined
}

void Desktop::setWebOpener(WebOpener opener)
{
    m_webOpener = std::move(opener);
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    // Written beside the target and renamed over it at the end, so a failure
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = failureReason(path, file.error());
        return false;
    }
    // commit() runs only when every byte was accepted, so a short or failed write never replaces
    // the target.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *reason = failureReason(path, file.error());
        // Comes after the reason is read, as cancelWriting() sets an error of its own.
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace tk
