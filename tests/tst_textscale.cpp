// Texts under a scale factor (QT_SCALE_FACTOR, set per run: 1, 1,5 and 2).
// Qt lays a widget's text out at the unscaled size and draws its glyphs at
// the scaled one: where the advances were hinted for the unscaled size, the
// scaled glyphs no longer fill them and words fall apart («Знакомств о»,
// "kortiw an.example"). Every word of the windows' texts, in both languages,
// must be drawn as wide as the same word written directly at the scaled size,
// and keep the letter spacing of the unscaled window, scaled.

#include "app/language.h"
#include "tests/support/appwindows.h"
#include "toolkit/canvas.h"
#include "toolkit/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <set>

namespace {

struct Word {
    QString text;
    QFont font;
    QString where;
};

// Every word of the texts the windows show in their controls and titles.
std::vector<Word> windowWords()
{
    std::vector<Word> words;
    std::set<std::pair<QString, QString>> seen;
    auto add = [&](const QString &text, const QFont &font, const QString &where) {
        if (text.contains(u'<'))
            return; // rich text
        for (QString word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            word.remove(u'&');
            if (word.size() < 2 || !seen.insert({ word, font.toString() }).second)
                continue;
            words.push_back({ word, font, where });
        }
    };
    const QList<QWidget *> windows { hstest::splash(), hstest::menu(), hstest::menu()->stand1(),
        hstest::menu()->stand2(), hstest::menu()->stand3() };
    for (QWidget *window : windows) {
        add(window->windowTitle(), window->font(), window->objectName());
        for (QLabel *label : window->findChildren<QLabel *>())
            add(label->text(), label->font(), label->objectName());
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            add(button->text(), button->font(), button->objectName());
        for (QGroupBox *box : window->findChildren<QGroupBox *>())
            add(box->title(), box->font(), box->objectName());
    }
    return words;
}

// The first and last column with ink of a word drawn on a white image.
std::pair<int, int> inkColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return { first, last };
}

// The word as a widget paints it: on the screen's scale, at its unscaled
// place. Width of its ink in screen pixels.
int inkWidthScaled(const Word &word, qreal factor)
{
    const QFontMetricsF metrics(word.font);
    QImage image((QSizeF(metrics.horizontalAdvance(word.text) + 20, metrics.height() + 8) * factor).toSize(),
        QImage::Format_RGB32);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(word.font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 4 + metrics.ascent()), word.text);
    }
    const auto [first, last] = inkColumns(image);
    return first < 0 ? 0 : last - first + 1;
}

// The same font at the scaled size, on an unscaled image.
QFont scaledFont(const QFont &font, qreal factor)
{
    QFont scaled = font;
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    scaled.setPointSizeF(pixels * factor * 72 / 96);
    return scaled;
}

int inkWidthWrittenScaled(const Word &word, qreal factor)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780); // 96 dots per inch
    probe.setDotsPerMeterY(3780);
    const QFont font = scaledFont(word.font, factor);
    const QFontMetricsF metrics(font, &probe);
    QImage image(QSizeF(metrics.horizontalAdvance(word.text) + 20, metrics.height() + 8).toSize(),
        QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 4 + metrics.ascent()), word.text);
    }
    const auto [first, last] = inkColumns(image);
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class tst_TextScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void wordsKeepTheirWidth_data();
    void wordsKeepTheirWidth();

private:
    qreal m_factor = 1;
    std::unique_ptr<app::Translations> m_translations;
    std::unique_ptr<hstest::AppWindows> m_windows;
    std::vector<Word> m_words;
};

void tst_TextScale::initTestCase()
{
    m_factor = qApp->devicePixelRatio();
    const qreal wanted = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(m_factor, wanted);
    const bool english = qEnvironmentVariable("HS_TEST_LANGUAGE") == u"en";
    m_translations
        = std::make_unique<app::Translations>(english ? app::Language::English : app::Language::Russian);
    QVERIFY(m_translations->installOwn(*qApp));
    tk::setUpApplication(*qApp);
    m_windows = std::make_unique<hstest::AppWindows>();
    m_words = windowWords();
    QVERIFY2(m_words.size() > 100, qPrintable(QString::number(m_words.size())));
}

void tst_TextScale::cleanupTestCase()
{
    m_windows.reset();
    m_translations.reset();
}

void tst_TextScale::wordsKeepTheirWidth_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < m_words.size(); ++i)
        QTest::addRow("%s (%s)", qPrintable(m_words[i].text), qPrintable(m_words[i].where)) << int(i);
}

void tst_TextScale::wordsKeepTheirWidth()
{
    QFETCH(int, index);
    const Word &word = m_words[size_t(index)];
    // Laid out (the advance Qt places the glyphs by) and drawn at the scale:
    // the same widths as written directly at the scaled size, within a
    // pixel's rounding.
    const QFontMetricsF laidOut(word.font);
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);
    probe.setDotsPerMeterY(3780);
    const QFontMetricsF written(scaledFont(word.font, m_factor), &probe);
    const qreal advance = laidOut.horizontalAdvance(word.text) * m_factor;
    const qreal writtenAdvance = written.horizontalAdvance(word.text);
    QVERIFY2(qAbs(advance - writtenAdvance) <= 1.0,
        qPrintable(QStringLiteral("advance %1 on the screen, %2 written at the scaled size")
                       .arg(advance)
                       .arg(writtenAdvance)));
    const int drawn = inkWidthScaled(word, m_factor);
    const int writtenInk = inkWidthWrittenScaled(word, m_factor);
    QVERIFY2(qAbs(drawn - writtenInk) <= 1,
        qPrintable(QStringLiteral("%1 pixels of ink on the screen, %2 written at the scaled size")
                       .arg(drawn)
                       .arg(writtenInk)));
    // The unscaled window's spacing, scaled: the words of the window font
    // as wide as at factor 1, up to hinting's rounding of each letter.
    if (word.font == QApplication::font()) {
        const qreal unscaled = QFontMetricsF(tk::surfaceFont()).horizontalAdvance(word.text);
        const qreal here = laidOut.horizontalAdvance(word.text);
        QVERIFY2(qAbs(here - unscaled) <= 0.25 * word.text.size() + 1,
            qPrintable(QStringLiteral("%1 pixels unscaled, %2 here").arg(unscaled).arg(here)));
    }
}

QTEST_MAIN(tst_TextScale)
#include "tst_textscale.moc"
