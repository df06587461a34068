// LibreOffice Calc reads the CSV file of the oscillogram into the same
// numbers the program wrote, with the headers whole: the file is imported as
// a Russian locale reads it (semicolons, comma decimals, UTF-8) and written
// back in the C notation, which this test compares with its own reading of
// the original. Skipped (77) when LibreOffice is not installed.

#include "signal/numbertext.h"
#include "stands/stend1/oscillogram1.h"
#include "toolkit/features/export.h"
#include "toolkit/platform/desktop.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

QString findCalc()
{
    for (const char *name : { "localc", "soffice", "libreoffice" }) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Fields of one line; quotes around a field are removed, doubled quotes kept single.
QStringList splitLine(const QString &line, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

QList<QStringList> readLines(const QByteArray &bytes, QChar separator)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QList<QStringList> lines;
    const QStringList raw = text.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : raw)
        lines << splitLine(line, separator);
    return lines;
}

} // namespace

class tst_ExportCalc : public QObject {
    Q_OBJECT

private slots:
    void calcReadsTheSameNumbers();

public:
    QString calc;
};

void tst_ExportCalc::calcReadsTheSameNumbers()
{
    // Three curves on the default scales: ordinary values, values small
    // enough for the exponent notation, and large ones.
    const stend1::Scales scales = stend1::ChooseScales1(0, 1, 1, {});
    const tk::PlotData data = stend1::ShownData1(
        {
            { scales, 1, 1, 0, false },
            { scales, 0.001, 999, -30, false },
            { scales, 10000, 0.01, 1000, true },
        },
        609);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString csvPath = dir.filePath(QStringLiteral("осциллограмма.csv"));
    QString reason;
    QVERIFY2(tk::writeWholeFile(csvPath, tk::plotCsv(data), &reason), qPrintable(reason));

    QProcess lo;
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(calc,
        { QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--headless"), QStringLiteral("--norestore"),
            // As Calc opens it in a Russian locale: semicolons, quotes, UTF-8, Russian numbers.
            QStringLiteral("--infilter=CSV:59,34,76,1,,1049"),
            // Back out with commas and C numbers, the values rather than their display.
            QStringLiteral("--convert-to"),
            QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,false,false"),
            QStringLiteral("--outdir"), dir.filePath(QStringLiteral("out")), csvPath });
    QVERIFY(lo.waitForStarted(10000));
    QVERIFY2(lo.waitForFinished(90000), "LibreOffice did not finish");
    const QByteArray log = lo.readAll();
    QFile converted(dir.filePath(QStringLiteral("out/осциллограмма.csv")));
    QVERIFY2(converted.open(QIODevice::ReadOnly), log.constData());

    const QList<QStringList> ours = readLines(tk::plotCsv(data), u';');
    const QList<QStringList> calcs = readLines(converted.readAll(), u',');
    QCOMPARE(calcs.size(), ours.size());
    QCOMPARE(ours.size(), qsizetype(1 + 609 - 50));
    // The headers arrive whole, as text.
    QCOMPARE(calcs[0], ours[0]);
    QCOMPARE(calcs[0][1], QStringLiteral("U(t) = 1·sin(2·π·1·t + 0°), В"));
    for (qsizetype row = 1; row < ours.size(); ++row) {
        QCOMPARE(calcs[row].size(), ours[row].size());
        for (qsizetype col = 0; col < ours[row].size(); ++col) {
            bool ok = false;
            const double fromCalc = calcs[row][col].toDouble(&ok);
            QVERIFY2(ok,
                qPrintable(QStringLiteral("row %1 column %2: Calc wrote '%3' for '%4'")
                               .arg(row)
                               .arg(col)
                               .arg(calcs[row][col], ours[row][col])));
            QVERIFY2(fromCalc == sig::TextToNumber(ours[row][col]),
                qPrintable(QStringLiteral("row %1 column %2: %3 read as %4")
                               .arg(row)
                               .arg(col)
                               .arg(ours[row][col], calcs[row][col])));
        }
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    tst_ExportCalc test;
    test.calc = findCalc();
    if (test.calc.isEmpty()) {
        std::puts("SKIP: LibreOffice (localc) is not installed");
        return 77;
    }
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export_calc.moc"
