// The help: its pages in both languages, the numbers of the worked examples
// against the program's own functions, the section each window opens, the
// window's find, zoom and history, and its use beside a modal stand and a
// message box. On an X server (the x11 run) the keys and clicks come from
// xdotool through the X server, as a user's do.

#include "app/commandline.h"
#include "app/language.h"
#include "app/projector.h"
#include "app/variantdialog.h"
#include "signal/numbertext.h"
#include "stands/stend1/model1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "stands/stend3/calc2.h"
#include "stands/stend3/part1model.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "toolkit/features/help.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/look.h"
#include "toolkit/teaching/labwork.h"
#include "toolkit/widgets/surface.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using hstest::menu;
using hstest::splash;

namespace {

QString pageText(const QString &language, const QString &page)
{
    QFile file(QStringLiteral(":/help/%1/%2.html").arg(language, page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The marked numbers of a page: (check, text shown), in page order.
QList<std::pair<QString, QString>> markedNumbers(const QString &html)
{
    static const QRegularExpression mark(QStringLiteral("<span class=\"num\" data-check=\"([^\"]*)\">([^<]*)</span>"));
    QList<std::pair<QString, QString>> result;
    for (auto it = mark.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result.append({ m.captured(1), m.captured(2) });
    }
    return result;
}

QStringList anchorsOf(const QString &html)
{
    static const QRegularExpression id(QStringLiteral("<h[12] id=\"([^\"]+)\""));
    QStringList result;
    for (auto it = id.globalMatch(html); it.hasNext();)
        result << it.next().captured(1);
    return result;
}

// A section of a page: from its heading to the next one.
QString sectionOf(const QString &html, const QString &anchor)
{
    const qsizetype start = html.indexOf(QStringLiteral("<h2 id=\"%1\"").arg(anchor));
    if (start < 0)
        return {};
    const qsizetype end = html.indexOf(QStringLiteral("<h2"), start + 1);
    return html.mid(start, end < 0 ? -1 : end - start);
}

// The texts of the elements <span class="kind">…</span> of some HTML, in
// order, as a reader sees them.
QStringList spansOf(const QString &html, const QString &kind)
{
    const QRegularExpression span(QStringLiteral("<span class=\"%1\">(.*?)</span>").arg(kind));
    QStringList result;
    for (auto it = span.globalMatch(html); it.hasNext();)
        result << QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
    return result;
}

// A key as the help writes it ("Ctrl+−", "Alt+←", "Пробел") as Qt names it.
QKeySequence keyOfHelp(QString text)
{
    text.replace(QChar(0x2212), u'-');
    text.replace(QChar(0x2190), QStringLiteral("Left"));
    text.replace(QChar(0x2192), QStringLiteral("Right"));
    text.replace(QStringLiteral("Пробел"), QStringLiteral("Space"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

// A menu's commands as a reader meets them: a submenu's title, then its own.
QStringList commandsOf(const QMenu *menu)
{
    QStringList commands;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        commands << QString(action->text()).remove(u'&');
        if (action->menu())
            commands << commandsOf(action->menu());
    }
    return commands;
}

// What the program writes for a check: "name(arg;arg)", the arguments in C
// notation. An empty result names an unknown check.
QString programText(const QString &check)
{
    static const QRegularExpression call(QStringLiteral("^(\\w+)\\(([^)]*)\\)$"));
    const QRegularExpressionMatch m = call.match(check);
    if (!m.hasMatch())
        return {};
    const QString name = m.captured(1);
    const QStringList args = m.captured(2).isEmpty() ? QStringList() : m.captured(2).split(u';');
    auto number = [&](int i) { return args.value(i).toDouble(); };
    // A number as the student types it, in the language's own notation.
    auto typed = [&](int i) { return sig::NumberToText(number(i)); };
    auto result2 = [](const QString &kind) -> std::optional<stend3::Result2> {
        if (kind == QLatin1String("Um"))
            return stend3::Result2::Um;
        if (kind == QLatin1String("Fi"))
            return stend3::Result2::Fi;
        if (kind == QLatin1String("UmCos"))
            return stend3::Result2::UmCos;
        if (kind == QLatin1String("UmSin"))
            return stend3::Result2::UmSin;
        return std::nullopt;
    };

    // Stand 1's check as the model starts it from its draws: F = 1..999 Hz,
    // φ = 0..360°, whole numbers; an example the check cannot draw fails.
    const auto checkOf1 = [](double F, double fi) -> std::optional<stend1::Model1> {
        if (F != std::floor(F) || F < 1 || F > 999 || fi != std::floor(fi) || fi < 0 || fi > 360)
            return std::nullopt;
        stend1::Model1 m;
        m.startCheck(0, int(F) - 1, int(fi));
        return m;
    };
    if (name == QLatin1String("T1") && args.size() == 1) {
        const auto m = checkOf1(number(0), 0);
        return m ? m->periodText() : QStringLiteral("(not a check of stand 1)");
    }
    if (name == QLatin1String("dT1") && args.size() == 2) {
        const auto m = checkOf1(number(0), number(1));
        return m ? m->shiftText() : QStringLiteral("(not a check of stand 1)");
    }
    if (name == QLatin1String("T2") && args.size() == 1)
        return sig::PeriodText(number(0));
    if (name == QLatin1String("dT2") && args.size() == 2)
        return sig::ShiftText(number(0), number(1));
    if (name == QLatin1String("T3") && args.isEmpty())
        return stend3::PeriodText3();
    if (name == QLatin1String("dT3") && args.size() == 1)
        return stend3::ShiftText3(number(0));
    // What the program knows of itself: the variants, the largest window,
    // the projector's factor for a screen.
    if (name == QLatin1String("firstVariant") && args.isEmpty())
        return QString::number(tk::LabWork::kFirstVariant);
    if (name == QLatin1String("lastVariant") && args.isEmpty())
        return QString::number(tk::LabWork::kLastVariant);
    if (name == QLatin1String("largestWidth") && args.isEmpty())
        return QString::number(app::kLargestWindow.width());
    if (name == QLatin1String("largestHeight") && args.isEmpty())
        return QString::number(app::kLargestWindow.height());
    if (name == QLatin1String("factor") && args.size() == 2)
        return sig::NumberToText(app::projectorFactor(QRect(0, 0, args[0].toInt(), args[1].toInt())));
    // The student's own arithmetic, written as the program writes numbers.
    if (name == QLatin1String("F") && args.size() == 1)
        return sig::NumberToText(1.0L / number(0));
    if (name == QLatin1String("phi") && args.size() == 2)
        return sig::NumberToText(360.0L * number(0) / number(1));
    // Part two: what the result fields show.
    if ((name == QLatin1String("dir1") || name == QLatin1String("dir2")) && args.size() == 3) {
        const std::optional<stend3::Result2> kind = result2(args[0]);
        if (!kind)
            return {};
        const stend3::Reading2 r = name == QLatin1String("dir1") ? stend3::ReadDirection1(typed(1), typed(2))
                                                                 : stend3::ReadDirection2(typed(1), typed(2));
        if (!r.message.isEmpty())
            return QStringLiteral("(rejected: %1)").arg(r.message);
        return stend3::ResultText2(*kind, r.Um, r.fi);
    }
    // Part two: the timer states one press of the step button runs, as
    // "first–last", walked through the table of states.
    if (name == QLatin1String("states") && args.size() == 2) {
        const int direction = args[0].toInt();
        const int press = args[1].toInt();
        const stend3::StepRow2 row = stend3::StepRowOf2(std::uint32_t(direction == 1 ? press : 6 + press));
        if (!row.valid)
            return {};
        std::uint32_t last = row.firstState;
        for (int guard = 0; guard < 100; ++guard) {
            const stend3::State2 *state = stend3::FindState2(last);
            if (!state)
                return {};
            const stend3::Successor2 next = stend3::SuccessorOf2(*state, false,
                (direction == 1 ? stend3::CalcMode2::FromExponential : stend3::CalcMode2::FromAlgebraic));
            if (next.action != stend3::Action2::Continue)
                break;
            last = next.next;
        }
        return last == row.firstState ? QString::number(last) : QStringLiteral("%1–%2").arg(row.firstState).arg(last);
    }
    return {};
}

// The language's translation, installed for the scope.
// The help of the program's windows made for the case.
tk::Help &theHelp()
{
    return hstest::AppWindows::current()->program().help();
}

class LanguageScope {
public:
    explicit LanguageScope(const QString &language)
    {
        if (language == QLatin1String("en")) {
            m_translations = std::make_unique<app::Translations>(app::Language::English);
            m_translations->installOwn(*qApp);
        }
    }

private:
    std::unique_ptr<app::Translations> m_translations;
};

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The help window's own tests run on the X server (tst_help_x11): the
// offscreen plugin warns about the window's layout and raise(), and the
// sanitized runs treat every warning as fatal.
#define requireX11()                                                                                                   \
    do {                                                                                                               \
        if (!onX11())                                                                                                  \
            QSKIP("the help window is tested on an X server (tst_help_x11)");                                          \
    } while (false)

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString windowId(const QWidget *w)
{
    return QString::number(w->winId());
}

// F1 as the window system delivers it to the window holding w. On X the key
// goes through the server to the window that has the X focus.
void pressF1(QWidget *w)
{
    if (onX11()) {
        QVERIFY(xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId(w->window()) }));
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("F1") }));
    } else {
        if (w != w->window())
            w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w->window()->windowHandle(), Qt::Key_F1);
    }
}

// A left click at a point of a widget, through its window.
void clickThroughWindow(QWidget *w, QPoint at)
{
    const QPoint inWindow = w->mapTo(w->window(), at);
    if (onX11()) {
        // No window manager raises a window here: the help may lie over it.
        QVERIFY(xdotool({ QStringLiteral("windowraise"), windowId(w->window()) }));
        QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), windowId(w->window()),
            QString::number(inWindow.x()), QString::number(inWindow.y()), QStringLiteral("click"),
            QStringLiteral("1") }));
    } else {
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, inWindow);
    }
}

// ASCII text typed into a window as the window system delivers it (so that
// a blocked window would not get it).
void typeThroughWindow(QWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

QTreeWidgetItem *contentsItem(tk::HelpWindow *help, const QUrl &url)
{
    for (QTreeWidgetItemIterator it(help->contents()); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toUrl() == url)
            return *it;
    }
    return nullptr;
}

// A test's table of the two languages.
void addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ru") << "ru";
    QTest::newRow("en") << "en";
}

template<typename T = QWidget> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

} // namespace

class tst_Help : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesComplete_data();
    void pagesComplete();
    void workedExamples_data();
    void workedExamples();
    void bothLanguagesMarkTheSameNumbers();

    void plotMenuAsTheHelpLists_data();
    void plotMenuAsTheHelpLists();
    void keyboardTableNamesEveryShortcut_data();
    void keyboardTableNamesEveryShortcut();
    void commandLineOptionsHaveHelp_data();
    void commandLineOptionsHaveHelp();
    void helpPlace_data();
    void helpPlace();

    void topicOfEachWindow_data();
    void topicOfEachWindow();
    void f1OpensTheOneWindowAtTheSection_data();
    void f1OpensTheOneWindowAtTheSection();
    void helpWorksBesideModalStand_data();
    void helpWorksBesideModalStand();
    void helpOpenedBeforeTheStandStaysUsable();
    void f1OverBoxKeepsItsAnswer();
    void f1DuringDemonstrationChangesNothing();
    void findZoomAndHistory();
    void menuAndPlotOfferHelp();
    void screenReadersReadTheHelp();
    void helpOpensBesideTheStand();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
};

void tst_Help::init()
{
    m_windows = std::make_unique<hstest::AppWindows>();
}

void tst_Help::cleanup()
{
    m_windows.reset();
}

void tst_Help::pagesComplete_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const char *language : { "ru", "en" }) {
        for (const QString &page : tk::helpPages())
            QTest::addRow("%s %s", language, qPrintable(page)) << QString::fromLatin1(language) << page;
    }
}

// Every page is there, names every anchor a window opens, and every picture
// it shows is in the resources with a text for screen readers.
void tst_Help::pagesComplete()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    const QString html = pageText(language, page);
    QVERIFY2(html.size() > 1000, qPrintable(page));
    QCOMPARE(html.count(QStringLiteral("<h1")), 1);

    LanguageScope scope(language);
    QCOMPARE(tk::helpFolder(), QStringLiteral(":/help/") + language);
    const QStringList anchors = anchorsOf(html);
    for (const tk::HelpTopic topic : { tk::HelpTopic::Program, tk::HelpTopic::Splash, tk::HelpTopic::Menu,
             tk::HelpTopic::LabWork, tk::HelpTopic::Stand1, tk::HelpTopic::Stand2, tk::HelpTopic::Stand3,
             tk::HelpTopic::Stand3Part1, tk::HelpTopic::Stand3Part2 }) {
        const QUrl url = tk::helpUrl(topic);
        QCOMPARE(url.scheme(), QStringLiteral("qrc"));
        QVERIFY2(QFile::exists(u':' + url.path()), qPrintable(url.toString()));
        if (url.path().endsWith(u'/' + page + QStringLiteral(".html")) && url.hasFragment())
            QVERIFY2(anchors.contains(url.fragment()), qPrintable(url.toString()));
    }

    static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\"( alt=\"([^\"]*)\")?"));
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QUrl source
            = QUrl(QStringLiteral("qrc:/help/%1/%2.html").arg(language, page)).resolved(QUrl(m.captured(1)));
        QVERIFY2(QFile::exists(u':' + source.path()), qPrintable(source.toString()));
        QVERIFY2(m.captured(3).size() > 40, qPrintable(m.captured(1) + QStringLiteral(" has no text alternative")));
    }
    // Links between the pages lead somewhere.
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"#]+)(#([^\"]+))?\""));
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString target = pageText(language, m.captured(1).chopped(5));
        QVERIFY2(!target.isEmpty(), qPrintable(m.captured(1)));
        if (!m.captured(3).isEmpty())
            QVERIFY2(anchorsOf(target).contains(m.captured(3)), qPrintable(m.captured(0)));
    }
}

void tst_Help::workedExamples_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("shown");
    for (const char *language : { "ru", "en" }) {
        for (const QString &page : tk::helpPages()) {
            const auto numbers = markedNumbers(pageText(QString::fromLatin1(language), page));
            for (qsizetype i = 0; i < numbers.size(); ++i)
                QTest::addRow("%s %s %lld %s", language, qPrintable(page), static_cast<long long>(i),
                    qPrintable(numbers[i].first))
                    << QString::fromLatin1(language) << numbers[i].first << numbers[i].second;
        }
    }
}

// Each marked number is what the program itself writes.
void tst_Help::workedExamples()
{
    QFETCH(QString, language);
    QFETCH(QString, check);
    QFETCH(QString, shown);
    LanguageScope scope(language);
    const QString expected = programText(check);
    QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("unknown check ") + check));
    QCOMPARE(shown, expected);
}

// The examples of both languages are the same examples, and each page has
// its worked example.
void tst_Help::bothLanguagesMarkTheSameNumbers()
{
    for (const QString &page : tk::helpPages()) {
        QStringList ru, en;
        for (const auto &[check, shown] : markedNumbers(pageText(QStringLiteral("ru"), page)))
            ru << check;
        for (const auto &[check, shown] : markedNumbers(pageText(QStringLiteral("en"), page)))
            en << check;
        QCOMPARE(en, ru);
        QCOMPARE(anchorsOf(pageText(QStringLiteral("en"), page)), anchorsOf(pageText(QStringLiteral("ru"), page)));
        if (page != QLatin1String("program"))
            QVERIFY2(ru.size() >= 4, qPrintable(page));
        // Nothing left untranslated: no Russian word in the English page
        // but the name of the language list's item.
        static const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]+"));
        QString english = pageText(QStringLiteral("en"), page);
        english.remove(QStringLiteral("Русский"));
        const QRegularExpressionMatch left = russian.match(english);
        QVERIFY2(!left.hasMatch(), qPrintable(page + QStringLiteral(": ") + left.captured()));
    }
}

void tst_Help::plotMenuAsTheHelpLists_data()
{
    addLanguages();
}

// The help's list of a plot's menu is the menu of every plot of every
// stand, command for command.
void tst_Help::plotMenuAsTheHelpLists()
{
    QFETCH(QString, language);
    m_windows.reset();
    LanguageScope scope(language);
    m_windows = std::make_unique<hstest::AppWindows>(hstest::AppWindows::Stands::Created,
        language == QLatin1String("en") ? app::Language::English : app::Language::Russian);
    const QStringList listed = spansOf(
        sectionOf(pageText(language, QStringLiteral("program")), QStringLiteral("plots")), QStringLiteral("cmd"));
    QVERIFY(listed.size() >= 6);
    int plots = 0;
    for (QWidget *stand : { static_cast<QWidget *>(menu()->stand1()), static_cast<QWidget *>(menu()->stand2()),
             static_cast<QWidget *>(menu()->stand3()) }) {
        for (tk::SurfaceWidget *surface : stand->findChildren<tk::SurfaceWidget *>()) {
            // A plot has scales to measure (stand 2's colour key has none).
            if (!surface->overlay())
                continue;
            ++plots;
            QVERIFY2(commandsOf(surface->prepareContextMenu()) == listed,
                qPrintable(stand->objectName() + u' ' + surface->objectName() + QStringLiteral(": ")
                    + commandsOf(surface->prepareContextMenu()).join(QStringLiteral(" | "))));
        }
    }
    QVERIFY(plots >= 3);
}

void tst_Help::keyboardTableNamesEveryShortcut_data()
{
    addLanguages();
}

// Every key a window of the program takes as a shortcut is in the help's
// keyboard section: the windows' shortcuts, the buttons' and the menus'
// (a button's Alt+letter of its text aside), the help window's own; and
// where a field is reached by Alt with a letter, the section says so.
void tst_Help::keyboardTableNamesEveryShortcut()
{
    QFETCH(QString, language);
    m_windows.reset();
    LanguageScope scope(language);
    m_windows = std::make_unique<hstest::AppWindows>(hstest::AppWindows::Stands::Created,
        language == QLatin1String("en") ? app::Language::English : app::Language::Russian);
    TForm_variant variantDialog(hstest::services(), menu());
    tk::HelpWindow help;
    QList<QWidget *> windows
        = { splash(), menu(), menu()->stand1(), menu()->stand2(), menu()->stand3(), &variantDialog, &help };
    for (QWidget *window : windows) {
        for (tk::SurfaceWidget *surface : window->findChildren<tk::SurfaceWidget *>())
            surface->prepareContextMenu();
    }

    const QStringList keys = spansOf(
        sectionOf(pageText(language, QStringLiteral("program")), QStringLiteral("keyboard")), QStringLiteral("key"));
    QList<QKeySequence> named;
    for (const QString &key : keys)
        named << keyOfHelp(key);
    auto check = [&](const QKeySequence &key, QObject *owner) {
        if (key.isEmpty())
            return;
        QVERIFY2(named.contains(key),
            qPrintable(QStringLiteral("%1 (%2 in %3) is not in the help's keyboard section")
                           .arg(key.toString(QKeySequence::NativeText), owner->objectName(),
                               owner->parent() ? owner->parent()->objectName() : QString())));
    };
    int shortcuts = 0;
    bool fieldsByLetter = false;
    for (QWidget *window : windows) {
        for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
            for (const QKeySequence &key : shortcut->keys()) {
                check(key, shortcut);
                ++shortcuts;
            }
        }
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->shortcut() != QKeySequence::mnemonic(button->text())) {
                check(button->shortcut(), button);
                ++shortcuts;
            }
        }
        for (QAction *action : window->findChildren<QAction *>()) {
            for (const QKeySequence &key : action->shortcuts()) {
                check(key, action);
                ++shortcuts;
            }
        }
        for (QLabel *label : window->findChildren<QLabel *>())
            fieldsByLetter = fieldsByLetter || (label->buddy() && !QKeySequence::mnemonic(label->text()).isEmpty());
    }
    QVERIFY(shortcuts >= 10);
    QVERIFY(fieldsByLetter);
    QVERIFY2(keys.contains(QStringLiteral("Alt")), "Alt with a field's letter");
}

void tst_Help::commandLineOptionsHaveHelp_data()
{
    addLanguages();
}

// Every option that --help prints has its line in the help's section on
// the command line.
void tst_Help::commandLineOptionsHaveHelp()
{
    QFETCH(QString, language);
    LanguageScope scope(language);
    const QString usage = app::usageText();
    QStringList given;
    for (const QString &key :
        spansOf(sectionOf(pageText(language, QStringLiteral("program")), QStringLiteral("commandline")),
            QStringLiteral("key")))
        given << key.section(u' ', 0, 0);
    static const QRegularExpression optionLine(
        QStringLiteral("^  (-[^ ,]+(?:, -[^ ,]+)*)"), QRegularExpression::MultilineOption);
    int options = 0;
    for (auto it = optionLine.globalMatch(usage); it.hasNext();) {
        for (const QString &name : it.next().captured(1).split(QStringLiteral(", "))) {
            QVERIFY2(given.contains(name), qPrintable(name + QStringLiteral(" has no line in the help")));
            ++options;
        }
    }
    QVERIFY2(options >= 11, qPrintable(usage));
}

void tst_Help::helpPlace_data()
{
    QTest::addColumn<QRect>("available"); // the screen's free area
    QTest::addColumn<QRect>("explained"); // the frame of the window explained
    QTest::addColumn<QRect>("place"); // the help's frame

    // The help's frame: 1000 x 680 with the usual frame of 16 x 40.
    // Stand 2's frame is 853 x 752, stand 1's 645 x 672, the menu's 373 x 284,
    // each centred as the program opens them.
    QTest::newRow("1920 x 1080, stand 2: beside it, as wide as the room")
        << QRect(0, 0, 1920, 1080) << QRect(533, 164, 853, 752) << QRect(1386, 164, 534, 720);
    QTest::newRow("1920 x 1080, the menu: beside it, as low as the screen lets it")
        << QRect(0, 0, 1920, 1080) << QRect(773, 398, 373, 284) << QRect(1146, 360, 774, 720);
    QTest::newRow("3840 x 2160, stand 1: beside it, whole")
        << QRect(0, 0, 3840, 2160) << QRect(1597, 744, 645, 672) << QRect(2242, 744, 1016, 720);
    QTest::newRow("a stand moved to the right: on its left")
        << QRect(0, 0, 1920, 1080) << QRect(1275, 100, 645, 672) << QRect(259, 100, 1016, 720);
    QTest::newRow("a stand at the top: below it")
        << QRect(0, 0, 1280, 1024) << QRect(317, 0, 645, 200) << QRect(264, 200, 1016, 720);
    QTest::newRow("below a panel") << QRect(0, 32, 1920, 1048) << QRect(637, 220, 645, 672)
                                   << QRect(1282, 220, 638, 720);
    QTest::newRow("the second screen") << QRect(1920, 0, 1920, 1080) << QRect(2453, 164, 853, 752)
                                       << QRect(3306, 164, 534, 720);
    // No room beside: the least of the stand covered, at the screen's edge.
    QTest::newRow("1280 x 1024, stand 2: the narrowest help, at the right edge")
        << QRect(0, 0, 1280, 1024) << QRect(213, 136, 853, 752) << QRect(880, 136, 400, 720);
    QTest::newRow("a screen smaller than the help")
        << QRect(0, 0, 1024, 600) << QRect(85, 0, 853, 752) << QRect(624, 0, 400, 600);
    // The projector's factor 1.45 on 1920 x 1080: the desktop's pixels are
    // scaled ones, and so is the frame (11 x 27).
    QTest::newRow("projector, 1920 x 1080")
        << QRect(0, 0, 1324, 745) << QRect(238, 3, 848, 739) << QRect(924, 3, 400, 707);
}

void tst_Help::helpPlace()
{
    QFETCH(QRect, available);
    QFETCH(QRect, explained);
    QFETCH(QRect, place);
    const QSize frame = available.width() == 1324 ? QSize(11, 27) : tk::kFrameAllowance;
    const QRect got = tk::helpPlace(available, explained, QSize(1000, 680) + frame);
    QCOMPARE(got, place);
    QVERIFY(available.contains(got));
    QVERIFY(got.width() >= std::min(tk::kSmallestHelp.width(), available.width()));
    // The window's layout allows the narrowest and lowest help.
    const tk::HelpWindow help;
    QVERIFY(help.minimumSizeHint().width() <= tk::kSmallestHelp.width() - tk::kFrameAllowance.width());
    QVERIFY(help.minimumSizeHint().height() <= tk::kSmallestHelp.height() - tk::kFrameAllowance.height());
}

void tst_Help::topicOfEachWindow_data()
{
    QTest::addColumn<QString>("window");
    // A control of stand 3 to focus, and what runs in stand 3.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("run");
    QTest::addColumn<tk::HelpTopic>("topic");

    QTest::newRow("splash") << "Form2"
                            << ""
                            << "" << tk::HelpTopic::Splash;
    QTest::newRow("menu") << "Form1"
                          << ""
                          << "" << tk::HelpTopic::Menu;
    QTest::newRow("stand 1") << "Form_stend1"
                             << ""
                             << "" << tk::HelpTopic::Stand1;
    QTest::newRow("stand 2") << "Form_stend2"
                             << ""
                             << "" << tk::HelpTopic::Stand2;
    QTest::newRow("stand 3, nothing in use") << "Form_stend3"
                                             << "BitBtn_Exit"
                                             << "" << tk::HelpTopic::Stand3;
    QTest::newRow("stand 3, part one's field") << "Form_stend3"
                                               << "Edit1_fi2_L"
                                               << "" << tk::HelpTopic::Stand3Part1;
    QTest::newRow("stand 3, part two's field") << "Form_stend3"
                                               << "Edit2_4Um"
                                               << "" << tk::HelpTopic::Stand3Part2;
    QTest::newRow("stand 3, part two's step button") << "Form_stend3"
                                                     << "BitBtn2_Next"
                                                     << "" << tk::HelpTopic::Stand3Part2;
    QTest::newRow("stand 3, part one's check") << "Form_stend3"
                                               << "BitBtn_Exit"
                                               << "part one's check" << tk::HelpTopic::Stand3Part1;
    QTest::newRow("stand 3, part two's check") << "Form_stend3"
                                               << "Edit3_Uma"
                                               << "part two's check" << tk::HelpTopic::Stand3Part2;
    QTest::newRow("stand 3, part one's demonstration, focus in part two")
        << "Form_stend3"
        << "Edit2_4Um"
        << "part one's demonstration" << tk::HelpTopic::Stand3Part1;
    QTest::newRow("stand 3, part two's demonstration") << "Form_stend3"
                                                       << "BitBtn_Exit"
                                                       << "part two's demonstration" << tk::HelpTopic::Stand3Part2;
}

// The section is read off the window (and stand 3's part in use), from any
// widget of it and from a box or menu over it.
void tst_Help::topicOfEachWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QString, run);
    QFETCH(tk::HelpTopic, topic);

    QWidget *w = nullptr;
    for (QWidget *candidate :
        { static_cast<QWidget *>(splash()), static_cast<QWidget *>(menu()), static_cast<QWidget *>(menu()->stand1()),
            static_cast<QWidget *>(menu()->stand2()), static_cast<QWidget *>(menu()->stand3()) }) {
        if (candidate->objectName() == window)
            w = candidate;
    }
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    TForm_stend3 *stand3 = menu()->stand3();
    if (run == QLatin1String("part one's check"))
        stand3->partOne().showCheck();
    else if (run == QLatin1String("part two's check"))
        stand3->partTwo().showCheck();
    else if (run == QLatin1String("part one's demonstration"))
        QVERIFY(!stand3->partOne().startDemonstration(
            { QStringLiteral("5"), QStringLiteral("30"), QStringLiteral("5"), QStringLiteral("60") }));
    else if (run == QLatin1String("part two's demonstration"))
        stand3->partTwo().startDemonstration();
    if (!run.isEmpty())
        stand3->applyState();
    if (!focus.isEmpty()) {
        QWidget *f = child(w, qPrintable(focus));
        QVERIFY(f);
        f->setEnabled(true);
        f->setFocus(Qt::OtherFocusReason);
        QCOMPARE(w->focusWidget(), f);
    }
    QCOMPARE(tk::helpTopicFor(w), topic);
    for (QWidget *inside : w->findChildren<QWidget *>())
        QCOMPARE(tk::helpTopicFor(inside), topic);
    // A box over the window counts as the window, and the help stands
    // beside the window, not the box.
    QMessageBox box(w);
    QCOMPARE(tk::helpTopicFor(&box), topic);
    QCOMPARE(tk::explainedWindow(&box), w);
    QCOMPARE(tk::helpTopicFor(nullptr), tk::HelpTopic::Program);
    w->hide();
    // The menu's dialog of the lab work has its own section.
    TForm_variant dialog(hstest::services(), menu());
    QCOMPARE(tk::helpTopicFor(&dialog), tk::HelpTopic::LabWork);
    QCOMPARE(tk::explainedWindow(&dialog), &dialog);
}

void tst_Help::f1OpensTheOneWindowAtTheSection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word"); // on the splash window's section
    QTest::newRow("ru") << "ru"
                        << "далее";
    QTest::newRow("en") << "en"
                        << "Next";
}

void tst_Help::f1OpensTheOneWindowAtTheSection()
{
    requireX11();
    QFETCH(QString, language);
    QFETCH(QString, word);
    m_windows.reset();
    LanguageScope scope(language);
    m_windows = std::make_unique<hstest::AppWindows>(hstest::AppWindows::Stands::Created,
        language == QLatin1String("en") ? app::Language::English : app::Language::Russian);
    splash()->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash()));
    QVERIFY(!theHelp().window());
    pressF1(splash());
    QTRY_VERIFY(theHelp().window() && theHelp().window()->isVisible());
    tk::HelpWindow *help = theHelp().window();
    QCOMPARE(help->browser()->source(), tk::helpUrl(tk::HelpTopic::Splash));
    QVERIFY(help->browser()->source().path().startsWith(QStringLiteral("/help/") + language + u'/'));
    QVERIFY(help->browser()->toPlainText().contains(word));

    // Again from the menu: the same window, at the menu's section.
    splash()->hide();
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    const QRect placed(QPoint(40, 30), QSize(700, 500));
    help->setGeometry(placed);
    pressF1(menu());
    QTRY_COMPARE(help->browser()->source(), tk::helpUrl(tk::HelpTopic::Menu));
    int helpWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<tk::HelpWindow *>(w) ? 1 : 0;
    QCOMPARE(helpWindows, 1);
    QCOMPARE(theHelp().window(), help);

    // Closed and opened again: where it was, as large as it was.
    help->close();
    QVERIFY(!help->isVisible());
    pressF1(menu());
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->geometry(), placed);

    // F1 in the help itself stays where it is.
    help->browser()->setSource(tk::helpUrl(tk::HelpTopic::Stand2));
    pressF1(help->browser());
    QTest::qWait(50);
    QCOMPARE(help->browser()->source(), tk::helpUrl(tk::HelpTopic::Stand2));
    QVERIFY(help->isVisible());
    menu()->hide();
    help->close();
}

void tst_Help::helpWorksBesideModalStand_data()
{
    QTest::addColumn<int>("stand");
    QTest::addColumn<QString>("language");
    // A control clicked before F1, if any.
    QTest::addColumn<QString>("control");
    QTest::addColumn<tk::HelpTopic>("topic");
    for (const char *language : { "ru", "en" }) {
        QTest::addRow("stand 1, %s", language) << 1 << language << "" << tk::HelpTopic::Stand1;
        QTest::addRow("stand 2, %s", language) << 2 << language << "" << tk::HelpTopic::Stand2;
        // Stand 3 opens with the keyboard in part one's first field.
        QTest::addRow("stand 3, %s", language) << 3 << language << "" << tk::HelpTopic::Stand3Part1;
        QTest::addRow("stand 3, part two, %s", language) << 3 << language << "Edit2_4Um" << tk::HelpTopic::Stand3Part2;
    }
}

// A stand opened from the menu blocks every other window; the help takes
// clicks and keys beside it all the same, and the stand goes on taking them.
void tst_Help::helpWorksBesideModalStand()
{
    requireX11();
    QFETCH(int, stand);
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(tk::HelpTopic, topic);
    // The windows in the language of the run.
    m_windows.reset();
    LanguageScope scope(language);
    m_windows = std::make_unique<hstest::AppWindows>(hstest::AppWindows::Stands::Created,
        language == QLatin1String("en") ? app::Language::English : app::Language::Russian);

    QWidget *const stands[] = { menu()->stand1(), menu()->stand2(), menu()->stand3() };
    QWidget *window = stands[stand - 1];
    const char *const buttons[] = { "BitBtn_stend1", "BitBtn_stend2", "BitBtn_stend3" };
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));

    // The stand opens modal over the whole program; the click returns at once.
    QTest::mouseClick(child<QPushButton>(menu(), buttons[stand - 1]), Qt::LeftButton);
    QCOMPARE(QApplication::activeModalWidget(), window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!control.isEmpty()) {
        QWidget *c = child(window, qPrintable(control));
        QVERIFY(c);
        clickThroughWindow(c, c->rect().center());
        QTRY_COMPARE(window->focusWidget(), c);
    }
    pressF1(window);
    QTRY_VERIFY(
        theHelp().window() && theHelp().window()->windowHandle() && theHelp().window()->windowHandle()->isExposed());
    tk::HelpWindow *help = theHelp().window();
    QCOMPARE(help->browser()->source(), tk::helpUrl(topic));
    QVERIFY(help->browser()->source().path().startsWith(QStringLiteral("/help/") + language + u'/'));
    // A click on another section in the contents.
    QTreeWidgetItem *item = contentsItem(help, tk::helpUrl(tk::HelpTopic::Program));
    QVERIFY(item);
    help->contents()->scrollToItem(item);
    const QRect cell = help->contents()->visualItemRect(item);
    clickThroughWindow(help->contents()->viewport(), cell.center());
    QTRY_COMPARE(help->browser()->source(), tk::helpUrl(tk::HelpTopic::Program));
    // Keys: Ctrl+F and a word to find.
    if (onX11()) {
        QVERIFY(xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId(help) }));
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+f") }));
        QTRY_VERIFY(help->findField()->hasFocus());
        QVERIFY(xdotool({ QStringLiteral("type"), QStringLiteral("F1") }));
        QTRY_COMPARE(help->findField()->text(), QStringLiteral("F1"));
    } else {
        QTest::keyClick(help->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(help->findField()->hasFocus());
        typeThroughWindow(help->windowHandle(), "F1");
        QCOMPARE(help->findField()->text(), QStringLiteral("F1"));
    }
    QCOMPARE(help->browser()->textCursor().selectedText(), QStringLiteral("F1"));
    QCOMPARE(QApplication::activeModalWidget(), window);
    // The stand takes input as before: its exit button closes it.
    QPushButton *exit = child<QPushButton>(window, stand == 3 ? "BitBtn_Exit" : "BitBtn_exit");
    QVERIFY(exit);
    clickThroughWindow(exit, exit->rect().center());
    QTRY_VERIFY(!window->isVisible());
    // The help outlives the stand and still takes input.
    QVERIFY(help->isVisible());
    help->browser()->setSource(tk::helpUrl(tk::HelpTopic::Stand2));
    clickThroughWindow(help->findChild<QWidget *>(QStringLiteral("HelpBack")), QPoint(5, 5));
    QTRY_COMPARE(help->browser()->source(), tk::helpUrl(tk::HelpTopic::Program));
    help->close();
    menu()->hide();
}

// The help open beside the menu when a stand opens from the menu: the
// stand's modality would block it, so it joins the stand.
void tst_Help::helpOpenedBeforeTheStandStaysUsable()
{
    requireX11();
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    pressF1(menu());
    QTRY_VERIFY(theHelp().window() && theHelp().window()->isVisible());
    tk::HelpWindow *help = theHelp().window();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->browser()->source(), tk::helpUrl(tk::HelpTopic::Menu));

    QTest::mouseClick(child<QPushButton>(menu(), "BitBtn_stend2"), Qt::LeftButton);
    QWidget *stand = menu()->stand2();
    QCOMPARE(QApplication::activeModalWidget(), stand);
    QVERIFY(QTest::qWaitForWindowExposed(stand));
    QTreeWidgetItem *item = contentsItem(help, tk::helpUrl(tk::HelpTopic::Stand3));
    QVERIFY(item);
    clickThroughWindow(help->contents()->viewport(), help->contents()->visualItemRect(item).center());
    QTRY_COMPARE(help->browser()->source(), tk::helpUrl(tk::HelpTopic::Stand3));
    stand->close();
    help->close();
    menu()->hide();
}

// F1 while a question box is open: the help opens and takes input, the box
// stays open and returns the answer the user gives it.
void tst_Help::f1OverBoxKeepsItsAnswer()
{
    requireX11();
    QWidget *stand = menu()->stand1();
    stand->show();
    QVERIFY(QTest::qWaitForWindowExposed(stand));
    bool boxStayed = false;
    bool helpTookKeys = false;
    QUrl opened;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(QTest::qWaitForWindowExposed(box));
        pressF1(box);
        QTRY_VERIFY(theHelp().window() && theHelp().window()->isVisible());
        opened = theHelp().window()->browser()->source();
        tk::HelpWindow *help = theHelp().window();
        // The X server gives the help window the keyboard a moment after it
        // shows, as a person sees it come up before typing; Ctrl+F is a
        // shortcut of the active window.
        QTRY_VERIFY(help->isActiveWindow());
        QTest::keyClick(help->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        typeThroughWindow(help->windowHandle(), "T");
        helpTookKeys = help->findField()->text() == QStringLiteral("T");
        boxStayed = QApplication::activeModalWidget() == box && box->isVisible();
        clickThroughWindow(box->button(QMessageBox::No), QPoint(4, 4));
    });
    // A box left open by a failed step above is closed, so the test ends.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
    watchdog.start(30000);
    const tk::Answer answer
        = hstest::services().showBox(tk::BoxKind::Question, stand, QStringLiteral("Вы довольны результатом?"));
    watchdog.stop();
    QCOMPARE(answer, tk::Answer::No);
    QVERIFY(boxStayed);
    QVERIFY(helpTookKeys);
    QCOMPARE(opened, tk::helpUrl(tk::HelpTopic::Stand1));
    stand->hide();
}

// F1 during stand 1's demonstration: the help opens, the demonstration goes
// on ticking and nothing of the stand changes.
void tst_Help::f1DuringDemonstrationChangesNothing()
{
    requireX11();
    QWidget *stand = menu()->stand1();
    stand->show();
    QVERIFY(QTest::qWaitForWindowExposed(stand));
    QTest::mouseClick(child<QPushButton>(stand, "BitBtn_demonstration"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(stand, "BitBtn_D_Go"), Qt::LeftButton);
    auto *amplitude = child<QLineEdit>(stand, "Edit_B_Um");
    QCOMPARE(amplitude->text(), QStringLiteral("1"));
    QList<QWidget *> controls = stand->findChildren<QWidget *>();
    QList<bool> enabled;
    for (QWidget *w : controls)
        enabled << w->isEnabled();

    pressF1(stand);
    QTRY_VERIFY(theHelp().window() && theHelp().window()->isVisible());
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->isEnabled(), enabled[i]);
    // The next tick comes as it would have.
    QTRY_COMPARE_WITH_TIMEOUT(amplitude->text(), QStringLiteral("2"), 3000);
    QTest::mouseClick(child<QPushButton>(stand, "BitBtn_D_exit"), Qt::LeftButton);
    stand->hide();
}

void tst_Help::findZoomAndHistory()
{
    requireX11();
    theHelp().show(tk::HelpTopic::Stand1);
    tk::HelpWindow *help = theHelp().window();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTextBrowser *text = help->browser();
    QCOMPARE(text->source(), tk::helpUrl(tk::HelpTopic::Stand1));

    // Find: the first match, the next, round the page, none.
    help->startFind();
    QVERIFY(help->findField()->isVisible());
    help->findField()->insert(QStringLiteral("ΔT")); // as typed: the search follows the typing
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("ΔT"));
    const int first = text->textCursor().selectionStart();
    QVERIFY(help->findNext());
    QVERIFY(text->textCursor().selectionStart() > first);
    QVERIFY(help->findNext(true));
    QCOMPARE(text->textCursor().selectionStart(), first);
    int rounds = 0;
    do {
        QVERIFY(help->findNext());
        ++rounds;
    } while (text->textCursor().selectionStart() != first && rounds < 100);
    QVERIFY(rounds > 2 && rounds < 100); // round the page to the first again
    help->findField()->setText(QStringLiteral("no such words anywhere"));
    QVERIFY(!help->findNext());
    QTest::keyClick(help->findField(), Qt::Key_Escape);
    QVERIFY(!help->findField()->isVisible());

    // Zoom by keys, within bounds.
    const int size = help->textSize();
    QTest::keyClick(help->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(help->textSize(), size + 1);
    QTest::keyClick(help->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(help->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(help->textSize(), size - 1);
    for (int i = 0; i < 50; ++i)
        help->zoom(1);
    QCOMPARE(help->textSize(), 32);
    help->zoom(-100);
    QCOMPARE(help->textSize(), 7);

    // A link, back and forward; the contents follow the page.
    text->setSource(tk::helpUrl(tk::HelpTopic::Stand3Part2));
    QCOMPARE(help->contents()->currentItem()->data(0, Qt::UserRole).toUrl(), tk::helpUrl(tk::HelpTopic::Stand3Part2));
    QTRY_VERIFY(text->verticalScrollBar()->value() > 0); // at the section, not the page's top
    QTest::keyClick(help->windowHandle(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(text->source(), tk::helpUrl(tk::HelpTopic::Stand1));
    QTest::keyClick(help->windowHandle(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(text->source(), tk::helpUrl(tk::HelpTopic::Stand3Part2));

    // Text can be selected and copied.
    text->selectAll();
    text->copy();
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Часть 2")));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

void tst_Help::menuAndPlotOfferHelp()
{
    requireX11();
    // The menu's button, at a place of its own.
    auto *button = child<QPushButton>(menu(), "BitBtn_help");
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(189, 208, 75, 25));
    for (QWidget *other : menu()->findChildren<QWidget *>()) {
        if (other != button && other->parentWidget() == menu() && other->isVisibleTo(menu()))
            QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
    }
    QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(theHelp().window() && theHelp().window()->isVisible());
    QCOMPARE(theHelp().window()->browser()->source(), tk::helpUrl(tk::HelpTopic::Menu));
    menu()->hide();

    // The plots' menu ends with it, and opens the stand's section.
    QWidget *stand = menu()->stand2();
    auto *surface = stand->findChild<tk::SurfaceWidget *>();
    QVERIFY(surface);
    const QList<QAction *> actions = surface->prepareContextMenu()->actions();
    QCOMPARE(actions.last()->objectName(), QStringLiteral("Help"));
    QVERIFY(actions[actions.size() - 2]->isSeparator());
    actions.last()->trigger();
    QCOMPARE(theHelp().window()->browser()->source(), tk::helpUrl(tk::HelpTopic::Stand2));
    // Prepared again, still last and still once.
    const QList<QAction *> again = surface->prepareContextMenu()->actions();
    QCOMPARE(again, actions);
}

void tst_Help::screenReadersReadTheHelp()
{
    requireX11();
    theHelp().show(tk::HelpTopic::Stand1);
    tk::HelpWindow *help = theHelp().window();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    for (QWidget *w : help->findChildren<QWidget *>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(help))
            QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                qPrintable(w->objectName()));
    }
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(help->browser());
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Текст справки"));
    QAccessibleTextInterface *reading = text->textInterface();
    QVERIFY(reading);
    const QString all = reading->text(0, reading->characterCount());
    QVERIFY(all.contains(QStringLiteral("Знакомство с гармоническими колебаниями")));
    QVERIFY(all.contains(QStringLiteral("Δ")));
    // The figure's text alternative is there for a reader.
    QVERIFY(pageText(QStringLiteral("ru"), QStringLiteral("stand1")).contains(QStringLiteral("alt=\"Рисунок:")));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(help->contents())->text(QAccessible::Name), QStringLiteral("Содержание"));
    help->close();
}

// F1 in a stand on a screen where the stand and the help fit side by side:
// the help opens beside it, covering none of it. Moved by the user, it
// opens where the user put it from then on.
void tst_Help::helpOpensBesideTheStand()
{
    requireX11();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.width() < 1920)
        QSKIP("needs a screen 1920 pixels wide (tst_help_x11_1080p)");
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    QWidget *stand = menu()->stand1();
    // The stand opens modal over the whole program; the click returns at once.
    QTest::mouseClick(child<QPushButton>(menu(), "BitBtn_stend1"), Qt::LeftButton);
    QCOMPARE(QApplication::activeModalWidget(), stand);
    QVERIFY(QTest::qWaitForWindowExposed(stand));
    pressF1(stand);
    QTRY_VERIFY(
        theHelp().window() && theHelp().window()->windowHandle() && theHelp().window()->windowHandle()->isExposed());
    tk::HelpWindow *help = theHelp().window();
    const QRect standFrame = stand->frameGeometry();
    const QRect helpFrame = help->frameGeometry();
    QVERIFY(!help->placedByUser());

    // The user drags it elsewhere (with no window manager here, xdotool
    // moves it as one would), closes it and asks again.
    QVERIFY(xdotool({ QStringLiteral("windowmove"), QStringLiteral("--sync"), windowId(help), QStringLiteral("60"),
        QStringLiteral("40") }));
    QTRY_COMPARE(help->pos(), QPoint(60, 40));
    QVERIFY(xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId(help) }));
    QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    QTRY_VERIFY(!help->isVisible());
    pressF1(stand);
    QTRY_VERIFY(help->isVisible() && help->windowHandle()->isExposed());
    const QRect reopened = help->frameGeometry();
    QVERIFY(help->placedByUser());
    stand->close();
    QTRY_VERIFY(!stand->isVisible());
    const auto shown = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(
        !helpFrame.intersects(standFrame), qPrintable(shown(helpFrame) + QStringLiteral(" over ") + shown(standFrame)));
    QVERIFY2(available.contains(helpFrame), qPrintable(shown(helpFrame)));
    QVERIFY(helpFrame.width() >= tk::kSmallestHelp.width() - tk::kFrameAllowance.width());
    // At the stand's right, level with its top.
    QCOMPARE(helpFrame.topLeft(), QPoint(standFrame.right() + 1, standFrame.top()));
    QCOMPARE(reopened.topLeft(), QPoint(60, 40));
    QCOMPARE(reopened.size(), helpFrame.size());
    theHelp().window()->close();
    menu()->hide();
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
