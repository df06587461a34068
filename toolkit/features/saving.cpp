/*
 * Puts the four public saves and the print on top of one private routine, which asks for a path,
 * writes the bytes and shows a failure. Callers pass a function that builds the bytes, so a
 * cancelled dialog costs no PNG, CSV or PDF work. The folder of the last success is the only state
 * carried from one save to the next.
 */
#include "toolkit/features/saving.h"

#include "toolkit/features/export.h"
#include "toolkit/features/report.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#ifndef HS_NO_PRINTING
#include <QPrinter>
#endif

#include <optional>

namespace tk {

Saving::Saving(Boxes &boxes, Desktop &desktop)
    : m_boxes(boxes)
    , m_desktop(desktop)
{
}

QString Saving::saveFolder() const
{
    return m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
}

void Saving::save(QWidget *parent, SaveKind kind, const std::function<QByteArray()> &bytes)
{
    if (m_desktop.savesAsDownload()) {
        // The browser: no folder to choose and nothing to replace; the
        // browser keeps the file where it keeps every download.
        m_desktop.download(kind, bytes());
        return;
    }
    const bool report = kind == SaveKind::Pdf;
    QString path;
    {
        // The optional stays empty for PNG and CSV, so their timers run on. For a report the hold
        // ends with this block, before the PDF is built and written.
        std::optional<HeldTimers> held;
        if (report)
            held.emplace(parent);
        path = m_desktop.askSavePath(parent, kind, saveFolder());
    }
    if (path.isEmpty())
        return;
    // A No returns before bytes() is called, so the existing file and the remembered folder both
    // stay as they were.
    if (report && m_desktop.savePathScripted() && QFileInfo::exists(path)
        && !m_boxes.askYesNo(parent,
            QCoreApplication::translate("tk::Export", "Файл «%1» уже существует. Заменить его?")
                .arg(QDir::toNativeSeparators(path))))
        return;
    QString reason;
    if (!writeWholeFile(path, bytes(), &reason)) {
        m_boxes.errorBox(parent,
            QCoreApplication::translate(
                "tk::Export", "Не удалось сохранить файл «%1»: %2. Выберите другую папку или другое имя")
                .arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    // Only now: a folder that refused (or where the file dialog itself
    // hangs, as in /proc) is never offered again.
    m_lastFolder = QFileInfo(path).absolutePath();
}

void Saving::saveImageAs(QWidget *parent, const QImage &image)
{
    save(parent, SaveKind::Png, [&] { return pngBytes(image); });
}

void Saving::saveDataAs(QWidget *parent, const PlotData &data)
{
    save(parent, SaveKind::Csv, [&] { return plotCsv(data); });
}

void Saving::saveReportAs(QWidget *parent, const Report &report)
{
    save(parent, SaveKind::Pdf, [&] { return reportPdf(report); });
}

void Saving::printReport(QWidget *parent, const Report &report)
{
#ifdef HS_NO_PRINTING
    saveReportAs(parent, report);
#else
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(report.stand);
    bool accepted = false;
    {
        // Held only while the dialog is open; the block ends the hold before the page is painted.
        const HeldTimers held(parent);
        accepted = m_desktop.askPrinter(parent, printer);
    }
    if (!accepted)
        return;
    // The tk:: is needed: inside this member the plain name would find Saving::printReport, which
    // takes a widget first.
    if (!tk::printReport(printer, report))
        m_boxes.errorBox(
            parent, QCoreApplication::translate("tk::Report", "Не удалось напечатать отчёт: принтер недоступен"));
#endif
}

} // namespace tk
