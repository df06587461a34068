// Texts under a scale factor (QT_SCALE_FACTOR, set per run: 1, 1,5 and 2).
// Qt lays a widget's text out at the unscaled size and draws its glyphs at
// the scaled one: where the advances were hinted for the unscaled size, the
// scaled glyphs no longer fill them and words fall apart («Знакомств о»,
// "kortiw an.example"). Every word of the windows' texts, in both languages,
// must be drawn as wide as the same word written directly at the scaled size,
// and keep the letter spacing of the unscaled window, scaled.

#include "app/banner.h"
#include "app/language.h"
#include "app/unit1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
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

// The font without hinting: the advances and outlines as designed, the
// same at every size.
QFont designed(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The ink of a word drawn on a white image: its width and the widest run of
// blank columns inside it (where a word falls apart).
struct Ink {
    int width = 0;
    int widestGap = 0;
};

Ink inkOf(const QImage &image)
{
    std::vector<bool> columns(size_t(image.width()), false);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height() && !columns[size_t(x)]; ++y)
            columns[size_t(x)] = qGray(image.pixel(x, y)) < 128;
    }
    Ink ink;
    int first = -1;
    int gap = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (!columns[size_t(x)]) {
            ++gap;
            continue;
        }
        if (first < 0)
            first = x;
        else
            ink.widestGap = std::max(ink.widestGap, gap);
        gap = 0;
        ink.width = x - first + 1;
    }
    return ink;
}

QImage whiteImage(QSizeF logical, qreal factor)
{
    QImage image((logical * factor).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::white);
    return image;
}

// The word as a widget paints it: laid out at the unscaled size, drawn on
// the screen's scale.
Ink drawnOnScreen(const Word &word, qreal factor)
{
    const QFontMetricsF metrics(word.font);
    QImage image = whiteImage(QSizeF(metrics.horizontalAdvance(word.text) + 20, metrics.height() + 8), factor);
    QPainter painter(&image);
    painter.setFont(word.font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 4 + metrics.ascent()), word.text);
    painter.end();
    return inkOf(image);
}

// The word as its font designs it (outlines at their own advances), filled
// at the scaled size.
Ink designedAtScale(const Word &word, qreal factor)
{
    const QFont outline = designed(word.font);
    const QFontMetricsF metrics(outline);
    QPainterPath path;
    path.addText(QPointF(4, 4 + metrics.ascent()), outline, word.text);
    QImage image = whiteImage(QSizeF(metrics.horizontalAdvance(word.text) + 20, metrics.height() + 8), factor);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, Qt::black);
    painter.end();
    return inkOf(image);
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
    m_translations = std::make_unique<app::Translations>(english ? app::Language::English : app::Language::Russian);
    QVERIFY(m_translations->installOwn(*qApp));
    m_windows = std::make_unique<hstest::AppWindows>();
    m_words = windowWords();
    QVERIFY2(m_words.size() > 50, qPrintable(QString::number(m_words.size())));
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
    const qreal laidOut = QFontMetricsF(word.font).horizontalAdvance(word.text);
    const bool windowFont = word.font == QApplication::font();
    if (m_factor == 1) {
        // Unscaled, glyphs and advances are hinted for the one size they
        // are drawn at: the window as it has always been.
        if (windowFont)
            QCOMPARE(laidOut, QFontMetricsF(tk::surfaceFont()).horizontalAdvance(word.text));
        return;
    }
    // Scaled, the glyphs are drawn from their outlines at the scaled size:
    // the advances they are placed by must be the outlines' own.
    const qreal designedAdvance = QFontMetricsF(designed(word.font)).horizontalAdvance(word.text);
    QVERIFY2(qAbs(laidOut - designedAdvance) * m_factor <= 0.5,
        qPrintable(QStringLiteral("laid out %1 pixels wide, the glyphs need %2")
                       .arg(laidOut * m_factor)
                       .arg(designedAdvance * m_factor)));
    // What the screen shows: no gap inside the word wider than the font's
    // design has at this size, and the same width, to a pixel's rounding.
    const Ink drawn = drawnOnScreen(word, m_factor);
    const Ink wanted = designedAtScale(word, m_factor);
    QVERIFY2(drawn.widestGap <= wanted.widestGap + 1,
        qPrintable(QStringLiteral("a gap of %1 pixels inside the word, %2 as designed")
                       .arg(drawn.widestGap)
                       .arg(wanted.widestGap)));
    QVERIFY2(qAbs(drawn.width - wanted.width) <= 2,
        qPrintable(QStringLiteral("%1 pixels of ink, %2 as designed").arg(drawn.width).arg(wanted.width)));
    // And the spacing of the unscaled window, scaled: as wide as there, up
    // to what hinting adds to or takes from the letters at 11 pixels.
    if (windowFont) {
        const qreal unscaled = QFontMetricsF(tk::surfaceFont()).horizontalAdvance(word.text);
        QVERIFY2(qAbs(laidOut - unscaled) <= 0.1 * unscaled + 1.5,
            qPrintable(QStringLiteral("%1 pixels unscaled, %2 here").arg(unscaled).arg(laidOut)));
    }
}

QTEST_MAIN(tst_TextScale)
#include "tst_textscale.moc"
