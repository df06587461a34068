// The program in English: the language chosen at start-up (command line,
// the choice remembered from the menu, the desktop), the numbers written and
// read with the point, every text of the translated windows whole in its
// control, and each stand worked through its real controls.

#include "app/banner.h"
#include "app/commandline.h"
#include "app/language.h"
#include "app/unit1.h"
#include "app/variantdialog.h"
#include "signal/numbertext.h"
#include "signal/readout.h"
#include "stands/common/twoplots.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend1_fixture.h"
#include "tests/support/stend2_fixture.h"
#include "tests/support/stend3_part2_fixture.h"
#include "tests/support/textfit.h"
#include "toolkit/drawing/jpeg.h"
#include "toolkit/features/export.h"
#include "toolkit/features/help.h"
#include "toolkit/features/report.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/fields.h"
#include "toolkit/widgets/standwindow.h"
#include "toolkit/widgets/surface.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextItem>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QtMath>

#include <memory>
#include <optional>

using namespace hstest;
using app::Language;

// The "remembered" column of damagedSettingsAreIgnored_data holds an optional language, and QTest
// keeps table cells by their meta type, so the optional is declared as one here.
Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

QString widthText(const QString &text, int need, int have)
{
    return QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(text).arg(need).arg(have);
}

// Every text of a window measured against its control: labels (and that a
// label, which grows with its text, runs into no other control), buttons
// with their pictures, radio buttons, frame titles and list items. The
// names of those that do not fit, with their measures.
QStringList misfits(QWidget *window)
{
    // Misfits are gathered instead of stopping at the first, so one failing run names the whole
    // list. The callers join the lines and expect an empty list.
    QStringList bad;
    auto report = [&](const QWidget *w, const QString &what) {
        bad << QStringLiteral("%1/%2: %3").arg(window->objectName(), w->objectName(), what);
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A label showing a picture has no text to measure, and an empty one covers nothing. Both
        // still count as neighbours for other labels below, except those with a picture.
        if (!label->pixmap().isNull() || label->text().isEmpty())
            continue;
        // The rectangles its text covers, in its parent: one per line.
        QList<QRect> covered;
        if (label->wordWrap()) {
            // Its lines, broken at spaces as the label breaks them.
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            qreal y = 0;
            // createLine() hands out the next stretch of text and returns an invalid line once the
            // text is used up. The width must be set before the height is read, because setting it
            // is what decides where the line breaks.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(label->width());
                line.setPosition(QPointF(0, y));
                y += line.height();
                // naturalTextRect() is the part of the line the text really takes, so the blank
                // right end of a short line does not count as covered. Moving it by the label's
                // position puts it in the parent's coordinates, the ones the neighbours' geometry
                // uses.
                covered << line.naturalTextRect().toAlignedRect().translated(label->pos());
            }
            layout.endLayout();
            int width = 0;
            for (const QRect &r : covered)
                width = qMax(width, r.width());
            // Line heights may be fractions, and a started pixel is a needed pixel: three lines of
            // 14.5 give 43.5, so 44 are asked for. The width can exceed the label's although the
            // text wraps, when one word is wider than the label, since breaks come at spaces.
            const int height = qCeil(y);
            if (width > label->width() || height > label->height())
                report(label,
                    QStringLiteral("\"%1\" needs %2x%3 pixels, has %4x%5")
                        .arg(label->text())
                        .arg(width)
                        .arg(height)
                        .arg(label->width())
                        .arg(label->height()));
        } else {
            const int need = label->fontMetrics().horizontalAdvance(label->text());
            if (need > label->width())
                report(label, widthText(label->text(), need, label->width()));
            // Without wrapping the whole label rectangle is taken as covered, not just the text in
            // it, so a neighbour may not overlap its blank end either.
            covered << label->geometry();
        }
        const QWidget *parent = label->parentWidget();
        if (!parent->rect().contains(label->geometry()))
            report(label, QStringLiteral("runs out of its frame"));
        // Labels lie on pictures and beside drawing surfaces by design.
        for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const auto *picture = qobject_cast<const QLabel *>(other);
            if (other == label || (picture && !picture->pixmap().isNull())
                || qobject_cast<const tk::SurfaceWidget *>(other))
                continue;
            for (const QRect &r : covered) {
                if (other->geometry().intersects(r)) {
                    report(label, QStringLiteral("runs into ") + other->objectName());
                    // One overlapping line is enough to report this neighbour; without the break a
                    // label of three lines could name the same control three times.
                    break;
                }
            }
        }
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text().isEmpty())
            continue;
        // The style decides how much of a button is left inside its frame, so it is asked, with an
        // option filled in from the real button. The text, picture and picture size have to be set
        // by hand, as initFrom() copies only what widgets have in common.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // A picture takes its width and 4 pixels more from the text's room: a text of 60 pixels
        // beside a picture of 16 needs 80. A button without a picture needs the text's width
        // alone.
        const int need = button->fontMetrics().horizontalAdvance(button->text())
            + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        if (need > contents.width())
            report(button, widthText(button->text(), need, contents.width()));
    }
    for (QRadioButton *radio : window->findChildren<QRadioButton *>()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        // The contents rectangle leaves out the round indicator, so the text is held against the
        // room beside it and not against the width of the whole control.
        const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        const int need = radio->fontMetrics().horizontalAdvance(radio->text());
        if (need > contents.width())
            report(radio, widthText(radio->text(), need, contents.width()));
    }
    for (QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        // The title is drawn with a margin at each end.
        const int need = frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
        if (need > frame->width())
            report(frame, widthText(frame->title(), need, frame->width()));
    }
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        // The area belongs to the list and not to an item, so it is read once. The items are
        // measured one after another, not just the current one, because whichever is chosen has to
        // fit in the same place.
        const QRect area = listTextArea(list);
        for (int i = 0; i < list->count(); ++i) {
            const int need = list->fontMetrics().horizontalAdvance(list->itemText(i));
            if (need > area.width())
                report(list, widthText(list->itemText(i), need, area.width()));
        }
    }
    return bad;
}

QImage picture(const QLabel *label)
{
    // QImage calls two images of different formats unequal even when they look the same. This
    // function and resourcePicture() therefore convert to one format, which leaves the size and
    // the pixels to decide.
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage resourcePicture(const char *path, const QLabel *label)
{
    // The file goes through the toolkit's own loader at the label's size. A picture of another
    // size would never equal the one in the label, however alike the two look.
    return tk::loadPicture(QLatin1String(path), label->size()).convertToFormat(QImage::Format_RGB32);
}

// A page that keeps the texts painted on it: what the lab report prints.
class TextRecorder : public QPaintDevice {
public:
    const QStringList &texts() const { return m_texts; }
    // QPainter draws through the engine its device returns here. Returning the recording engine is
    // what turns painting into collecting texts.
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // An A4 page at 1200 dots per inch, as the report's PDF.
    int metric(PaintDeviceMetric metric) const override
    {
        // The sizes in pixels follow from the millimetres: 210 / 25.4 × 1200 gives 9921 and 297 /
        // 25.4 × 1200 gives 14031. They must stay in step with the resolution, or a layout worked
        // out from one would disagree with the other.
        switch (metric) {
        case PdmWidth:
            return 9921;
        case PdmHeight:
            return 14031;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1200;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt asks for the pixel ratio a second time as a whole number multiplied by a fixed
            // scale. It has to describe the same ratio of 1 as the case above.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming the full set of features keeps QPainter from emulating what an engine lacks,
        // which could turn a text into shapes before it gets here. The engine refers to the list
        // of the page that owns it and keeps no texts itself.
        explicit Engine(QStringList &texts)
            : QPaintEngine(AllFeatures)
            , m_texts(texts)
        {
        }
        // QPainter becomes active only if the engine's begin() succeeds. With false here nothing
        // would be painted and no text would be recorded.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPath(const QPainterPath &) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        // Qt may split one printed line into several items, for instance where the font changes,
        // so an entry can be a piece of a line. That does no harm to a search for single letters,
        // but whole sentences should not be looked for in the list.
        void drawTextItem(const QPointF &, const QTextItem &item) override { m_texts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
    };

    QStringList m_texts;
    // The engine is mutable because paintEngine() is const and yet hands out a pointer that can be
    // changed. It stands after m_texts since it holds a reference to it: members are built in this
    // order and destroyed in reverse, so the list outlives the engine.
    mutable Engine m_engine { m_texts };
};

const QRegularExpression &cyrillic()
{
    // The range spans the Unicode blocks Cyrillic and Cyrillic Supplement. Being static, the
    // expression is compiled once, although text() uses it for each string it looks at.
    static const QRegularExpression letter(QStringLiteral("[\\x{0400}-\\x{052F}]"));
    return letter;
}

// Collects the texts that hold a Cyrillic letter, each with where it is.
class RussianFinder {
public:
    // The place is more than a label for the message: the exception below is chosen by the words
    // found in it. Whoever rewords the places built in widget() must keep "help page" and the
    // list's object name. The text comes by value because the exception cuts a word out of it.
    void text(const QString &where, QString text)
    {
        // The language list names Russian in Russian, and the help names
        // that item of the list.
        if (where.contains(QLatin1String("ComboBox_Language")) || where.contains(QLatin1String("help page")))
            text.remove(QStringLiteral("Русский"));
        // The word is cut out before the search, so other Russian in the same text is still found,
        // and the same word in a different place is reported as well.
        if (text.contains(cyrillic()))
            m_found << QStringLiteral("%1: «%2»").arg(where, text);
    }

    void action(const QString &where, const QAction *action)
    {
        // Many actions carry no object name; their text then says which one is meant.
        const QString here
            = where + QLatin1Char('/') + (action->objectName().isEmpty() ? action->text() : action->objectName());
        text(here, action->text());
        text(here + QStringLiteral(" tooltip"), action->toolTip());
        text(here + QStringLiteral(" status tip"), action->statusTip());
        // A submenu leads back into menu(), which calls action() for its entries, so nested menus
        // are followed down to the last level.
        if (action->menu())
            menu(here, action->menu());
    }

    void menu(const QString &where, const QMenu *menu)
    {
        text(where + QStringLiteral(" title"), menu->title());
        for (const QAction *a : menu->actions())
            action(where, a);
    }

    void widget(const QString &window, QWidget *w)
    {
        const QString where = window + QLatin1Char('/') + w->objectName() + QLatin1Char('(')
            + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
        // A title is visible on a window only, so the titles of plain child widgets are not asked
        // for.
        if (w->isWindow())
            text(where + QStringLiteral(" title"), w->windowTitle());
        text(where + QStringLiteral(" tooltip"), w->toolTip());
        text(where + QStringLiteral(" status tip"), w->statusTip());
        text(where + QStringLiteral(" what's this"), w->whatsThis());
        text(where + QStringLiteral(" accessible name"), w->accessibleName());
        text(where + QStringLiteral(" accessible description"), w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            text(where, label->text());
        // The casts below are separate questions, not alternatives, so a widget that answers to
        // several is searched under each. This one goes by the common base class, which brings in
        // push, radio and tool buttons alike.
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text(where, button->text());
        if (auto *field = qobject_cast<QLineEdit *>(w)) {
            text(where, field->text());
            text(where + QStringLiteral(" placeholder"), field->placeholderText());
        }
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                text(where + QStringLiteral(" item"), list->itemText(i));
        }
        if (auto *frame = qobject_cast<QGroupBox *>(w))
            text(where, frame->title());
        if (auto *page = qobject_cast<QTextBrowser *>(w)) {
            // A text browser holds one page at a time, so this sees just the page now open. The
            // "opening" mode therefore shows the help topics in turn and searches after each.
            text(where + QStringLiteral(" help page ") + page->source().toString(), page->toPlainText());
            text(where + QStringLiteral(" help page title"), page->documentTitle());
        }
        if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            // The iterator walks the tree through its branches, closed ones included, so entries
            // that are not visible at the moment are searched too.
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    text(where + QStringLiteral(" item"), (*it)->text(c));
            }
        }
        if (auto *menu = qobject_cast<QMenu *>(w))
            this->menu(where, menu);
        // These are the actions attached to the widget, while window() looks for those owned by
        // something in the window. An action that is both is searched twice, which at worst
        // repeats a line in the message.
        for (const QAction *a : w->actions())
            action(where, a);
        // The context menu of a drawing surface is asked for through the surface itself, since the
        // search opens no menu by mouse.
        if (auto *surface = qobject_cast<tk::SurfaceWidget *>(w))
            menu(where + QStringLiteral(" menu"), surface->prepareContextMenu());
    }

    // The window, every widget in it and every action it owns.
    void window(QWidget *window)
    {
        const QString name = window->objectName();
        // findChildren() does not return the window it starts from, so the window goes first, on
        // its own, which also brings in its title.
        widget(name, window);
        for (QWidget *w : window->findChildren<QWidget *>())
            widget(name, w);
        for (const QAction *a : window->findChildren<QAction *>())
            action(name, a);
    }

    // What the window's lab report holds, and every text its page prints.
    void report(tk::StandWindow *window)
    {
        const QString where = window->objectName() + QStringLiteral(" report");
        // The report is taken once, so the values searched here and the page painted below
        // describe the same moment of the stand.
        const tk::Report report = window->report();
        text(where + QStringLiteral(" stand"), report.stand);
        for (const tk::ReportFrame &frame : report.frames) {
            text(where + QStringLiteral(" frame"), frame.title);
            // Name and value are searched as one text, so a complaint shows which value the
            // foreign letter stands beside.
            for (const tk::ReportValue &value : frame.values)
                text(where + QStringLiteral(" value"), value.name + QStringLiteral(": ") + value.value);
        }
        for (const tk::ReportPlot &plot : report.plots) {
            text(where + QStringLiteral(" plot"), plot.name);
            text(where + QStringLiteral(" markers"), plot.markers);
        }
        TextRecorder page;
        // The real report painting runs on the recording page, so headings and captions that are
        // added only while painting are searched as well. The painter is ended before the texts
        // are read.
        QPainter painter(&page);
        tk::paintReport(painter, report);
        painter.end();
        // Guards against an empty success: with no text recorded the loop below would find nothing
        // and pass. When it fails, QVERIFY leaves this function only; the test is marked as failed
        // and the caller goes on.
        QVERIFY(page.texts().size() > 8);
        for (const QString &printed : page.texts())
            text(where + QStringLiteral(" page"), printed);
        menu(where + QStringLiteral(" menu"), window->reportMenu());
    }

    const QStringList &found() const { return m_found; }

private:
    QStringList m_found;
};

// Writes bytes as the settings file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed when the function returns, so the bytes are on disk before a
    // LanguageSettings object opens the path. A failed check leaves just this helper, with the
    // test already marked as failed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The windows are created once and shared by the cases, so a field typed in one case is still
// there in the next unless something resets it. What is renewed around each data row is the script
// of message boxes, and the stands still open are closed. A case that needs a certain starting
// value has to set it or read it first.
class tst_English : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startLanguage_data();
    void startLanguage();
    void browserLanguage_data();
    void browserLanguage();
    void damagedSettingsAreIgnored_data();
    void damagedSettingsAreIgnored();
    void menuChoiceIsRemembered();
    void languageControlInFreeSpace();

    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();
    void numberItemsOfAnyList();

    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void picturesInEnglish();
    void stand2Build();
    void stand2Demonstration();
    void stand2KnowledgeCheck();
    void stand2Csv();
    void textsFitStands1And3_data();
    void textsFitStands1And3();
    void stand1Worked();
    void stand3Worked();
    void cursorTexts();
    void noRussianInAnyWindow_data();
    void noRussianInAnyWindow();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    // New for each data row, so counts and texts start from nothing and an answer queued in one
    // row cannot reach the next.
    std::unique_ptr<ScriptedBoxes> m_boxes;
    // The settings files of the cases live here and are deleted with the test object, so the tests
    // do not touch a user's own choice.
    QTemporaryDir m_folder;
};

void tst_English::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>(hstest::AppWindows::Stands::Created, Language::English);
    // The English texts are in: they bring the point as the decimal separator.
    QCOMPARE(sig::DecimalSeparator(), QChar(u'.'));
    QVERIFY(window2());
    QVERIFY(m_folder.isValid());
}

void tst_English::cleanupTestCase()
{
    // The random source goes while the windows still exist; they are destroyed afterwards, before
    // the QApplication ends.
    hstest::services().setRandomSource(nullptr);
    m_windows.reset();
}

void tst_English::init()
{
    m_boxes = std::make_unique<ScriptedBoxes>(hstest::services());
}

void tst_English::cleanup()
{
    // This runs after a failed case too. The random sources set by the cases may refer to local
    // variables, as in stand2KnowledgeCheck, and stand1Worked and noRussianInAnyWindow leave
    // theirs in place, so here is where they are surely taken off.
    hstest::services().setRandomSource(nullptr);
    for (QWidget *window :
        { static_cast<QWidget *>(window1()), static_cast<QWidget *>(window2()), static_cast<QWidget *>(window3()) }) {
        // Only the stands are closed here. A case that shows the menu has to hide it itself.
        if (window->isVisible())
            window->close();
    }
    // The boxes go last, so that a message raised by closing a stand would still meet the script
    // and not a real dialog waiting for a user.
    m_boxes.reset();
}

void tst_English::startLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("settingsFile"); // empty: no file
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("complaint");

    // Languages travel as int, in the tables and in the comparisons. The rows show the order of
    // the sources: command line, then the remembered choice, then the desktop, where English gives
    // English and the C, Russian and German ones give Russian.
    const int ru = int(Language::Russian);
    const int en = int(Language::English);
    const QByteArray rememberedEn("[General]\nlanguage=en\n");
    const QByteArray rememberedRu("[General]\nlanguage=ru\n");
    QTest::newRow("C locale") << QStringList() << QByteArray() << "C" << ru << false;
    QTest::newRow("English desktop") << QStringList() << QByteArray() << "en_GB" << en << false;
    QTest::newRow("American desktop") << QStringList() << QByteArray() << "en_US" << en << false;
    QTest::newRow("Russian desktop") << QStringList() << QByteArray() << "ru_RU" << ru << false;
    QTest::newRow("German desktop") << QStringList() << QByteArray() << "de_DE" << ru << false;
    QTest::newRow("remembered English") << QStringList() << rememberedEn << "C" << en << false;
    QTest::newRow("remembered Russian beats the desktop") << QStringList() << rememberedRu << "en_US" << ru << false;
    QTest::newRow("--lang en") << QStringList { "--lang", "en" } << QByteArray() << "C" << en << false;
    QTest::newRow("--lang=en") << QStringList { "--lang=en" } << QByteArray() << "C" << en << false;
    QTest::newRow("--lang ru beats the remembered English")
        << QStringList { "--lang", "ru" } << rememberedEn << "en_US" << ru << false;
    // A refused value counts as no value at all: the language comes from the next source, here the
    // C desktop and so Russian. In the row after it "EN" shows that the letter case matters, and
    // the remembered English decides.
    QTest::newRow("unknown value") << QStringList { "--lang", "de" } << QByteArray() << "C" << ru << true;
    QTest::newRow("unknown value, remembered English")
        << QStringList { "--lang", "EN" } << rememberedEn << "C" << en << true;
    QTest::newRow("empty value") << QStringList { "--lang=" } << QByteArray() << "en_US" << en << true;
    QTest::newRow("no value") << QStringList { "--lang" } << QByteArray() << "C" << ru << true;
    QTest::newRow("Qt's own options pass")
        << QStringList { "-style", "fusion", "--lang", "en" } << QByteArray() << "C" << en << false;
}

void tst_English::startLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, settingsFile);
    QFETCH(QString, desktop);
    QFETCH(int, expected);
    QFETCH(bool, complaint);

    // A file of its own per row: QSettings keeps what it read of a path, and
    // a file rewritten within the same second at the same size looks unchanged.
    const QString path = m_folder.filePath(QStringLiteral("start %1.ini").arg(QLatin1String(QTest::currentDataTag())));
    // Rows without bytes leave the path with no file at all, which is the state of a first start.
    // An empty file is a different case and has its row among the damaged settings.
    if (!settingsFile.isEmpty())
        writeFile(path, settingsFile);
    const app::LanguageSettings settings(path);
    // A wrong --lang is refused; the refusal speaks the language chosen
    // without it.
    const app::CommandLine line = app::readCommandLine(QStringList { "harmonic-stands" } + arguments);
    QCOMPARE(int(app::chooseLanguage(line.language, settings, QLocale(desktop))), expected);
    QCOMPARE(line.action == app::CommandLine::Action::Refuse, complaint);
    if (complaint)
        QVERIFY2(line.complaint().contains(QLatin1String("--lang")), qPrintable(line.complaint()));
}

void tst_English::browserLanguage_data()
{
    QTest::addColumn<QString>("navigator"); // the browser's navigator.language
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<int>("expected");

    const int ru = int(Language::Russian);
    const int en = int(Language::English);
    // In the browser the rule turns round: Russian only for a Russian
    // browser, English for every other language.
    QTest::newRow("ru") << "ru" << QByteArray() << ru;
    QTest::newRow("ru-RU") << "ru-RU" << QByteArray() << ru;
    QTest::newRow("ru-UA") << "ru-UA" << QByteArray() << ru;
    // Neither the letter case nor the separator between language and country may change the
    // answer.
    QTest::newRow("RU_ru, upper case and underscore") << "RU_ru" << QByteArray() << ru;
    QTest::newRow("en-US") << "en-US" << QByteArray() << en;
    QTest::newRow("de-DE") << "de-DE" << QByteArray() << en;
    QTest::newRow("uk") << "uk" << QByteArray() << en;
    // The language code is compared whole. A test of the first two letters alone would take "rue"
    // for "ru".
    QTest::newRow("rue, another language") << "rue" << QByteArray() << en;
    QTest::newRow("none") << "" << QByteArray() << en;
    QTest::newRow("remembered Russian beats an English browser")
        << "en-GB" << QByteArray("[General]\nlanguage=ru\n") << ru;
    QTest::newRow("remembered English beats a Russian browser")
        << "ru-RU" << QByteArray("[General]\nlanguage=en\n") << en;
}

void tst_English::browserLanguage()
{
    QFETCH(QString, navigator);
    QFETCH(QByteArray, settingsFile);
    QFETCH(int, expected);

    const QString path
        = m_folder.filePath(QStringLiteral("browser %1.ini").arg(QLatin1String(QTest::currentDataTag())));
    if (!settingsFile.isEmpty())
        writeFile(path, settingsFile);
    const app::LanguageSettings settings(path);
    // The browser's language takes the place of the desktop's in the same function, so the order
    // of the sources stays: an empty option for the command line, then the settings, then the
    // browser. An empty navigator text has to be accepted as well.
    QCOMPARE(int(app::chooseLanguage(std::nullopt, settings, app::browserLanguage(navigator))), expected);
}

void tst_English::damagedSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder"); // a folder where the file should be
    QTest::addColumn<std::optional<Language>>("remembered");

    QTest::newRow("valid") << QByteArray("[General]\nlanguage=en\n") << false << std::optional(Language::English);
    QTest::newRow("empty") << QByteArray() << false << std::optional<Language>();
    // The length is given because the bytes begin with a zero: without it QByteArray would stop
    // there and the row would be one more empty file. The nine odd bytes and the eight letters of
    // the last word make 17.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[\x01=\n\x80language", 17) << false
                                 << std::optional<Language>();
    QTest::newRow("unknown language") << QByteArray("[General]\nlanguage=de\n") << false << std::optional<Language>();
    // QSettings splits an unquoted value at its commas, so this arrives as a list of two strings
    // and not as one text. It must not be taken for its first entry.
    QTest::newRow("a list") << QByteArray("[General]\nlanguage=en, ru\n") << false << std::optional<Language>();
    QTest::newRow("cut short") << QByteArray("[General]\nlangu") << false << std::optional<Language>();
    QTest::newRow("a folder") << QByteArray() << true << std::optional<Language>();
}

void tst_English::damagedSettingsAreIgnored()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(std::optional<Language>, remembered);

    const QString path = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".ini"));
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, bytes);
    app::LanguageSettings settings(path);
    // The reading checks come before remember(), which writes to the same path; the other way
    // round they would see the new choice instead of the damage.
    QCOMPARE(settings.remembered(), remembered);
    // Nothing remembered: the desktop decides, and the program starts.
    QCOMPARE(app::chooseLanguage(std::nullopt, settings, QLocale(QLocale::C)), remembered.value_or(Language::Russian));
    // A folder cannot take a choice; a damaged file is written afresh.
    QCOMPARE(settings.remember(Language::English), !folder);
}

void tst_English::menuChoiceIsRemembered()
{
    // Nothing has created the subfolder "menu" yet, so remembering the choice has to make it along
    // with the file, as on a first start.
    const QString path = m_folder.filePath(QStringLiteral("menu/harmonic-stands.ini"));
    app::LanguageSettings settings(path);
    auto *list = hstest::menu()->findChild<QComboBox *>(QStringLiteral("ComboBox_Language"));
    QVERIFY(list);

    // This run speaks Russian; the student picks English with the keys.
    hstest::menu()->setLanguageChoice(Language::Russian, &settings);
    QCOMPARE(list->currentText(), QStringLiteral("Русский"));
    hstest::menu()->show();
    list->setFocus();
    // Russian stands above English in the list, so one step down chooses English. A real key press
    // goes the way of a user's choice, where setting the index from code might not.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("English"));
    QCOMPARE(m_boxes->texts(), QStringList { "The language will change the next time you start the program." });
    QCOMPARE(settings.remembered(), std::optional(Language::English));

    // The next start.
    QCOMPARE(app::chooseLanguage(std::nullopt, settings, QLocale(QLocale::C)), Language::English);
    // The same remembered English loses to a language given on the command line.
    QCOMPARE(app::chooseLanguage(Language::Russian, settings, QLocale(QLocale::C)), Language::Russian);

    // Back to the language of the run: remembered, and nothing to announce.
    QTest::keyClick(list, Qt::Key_Up);
    // The count stays at 1: the announcement is for a language that differs from the running one,
    // and this step returns to it. The choice is still stored, or the next start would keep the
    // English picked before.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(settings.remembered(), std::optional(Language::Russian));

    // Without a place to remember it (as in the other tests) the choice only
    // announces itself.
    hstest::menu()->setLanguageChoice(Language::English, nullptr);
    QCOMPARE(list->currentText(), QStringLiteral("English"));
    hstest::menu()->hide();
}

void tst_English::languageControlInFreeSpace()
{
    auto *list = hstest::menu()->findChild<QComboBox *>(QStringLiteral("ComboBox_Language"));
    QVERIFY(list);
    QVERIFY(hstest::menu()->rect().contains(list->geometry()));
    // Siblings in the menu share its coordinates, so plain rectangles are compared. The list is
    // left out of its own check, since it would overlap itself.
    for (const QWidget *other : hstest::menu()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != list)
            QVERIFY2(!other->geometry().intersects(list->geometry()), qPrintable(other->objectName()));
    }
    QCOMPARE(list->accessibleName(), QStringLiteral("Language"));
}

void tst_English::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    // Blanks around a number are accepted. The comma rows below are refused altogether, both as a
    // decimal sign and between thousands, and are not read up to the comma.
    QTest::newRow("point") << " 1.5 " << true << 1.5;
    QTest::newRow("exponent") << "1.5e2" << true << 150.0;
    QTest::newRow("leading point") << "-.25" << true << -0.25;
    QTest::newRow("trailing point") << "+7." << true << 7.0;
    QTest::newRow("list item") << "-0.1" << true << -0.1;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    QTest::newRow("thousands") << "1,000.5" << false << 0.0;
    // A point with no digits reads as zero, while an empty text is no number at all. Code that
    // treats the two alike would change this rule.
    QTest::newRow("point alone") << "." << true << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void tst_English::numbersFollowTheLanguage()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    QCOMPARE(sig::DecimalSeparator(), QChar(u'.'));
    const auto read = sig::ParseNumber(text);
    // Whether the text is a number is settled before the value is looked at, because an empty
    // optional must not be dereferenced.
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(double(*read), value);
    // Writing uses the same separator, so whatever is written reads back.
    QCOMPARE(sig::NumberToText(1.0L / 3), QStringLiteral("0.333333333333333"));
    QCOMPARE(sig::NumberToText(0.00001), QStringLiteral("1E-5"));
    QCOMPARE(sig::NumberToText(3 * 0.1), QStringLiteral("0.3"));
    QCOMPARE(sig::TextToNumber(sig::NumberToText(-2.78055833611389e-6)), -2.78055833611389e-6);
}

void tst_English::numberItemsOfAnyList()
{
    // The lists of every stand, not only the translated ones, read as
    // numbers in English: the window base rewrites their number items.
    QComboBox list;
    // The mix shows what counts as a number item: "-0,1" and "+0,05" change and keep their signs,
    // whole numbers have nothing to change, and a word or a row of several commas is left as it
    // is.
    list.addItems({ "-0,1", "+0,05", "0", "+10", "герц", "1,2,3" });
    tk::localiseNumberItems(&list);
    QCOMPARE(list.itemText(0), QStringLiteral("-0.1"));
    QCOMPARE(list.itemText(1), QStringLiteral("+0.05"));
    QCOMPARE(list.itemText(2), QStringLiteral("0"));
    QCOMPARE(list.itemText(3), QStringLiteral("+10"));
    QCOMPARE(list.itemText(4), QStringLiteral("герц"));
    QCOMPARE(list.itemText(5), QStringLiteral("1,2,3"));
    QCOMPARE(sig::TextToNumber(list.itemText(1)), 0.05);
}

void tst_English::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("default") << "default";
    QTest::newRow("after a build") << "build";
    QTest::newRow("demonstration") << "demonstration";
}

void tst_English::textsFitTheirControls()
{
    QFETCH(QString, state);
    window2()->show();
    // The default row takes neither branch and measures the window as it is shown. The build runs
    // until its timer stops, so the texts are those of a finished drawing.
    if (state == u"build") {
        typeSignals2({ "0.5", "0.25", "30" }, { "2", "0.125", "-45" });
        click2(stand2()->BitBtn_Build_G2);
        runWhileTimerOn2();
    } else if (state == u"demonstration") {
        click2(stand2()->BitBtn_Demonstration);
        click2(stand2()->BitBtn_D_Go);
    }
    // A message here would mean that the build or the demonstration was refused, and the measuring
    // below would look at the wrong state without saying so.
    QCOMPARE(m_boxes->count(), 0);
    // The splash window with its button shown, as after its first round.
    hstest::splash()->SlideStep = 3;
    hstest::splash()->Timer1Timer();
    QStringList bad;
    for (QWidget *window : { static_cast<QWidget *>(hstest::splash()), static_cast<QWidget *>(hstest::menu()),
             static_cast<QWidget *>(window2()) })
        bad += misfits(window);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));

    // The texts are English indeed.
    QCOMPARE(window2()->windowTitle(), QStringLiteral("Vector representation of harmonic oscillations"));
    QCOMPARE(hstest::menu()->windowTitle(), QStringLiteral("Harmonic oscillations"));
    QCOMPARE(hstest::splash()->findChild<QPushButton *>(QStringLiteral("Button1"))->text(), QStringLiteral("Next"));
    QCOMPARE(stand2()->BitBtn_exit->text(), QStringLiteral("Leave the stand"));
    QCOMPARE(stand2()->Edit_Um1->accessibleName(), QStringLiteral("Amplitude of U1, V"));
}

void tst_English::picturesInEnglish()
{
    const QLabel *exam = stand2()->Image6;
    QCOMPARE(picture(exam), resourcePicture(":/pictures/en/stend2_exam.jpg", exam));
    // Being equal to the English file is not enough: if that file were a copy of the Russian one,
    // the line above would pass as well.
    QVERIFY(picture(exam) != resourcePicture(":/pictures/stend2_exam.jpg", exam));
    // The formulas without words are the same pictures in both languages.
    QCOMPARE(picture(stand2()->Image2), resourcePicture(":/pictures/stend2_u1.jpg", stand2()->Image2));

    const auto *header = hstest::splash()->findChild<QLabel *>(QStringLiteral("Image4"));
    const auto *slide = hstest::splash()->findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(picture(header), resourcePicture(":/pictures/en/splash_header.jpg", header));
    QCOMPARE(picture(slide), resourcePicture(":/pictures/en/splash_slide1.jpg", slide));
}

void tst_English::stand2Build()
{
    window2()->show();
    const Controls2 *f = stand2();
    QCOMPARE(f->Edit_F1->text(), QStringLiteral("0.1"));
    QCOMPARE(f->Edit_F2->text(), QStringLiteral("0.1"));

    // A comma is no number in English: the frequency's range message.
    typeSignals2({ "0.5", "0,25", "30" });
    click2(f->BitBtn_Build_G1);
    QCOMPARE(m_boxes->texts(),
        QStringList { "You entered the frequency of U1 incorrectly. It must be between 0.0625 and 0.5 Hz." });
    // A refused input must not start the drawing, so the timer of the build has to be at rest.
    QVERIFY(!window2()->Timer_Build->isActive());
    // The frequency field still holds the comma from before, yet the message expected is the one
    // for the amplitude: the amplitude is checked first, and one click gives one message. The
    // value lies just above the limit of 10000.
    typeInto2(f->Edit_Um1, QStringLiteral("10000.5"));
    click2(f->BitBtn_Build_G1);
    QCOMPARE(m_boxes->texts().last(),
        QStringLiteral("You entered the amplitude of U1 incorrectly. It must be between 0.001 and 10000 V."));

    typeSignals2({ "0.5", "0.25", "30" });
    click2(f->BitBtn_Build_G1);
    // The count is still 2, so the valid input was accepted without a further message, and the
    // model can be asked for what was typed.
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(model2().Um1(), 0.5);
    QCOMPARE(model2().F1(), 0.25);
    QCOMPARE(model2().VoltStep(), 0.25);
    runWhileTimerOn2();

    // The labels of the volt axis with the point, drawn where the plain
    // labels are drawn.
    QStringList texts;
    const QImage shown = surfaceImage2();
    // Each label is drawn alone on a blank canvas and its rectangle compared with the same
    // rectangle of the real picture. The blank canvas serves for the coordinates of the real one,
    // so a label drawn elsewhere, in another form, or crossed by a line makes the pieces differ.
    for (const tk::Label &label : twoplots::VoltLabels(model2().VoltStep())) {
        texts << label.text;
        tk::Canvas alone(820, 270);
        alone.textOut(label.at.x(), label.at.y(), label.text);
        const QRect box(label.at, alone.textExtent(label.text));
        QCOMPARE(shown.copy(box), alone.image().copy(box));
    }
    // The axis has four divisions each way, from 4 × 0.25 = 1 at the top down to -1. Zero carries
    // no label.
    QCOMPARE(texts, (QStringList { "1", "0.75", "0.5", "0.25", "-0.25", "-0.5", "-0.75", "-1" }));
    QCOMPARE(f->Image->accessibleDescription(),
        QStringLiteral("Curve and vector of U1(t) = 0.5·sin(2·π·0.25·t + 30°), in blue; 0.25 V per division"));
}

void tst_English::stand2Demonstration()
{
    window2()->show();
    const Controls2 *f = stand2();
    click2(f->BitBtn_Demonstration);
    QCOMPARE(f->ComboBox_dF1->currentText(), QStringLiteral("+0.05"));
    QCOMPARE(f->ComboBox_dF2->currentText(), QStringLiteral("-0.01"));
    QCOMPARE(f->ComboBox_dUm1->itemText(3), QStringLiteral("-0.1"));
    f->RadioButton_2->setChecked(true);
    click2(f->BitBtn_D_Go);
    QCOMPARE(m_boxes->count(), 0);
    // The items read as the numbers they show.
    click2(f->BitBtn_D_Next);
    QCOMPARE(m_boxes->count(), 0);
    // One step adds the chosen items to the fields: 0.1 + 0.05 = 0.15 and 0.1 - 0.01 = 0.09. Items
    // that were not read as numbers could not give these results.
    QCOMPARE(f->Edit_F1->text(), QStringLiteral("0.15"));
    QCOMPARE(f->Edit_F2->text(), QStringLiteral("0.09"));
    QCOMPARE(f->Edit_fi2->text(), QStringLiteral("80"));
    // A step past the limit: the fields show it while the message is open.
    f->ComboBox_dF1->setCurrentText(QStringLiteral("-0.1"));
    QString shownWhileOpen;
    m_boxes->setWhileOpen([&](const ShownBox &) { shownWhileOpen = f->Edit_F1->text(); });
    click2(f->BitBtn_D_Next);
    QCOMPARE(shownWhileOpen, QStringLiteral("0.05"));
    QCOMPARE(
        m_boxes->texts(), QStringList { "One of the parameters has reached its limit; the demonstration is over." });
    QCOMPARE(f->Edit_F1->text(), QStringLiteral("0.1"));
}

void tst_English::stand2KnowledgeCheck()
{
    window2()->show();
    const Controls2 *f = stand2();
    // Draws: Um 1 + 2, F (625 + 2375) / 10000 = 0.3 Hz, fi 90°.
    const int draws[] = { 2, 2375, 90 };
    int next = 0;
    // The source ignores the range asked for and deals the three values in turn, so it depends on
    // the order in which the check draws them. It is taken off right after the click, once the
    // exercise is drawn.
    hstest::services().setRandomSource([&](int) { return draws[next++ % 3]; });
    click2(f->BitBtn_examination);
    hstest::services().setRandomSource(nullptr);
    QCOMPARE(m_boxes->texts(),
        QStringList { "Test yourself: work out the parameters of the graph shown and build your own graph. "
                      "See how much your graph differs from the original." });
    // The period is 1 / 0.3 = 3.333… s. The shift of 90° is a quarter of it, 0.8333… s, and both
    // are shown with 15 significant digits.
    QCOMPARE(f->Edit_Ex_T->text(), QStringLiteral("3.33333333333333"));
    QCOMPARE(f->Edit_Ex_dT->text(), QStringLiteral("0.833333333333333"));
    QCOMPARE(f->Edit_Ex_T->toolTip(), QStringLiteral("3.33333333333333"));
    runWhileTimerOn2();

    // The answer typed from those figures, with points.
    typeSignals2({ "3", "0.3", "90" });
    // The answer is queued before the build because the question comes up while the clicks and
    // ticks below are running, and nobody is there to press a button.
    m_boxes->queue(tk::Answer::Yes);
    click2(f->BitBtn_Build_G1);
    runWhileTimerOn2();
    QCOMPARE(m_boxes->texts().last(), QStringLiteral("Are you happy with the result?"));
    // Saying yes ends the check, and the figures of the exercise are cleared from their fields.
    QVERIFY(f->Edit_Ex_T->text().isEmpty());
}

void tst_English::stand2Csv()
{
    window2()->show();
    typeSignals2({ "0.5", "0.25", "-30" });
    click2(stand2()->BitBtn_Build_G1);
    // Three ticks leave the build unfinished, so the table is made from the part of the run shown
    // up to now. Three lines, the heading and two points, are looked at below.
    for (int i = 0; i < 3; ++i)
        tick2();
    const QByteArray csv = tk::plotCsv(stend2::ShownData2(model2().ShownRun(), model2().BuildStep()));
    const QList<QByteArray> lines = csv.split('\n');
    // Commas between the fields, points in the numbers; a heading that holds
    // a comma is quoted.
    QCOMPARE(lines.value(0), QByteArray("\xEF\xBB\xBF\"t, s\",\"U1(t) = 0.5·sin(2·π·0.25·t − 30°), V\"\r"));
    // At t = 0 the value is 0.5·sin(-30°) = -0.25. One step of 0.04 s later the angle has grown by
    // 3.6° to -26.4°, which gives about -0.222, hence the start expected in the next line.
    QCOMPARE(lines.value(1), QByteArray("0,-0.25\r"));
    QVERIFY(lines.value(2).startsWith("0.04,-0.2"));
    // Two fields have one comma between them. A decimal comma in either number would raise the
    // count.
    QCOMPARE(lines.value(2).count(','), 1);
}

void tst_English::textsFitStands1And3_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("default") << "default";
    QTest::newRow("after a build") << "build";
}

void tst_English::textsFitStands1And3()
{
    QFETCH(QString, state);
    window1()->show();
    window3()->show();
    if (state == u"build") {
        build1(QStringLiteral("0.5"), QStringLiteral("2.5"), QStringLiteral("30"), 1);
        typePartOne(QStringLiteral("5"), QStringLiteral("-30"), QStringLiteral("7.5"), QStringLiteral("120"));
        click(stand3()->BitBtn1_Build2);
        // tickMig() does one step and tells whether there is more to do, so the empty loop runs
        // the drawing to its end without waiting for real time.
        while (tickMig()) { }
        QCOMPARE(m_boxes->count(), 0);
        // Part two's prompt, then one calculation step.
        click(stand3()->BitBtn2_Build1);
        runHighlight();
        typeInto(stand3()->Edit2_4Um, QStringLiteral("5"));
        typeInto(stand3()->Edit2_4fi, QStringLiteral("30"));
        click(stand3()->BitBtn2_Next);
        runHighlight();
        // The prompt of part two is the one box expected. A second one would mean that the
        // calculation step was refused.
        QCOMPARE(m_boxes->count(), 1);
    }
    const QStringList bad = misfits(window1()) + misfits(window3());
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));

    QCOMPARE(window1()->windowTitle(), QStringLiteral("Introduction to harmonic oscillations"));
    QCOMPARE(stand1()->ComboBox_Build_Hz->itemText(2), QStringLiteral("MHz"));
    QCOMPARE(window3()->windowTitle(), QStringLiteral("Symbolic representation of harmonic oscillations"));
    QCOMPARE(stand3()->BitBtn_Exit->text(), QStringLiteral("Leave the stand"));
}

void tst_English::stand1Worked()
{
    window1()->show();
    const Controls1 *f = stand1();
    QCOMPARE(picture(f->Image4), resourcePicture(":/pictures/en/stend1_exam.jpg", f->Image4));

    // A comma is no number in English; each quantity's own message.
    build1(QStringLiteral("0.5"), QStringLiteral("2,5"), QStringLiteral("30"));
    QCOMPARE(
        m_boxes->texts(), QStringList { "You entered the frequency incorrectly. It must be between 0.01 and 999." });
    build1(QStringLiteral("10000.5"), QStringLiteral("2.5"), QStringLiteral("30"));
    QCOMPARE(m_boxes->texts().last(),
        QStringLiteral("You entered the amplitude incorrectly. It must be between 0.001 and 10000 V."));
    build1(QStringLiteral("0.5"), QStringLiteral("2.5"), QStringLiteral("-1000.5"));
    QCOMPARE(m_boxes->texts().last(),
        QStringLiteral("You entered the initial phase incorrectly. It must be between -1000 and 1000 degrees."));

    build1(QStringLiteral("0.5"), QStringLiteral("2.5"), QStringLiteral("30"));
    // Still the three messages from before: the valid build added none.
    QCOMPARE(m_boxes->count(), 3);
    QCOMPARE(f->Image->accessibleDescription(),
        QStringLiteral("Oscillogram: U(t) = 0.5·sin(2·π·2.5·t + 30°), voltage step 0.25 V, time step 0.1 s"));

    // The demonstration's steps read as the numbers they show.
    click(f->BitBtn_demonstration);
    QCOMPARE(f->ComboBox_D_dUm->itemText(3), QStringLiteral("-0.1"));
    f->ComboBox_D_dUm->setCurrentIndex(5);
    f->ComboBox_D_dF->setCurrentIndex(3);
    f->ComboBox_D_dfi->setCurrentIndex(4);
    typeInto(f->Edit_D_F, QStringLiteral("2.5"));
    click(f->BitBtn_D_Go);
    // The timer's handler is called directly, which makes exactly one step of the demonstration
    // and needs no waiting. The frequency goes from 2.5 to 2.4, so its step was read as -0.1.
    window1()->Timer_demonstrationTimer();
    QCOMPARE(m_boxes->count(), 3);
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("1.1"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("2.4"));
    click(f->BitBtn_D_exit);

    // The check's period and shift with points: 400 Hz at 90 degrees.
    hstest::services().setRandomSource([](int range) { return range == 10 ? 4 : range == 999 ? 399 : 90; });
    click(f->BitBtn_examination);
    QCOMPARE(m_boxes->texts().last(),
        QStringLiteral("Test yourself: work out the parameters of the graph shown and build your own graph. "
                       "See how much your graph differs from the original."));
    QCOMPARE(f->Edit_E_T->text(), QStringLiteral("0.0025"));
    QCOMPARE(f->Edit_E_dT->text(), QStringLiteral("0.000625"));
}

void tst_English::stand3Worked()
{
    window3()->show();
    const Controls3 *f = stand3();
    const auto *exam = window3()->findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(picture(exam), resourcePicture(":/pictures/en/stend3_exam1.jpg", exam));

    // Part one: a comma is no number, then a build with points.
    typePartOne(QStringLiteral("0,5"), QStringLiteral("30"));
    click(f->BitBtn1_Build1);
    QCOMPARE(m_boxes->texts(),
        QStringList { "You entered the amplitude of U1 incorrectly. It must be between 0.001 and 10000 V." });
    typePartOne(QStringLiteral("0.5"), QStringLiteral("-30.5"));
    click(f->BitBtn1_Build1);
    while (tickMig()) { }
    QCOMPARE(m_boxes->count(), 1);
    // The first four texts of part one repeat the amplitude and the phase in two places, with the
    // point and the sign kept as they were typed.
    QCOMPARE(partOneTexts().mid(0, 4), (QStringList { "0.5", "-30.5", "0.5", "-30.5" }));

    // Part two: one calculation step from Um and φ.
    click(f->BitBtn2_Build1);
    QCOMPARE(m_boxes->texts().last(),
        QStringLiteral("Enter the starting values in the coloured fields and press \"Next calculation step\"."));
    runHighlight();
    typeInto(f->Edit2_4Um, QStringLiteral("5"));
    typeInto(f->Edit2_4fi, QStringLiteral("30"));
    click(f->BitBtn2_Next);
    runHighlight();
    QCOMPARE(m_boxes->count(), 2);
    // The step works out 5·cos 30° = 4.33012701892219, again with 15 significant digits.
    QCOMPARE(f->Edit2_5Uma->text(), QStringLiteral("4.33012701892219"));
}

void tst_English::cursorTexts()
{
    // The last argument is the power of ten of the time unit: -3 gives milliseconds, 0 seconds and
    // -6 microseconds, so 0.0025 s reads as 2.5 ms. The time itself is handed over in seconds.
    QCOMPARE(sig::TimeReadout(0.0025, -0.707, -3), QStringLiteral("t = 2.5 ms   U = -0.707 V"));
    QCOMPARE(sig::TimeReadout(0.5, 1, 0), QStringLiteral("t = 0.5 s   U = 1 V"));
    QCOMPARE(sig::TimeDifference(0.02, 1.5, -3), QStringLiteral("Δt = 20 ms   ΔU = 1.5 V   1/Δt = 50 Hz"));
    // Only the time follows the unit. The reciprocal stays in hertz however large it gets: 1 /
    // 2.5e-6 = 400000.
    QCOMPARE(sig::TimeDifference(2.5e-6, 0, -6), QStringLiteral("Δt = 2.5 µs   ΔU = 0 V   1/Δt = 400000 Hz"));
    QCOMPARE(sig::VectorReadout(30, 5), QStringLiteral("φ = 30°   |U| = 5 V"));
    const QList<QAction *> actions = tk::cursorsOf(stand1()->Image).menuActions();
    // value(0) gives a null pointer for an empty list, so a menu without entries ends in a failed
    // comparison and not in a crash.
    QCOMPARE(actions.value(0) ? actions.value(0)->text() : QString(), QStringLiteral("Remove markers"));
}

void tst_English::noRussianInAnyWindow_data()
{
    QTest::addColumn<QString>("mode");
    // These names steer the case as well as label its rows. It compares them whole to choose a
    // branch, a name ending in "check" switches on a variant, and "built", "demonstration" or
    // "opening" excuses a row from showing a box. A new name needs a matching branch.
    for (const char *mode : { "opening", "stand 1 built, markers", "stand 1 demonstration", "stand 1 check",
             "stand 2 built, markers", "stand 2 demonstration", "stand 2 check", "stand 3 part one built, markers",
             "stand 3 part one demonstration", "stand 3 part one check", "stand 3 part two calculation",
             "stand 3 part two demonstration", "stand 3 part two check", "boxes" })
        QTest::newRow(mode) << QString::fromLatin1(mode);
}

void tst_English::noRussianInAnyWindow()
{
    // Every window of the English program in each mode that brings texts of
    // its own: the texts, tooltips and accessible names and descriptions of
    // every control and action, the boxes, each stand's lab report and the
    // lines its page prints. None holds a Cyrillic letter, but for the item
    // «Русский» of the language list.
    QFETCH(QString, mode);
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
        QSKIP("the offscreen platform warns at every dialog; this case runs on the X server (tst_english_x11)");

    const auto clickAt = [](tk::SurfaceWidget *surface, std::initializer_list<QPoint> points) {
        for (const QPoint p : points)
            QTest::mouseClick(surface, Qt::LeftButton, {}, p);
    };
    hstest::splash()->SlideStep = 3;
    hstest::splash()->Timer1Timer();
    hstest::menu()->show();
    window1()->show();
    window2()->show();
    window3()->show();
    // A third of the range lies inside it whatever the range is, and it is the same in each run,
    // so the exercises can be repeated.
    hstest::services().setRandomSource([](int range) { return range / 3; });
    const bool check = mode.endsWith(QLatin1String("check"));
    // A check under a variant also names its exercise in the title and on the page.
    if (check)
        QVERIFY(hstest::services().lab().setVariant(7));
    // The laboratory settings are shared by the rows. The guard puts the variant back even when a
    // failing check leaves the function early, so the next row does not start with an exercise
    // number.
    auto noVariant = qScopeGuard([] { hstest::services().lab().setVariant(0); });
    const Controls1 *f1 = stand1();
    const Controls2 *f2 = stand2();
    const Controls3 *f3 = stand3();
    tk::HelpWindow *help = nullptr;
    // Declared outside the branches because the dialog has to live until the search at the end,
    // where it joins the other windows.
    std::unique_ptr<TForm_variant> variantDialog;

    if (mode == u"opening") {
        tk::Help &helpOfProgram = hstest::AppWindows::current()->program().help();
        for (tk::HelpTopic topic : { tk::HelpTopic::Program, tk::HelpTopic::Splash, tk::HelpTopic::Menu,
                 tk::HelpTopic::Stand1, tk::HelpTopic::Stand2, tk::HelpTopic::Stand3 }) {
            helpOfProgram.show(topic);
            help = helpOfProgram.window();
            QVERIFY(help);
            // A new finder for each topic keeps a complaint tied to the page it came from. The
            // last page is not searched again at the end, as the help window is not in that list.
            RussianFinder page;
            page.window(help);
            QVERIFY2(page.found().isEmpty(), qPrintable(page.found().join(u'\n')));
        }
        variantDialog = std::make_unique<TForm_variant>(hstest::services(), hstest::menu());
        variantDialog->show();
        // The save dialogs, what the program writes into them: the title,
        // the file type and the name offered (the folders and Qt's own
        // texts are the system's). Each is cancelled.
        for (tk::SaveKind kind : { tk::SaveKind::Png, tk::SaveKind::Csv, tk::SaveKind::Pdf }) {
            RussianFinder dialogTexts;
            QTimer poll;
            poll.setInterval(10);
            // Saving opens a modal dialog and does not return until it is closed, so the dialog
            // can be read only from inside its own event loop. The timer fires there, waits until
            // the dialog is the active one, collects its texts and cancels it.
            connect(&poll, &QTimer::timeout, &poll, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                poll.stop();
                dialogTexts.text(QStringLiteral("save dialog title"), dialog->windowTitle());
                for (const QString &filter : dialog->nameFilters())
                    dialogTexts.text(QStringLiteral("save dialog file type"), filter);
                // This is the object name Qt gives the name field of its own file dialog. The
                // dialog drawn by Qt is needed for it, as a native one has no such child.
                const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                dialogTexts.text(QStringLiteral("save dialog name"), name->text());
                QVERIFY(!name->text().isEmpty());
                dialog->reject();
            });
            poll.start();
            if (kind == tk::SaveKind::Png)
                hstest::services().saveImageAs(window1(), f1->Image->canvas().image());
            else if (kind == tk::SaveKind::Csv)
                hstest::services().saveDataAs(window1(), { { 0 }, { { QStringLiteral("U"), { 1 } } } });
            else
                window1()->saveReport();
            // The timer is stopped only once a dialog has been met. If it still runs, no dialog
            // appeared and the search below would pass with nothing to look at.
            QVERIFY(!poll.isActive());
            QVERIFY2(dialogTexts.found().isEmpty(), qPrintable(dialogTexts.found().join(u'\n')));
        }
    } else if (mode == u"stand 1 built, markers") {
        build1(QStringLiteral("0.5"), QStringLiteral("2.5"), QStringLiteral("30"), 1);
        clickAt(f1->Image, { { 250, 100 }, { 400, 180 } });
    } else if (mode == u"stand 1 demonstration") {
        click(f1->BitBtn_demonstration);
        click(f1->BitBtn_D_Go);
        window1()->Timer_demonstrationTimer();
        click(f1->SpeedButton_D_Pause);
    } else if (mode == u"stand 1 check") {
        f1->ComboBox_Build_Hz->setCurrentIndex(1);
        click(f1->BitBtn_examination);
        // The question about the result comes up during the build, so its answer has to wait in
        // the queue beforehand. With No the check goes on, and its texts stay in the window for
        // the search.
        m_boxes->queue(tk::Answer::No);
        build1(QStringLiteral("1"), QStringLiteral("0.4"), QStringLiteral("90"), 1);
    } else if (mode == u"stand 2 built, markers") {
        typeSignals2({ "0.5", "0.25", "30" }, { "2", "0.125", "-45" });
        click2(f2->BitBtn_Build_G2);
        runWhileTimerOn2();
        clickAt(f2->Image, { { 100, 100 }, { 150, 60 }, { 400, 100 }, { 600, 150 } });
    } else if (mode == u"stand 2 demonstration") {
        click2(f2->BitBtn_Demonstration);
        click2(f2->BitBtn_D_Go);
        tick2();
        click2(f2->BitBtn_D_Next);
    } else if (mode == u"stand 2 check") {
        click2(f2->BitBtn_examination);
        runWhileTimerOn2();
        m_boxes->queue(tk::Answer::No);
        typeSignals2({ "3", "0.3", "90" });
        click2(f2->BitBtn_Build_G1);
        runWhileTimerOn2();
    } else if (mode == u"stand 3 part one built, markers") {
        typePartOne(QStringLiteral("5"), QStringLiteral("-30"), QStringLiteral("7.5"), QStringLiteral("120"));
        click(f3->BitBtn1_Build2);
        while (tickMig()) { }
        clickAt(f3->Image, { { 100, 100 }, { 150, 60 }, { 400, 100 }, { 600, 150 } });
    } else if (mode == u"stand 3 part one demonstration") {
        click(f3->BitBtn1_Demonstration);
        for (int i = 0; i < 3; ++i) {
            tickD1();
            while (tickMig()) { }
        }
    } else if (mode == u"stand 3 part one check") {
        click(f3->BitBtn1_examination);
        while (tickMig()) { }
    } else if (mode == u"stand 3 part two calculation") {
        click(f3->BitBtn2_Build1);
        runHighlight();
        typeInto(f3->Edit2_4Um, QStringLiteral("5"));
        typeInto(f3->Edit2_4fi, QStringLiteral("30"));
        for (int step = 0; step < 3; ++step) {
            click(f3->BitBtn2_Next);
            runHighlight();
        }
    } else if (mode == u"stand 3 part two demonstration") {
        click(f3->BitBtn2_Demonstration);
        // Waiting and drawing take turns in this demonstration, so both are ticked in each round,
        // and twenty rounds carry it through several steps.
        for (int i = 0; i < 20; ++i) {
            tickWait();
            tickMig();
        }
    } else if (mode == u"stand 3 part two check") {
        click(f3->BitBtn2_Examination);
        runHighlight();
    } else if (mode == u"boxes") {
        // Each quantity's range message, in every stand, and the variant's.
        build1(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"));
        build1(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"));
        build1(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("-1001"));
        // The three sets break one limit each: the amplitude 0, the frequency 1 Hz above 0.5, the
        // phase 1001 above 1000. They are tried first as U1 and then as U2 beside a valid U1,
        // since the messages name the signal.
        for (const QStringList &u :
            { QStringList { "0", "0.1", "0" }, QStringList { "1", "1", "0" }, QStringList { "1", "0.1", "1001" } }) {
            typeSignals2(u);
            click2(f2->BitBtn_Build_G1);
            typeSignals2({ "1", "0.1", "0" }, u);
            click2(f2->BitBtn_Build_G2);
        }
        typePartOne(QStringLiteral("0"), QStringLiteral("0"));
        click(f3->BitBtn1_Build1);
        typePartOne(QStringLiteral("1"), QStringLiteral("1001"));
        click(f3->BitBtn1_Build1);
        click(f3->BitBtn2_Build1);
        runHighlight();
        typeInto(f3->Edit2_4Um, QStringLiteral("0"));
        click(f3->BitBtn2_Next);
        variantDialog = std::make_unique<TForm_variant>(hstest::services(), hstest::menu());
        variantDialog->show();
        variantDialog->findChild<QLineEdit *>(QStringLiteral("Edit_variant"))->setText(QStringLiteral("100"));
        // The handler of the button is called directly. The variant 100 is refused with a box,
        // which is what this branch is after.
        variantDialog->BitBtn_OKClick();
        // The language list's box.
        auto *language = hstest::menu()->findChild<QComboBox *>(QStringLiteral("ComboBox_Language"));
        // English is the language of this run, so moving up to Russian brings the announcement and
        // moving down again brings none. The list is left as it was found.
        QTest::keyClick(language, Qt::Key_Up);
        QTest::keyClick(language, Qt::Key_Down);
        QCOMPARE(language->currentText(), QStringLiteral("English"));
        // Three boxes come from stand 1, six from stand 2, two from part one of stand 3, two from
        // part two (its prompt and the refused amplitude), one from the variant and one from the
        // language list: 3 + 6 + 2 + 2 + 1 + 1 = 15.
        QCOMPARE(m_boxes->count(), 15);
    }
    // The checks and the calculation are known to bring up a box. If one of them shows none, the
    // mode was never reached, and the search below would pass without having seen its texts.
    QVERIFY(m_boxes->count() > 0 || mode.contains(QLatin1String("built"))
        || mode.contains(QLatin1String("demonstration")) || mode == u"opening");

    RussianFinder finder;
    for (const QString &box : m_boxes->texts())
        finder.text(QStringLiteral("box"), box);
    QList<QWidget *> windows { hstest::splash(), hstest::menu(), window1(), window2(), window3() };
    if (variantDialog)
        windows << variantDialog.get();
    for (QWidget *window : std::as_const(windows))
        finder.window(window);
    // The three reports are made in each mode, also for stands the mode did not touch, so a report
    // from an untouched stand is searched too.
    for (tk::StandWindow *stand : { static_cast<tk::StandWindow *>(window1()),
             static_cast<tk::StandWindow *>(window2()), static_cast<tk::StandWindow *>(window3()) })
        finder.report(stand);
    QVERIFY2(finder.found().isEmpty(), qPrintable(finder.found().join(u'\n')));
    if (help)
        help->close();
    // cleanup() closes the stands and not the menu, so the menu is hidden here before the next
    // row.
    hstest::menu()->hide();
}

// Creates the QApplication before the test object runs, which the widgets built in initTestCase()
// need.
QTEST_MAIN(tst_English)
#include "tst_english.moc"
