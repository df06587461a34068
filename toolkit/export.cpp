/*
 * Builds CSV and PNG bytes and writes them, or a PDF report, where the user chooses. The save
 * commands of Services share one course: ask for a path, stop on an empty one, build the bytes,
 * then write them whole or show a box with the reason. The question goes to a substitute asker
 * when one is set and to the real file dialog otherwise. Services remembers the folder of the last
 * successful save, and the real dialog opens there next time.
 */
#include "toolkit/export.h"

#include "signal/numbertext.h"
#include "toolkit/services.h"
#include "toolkit/timer.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cmath>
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
    dialog.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("csv"));
    dialog.setDirectory(folder);
    dialog.selectFile(png ? QCoreApplication::translate("tk::Export", "график.png")
                          : QCoreApplication::translate("tk::Export", "график.csv"));
    // Up to here a Pdf request carries the CSV texts, since png is false for it. These calls
    // replace the title, filter, suffix and file name, so they must come after the ones above.
    if (kind == SaveKind::Pdf) {
        dialog.setWindowTitle(QCoreApplication::translate("tk::Export", "Сохранить отчёт"));
        dialog.setNameFilter(QCoreApplication::translate("tk::Export", "Документы PDF (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(QCoreApplication::translate("tk::Export", "отчёт.pdf"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Russian spreadsheets read semicolons between the fields, since the comma is
// their decimal separator; with the point, the comma separates the fields.
char fieldSeparator()
{
    return sig::DecimalSeparator() == sig::kDecimalSeparator ? ';' : ',';
}

// Puts the separator in front of the field only when line already holds something, so an empty
// first field leaves no trace; csvRow works around that. A field is quoted only when it needs it,
// with inner quotes doubled: with semicolons, a;b"c becomes "a;b""c".
void appendField(QByteArray &line, const QString &text, char separator)
{
    if (!line.isEmpty())
        line += separator;
    if (text.contains(QLatin1Char(separator)) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        QString quoted = text;
        quoted.replace(u'"', QStringLiteral("\"\""));
        line += '"' + quoted.toUtf8() + '"';
    } else {
        line += text.toUtf8();
    }
}

// Looks at the path before the error code, since a missing folder gets a clearer message than a
// general failure to open. The code decides only when the folder exists and the path is not itself
// a folder.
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

void reportFailure(Services &services, QWidget *parent, const QString &path, const QString &reason)
{
    services.errorBox(parent,
        QCoreApplication::translate(
            "tk::Export", "Не удалось сохранить файл «%1»: %2. Выберите другую папку или другое имя")
            .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

// Holds the timers that exist in the whole window at this moment, not just those under widget; a
// null widget holds none. The list is kept so that the destructor releases exactly the timers held
// here, and not one created later.
HeldTimers::HeldTimers(QWidget *widget)
{
    if (!widget)
        return;
    const QList<Timer *> timers = widget->window()->findChildren<Timer *>();
    for (Timer *timer : timers) {
        timer->hold();
        m_held.append(timer);
    }
}

HeldTimers::~HeldTimers()
{
    for (const QPointer<Timer> &timer : m_held) {
        // The QPointer turns null if its timer was destroyed while the dialog was open, and that
        // timer is skipped.
        if (timer)
            timer->release();
    }
}

QString timeColumnHeader()
{
    return QCoreApplication::translate("tk::Export", "t, с");
}

// Each field is formatted in a buffer of its own and the separators are added by position: an
// empty field followed by x gives ;x in a semicolon file. An empty list gives just the line end.
QByteArray csvRow(const QStringList &fields)
{
    const char separator = fieldSeparator();
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // appendField separates only after something: empty fields count too.
        QByteArray field;
        appendField(field, fields[i], separator);
        if (i > 0)
            line += separator;
        line += field;
    }
    return line + "\r\n";
}

QByteArray plotCsv(const PlotData &data)
{
    // The UTF-8 byte-order mark, by which spreadsheets recognise the encoding; without it Cyrillic
    // headings may be read in a local code page.
    QByteArray out("\xEF\xBB\xBF");
    const char separator = fieldSeparator();
    QByteArray line;
    appendField(line, timeColumnHeader(), separator);
    for (const PlotColumn &column : data.columns)
        appendField(line, column.header, separator);
    out += line + "\r\n";

    for (size_t row = 0; row < data.seconds.size(); ++row) {
        line = sig::NumberToText(data.seconds[row]).toLatin1();
        for (const PlotColumn &column : data.columns) {
            // Written before the value is looked at, so a missing, NaN or infinite value leaves an
            // empty cell and the later columns stay under their headings.
            line += separator;
            if (row < column.values.size() && std::isfinite(column.values[row]))
                line += sig::NumberToText(column.values[row]).toLatin1();
        }
        out += line + "\r\n";
    }
    return out;
}

// Gives back the asker that was set before, so the caller can restore it afterwards.
SavePathAsker Services::setSavePathAsker(SavePathAsker asker)
{
    return std::exchange(m_savePathAsker, std::move(asker));
}

QString Services::askSavePath(QWidget *parent, SaveKind kind)
{
    if (m_savePathAsker) {
        // A copy is called, so an asker that replaces m_savePathAsker while it runs does not
        // destroy itself in mid-call.
        SavePathAsker asker = m_savePathAsker;
        return asker(parent, kind);
    }
    return realSaveDialog(parent, kind, saveFolder());
}

QString Services::saveFolder() const
{
    return m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
}

bool Services::saveFile(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    QString reason;
    if (!writeWholeFile(path, bytes, &reason)) {
        reportFailure(*this, parent, path, reason);
        return false;
    }
    // Only now: a folder that refused (or where the file dialog itself
    // hangs, as in /proc) is never offered again.
    m_lastFolder = QFileInfo(path).absolutePath();
    return true;
}

// The caller must pass a valid reason pointer: it is written on failure without a check, and left
// alone on success.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    // Written beside the target and renamed over it at the end, so a failure
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = failureReason(path, file.error());
        return false;
    }
    // commit runs only if every byte was accepted, and it can still fail itself when it puts the
    // file in place. The error is read before cancelWriting, which sets an error of its own.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *reason = failureReason(path, file.error());
        file.cancelWriting();
        return false;
    }
    return true;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to take it from.
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

void copyImageToClipboard(const QImage &image)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}

void Services::saveImageAs(QWidget *parent, const QImage &image)
{
    const QString path = askSavePath(parent, SaveKind::Png);
    if (path.isEmpty())
        return;
    saveFile(parent, path, pngBytes(image));
}

void Services::saveReportAs(QWidget *parent, const Report &report)
{
    // path is declared outside the block so that the timers are held only while the path is being
    // asked for. They run again before the question about replacing a file and before the report
    // is built, which happens only once the path is settled.
    QString path;
    {
        const HeldTimers held(parent);
        path = askSavePath(parent, SaveKind::Pdf);
    }
    if (path.isEmpty())
        return;
    // The real dialog has asked already.
    if (m_savePathAsker && QFileInfo::exists(path)
        && !askYesNo(parent,
            QCoreApplication::translate("tk::Export", "Файл «%1» уже существует. Заменить его?")
                .arg(QDir::toNativeSeparators(path))))
        return;
    saveFile(parent, path, reportPdf(report));
}

void Services::saveDataAs(QWidget *parent, const PlotData &data)
{
    const QString path = askSavePath(parent, SaveKind::Csv);
    if (path.isEmpty())
        return;
    saveFile(parent, path, plotCsv(data));
}

} // namespace tk
