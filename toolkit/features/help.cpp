/*
 * Turns F1 in a widget into a help window at the section that explains the widget's window.
 * Windows register a topic source, an application-wide event filter walks up the parent widgets to
 * the nearest one, and its answer becomes a qrc URL for a help window created on first use. Within
 * that window the browser's source is the shared state: links, history and the contents list
 * change it, and its change signal brings the list's selection into step. Placement compares the
 * window with the rectangle last set here, to tell a user's move from its own.
 */
#include "toolkit/features/help.h"

#include "toolkit/features/services.h"
#include "toolkit/platform/look.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tk {

namespace {

// The texts of the help window, under one translation context.
struct HelpTexts {
    Q_DECLARE_TR_FUNCTIONS(tk::Help)
};

// The folder already begins with ":/", so putting "qrc" before it makes a full URL: page "stand1"
// with anchor "a" gives "qrc:/help/ru/stand1.html#a". Topics and contents entries both come
// through here, because showInContents matches them by plain equality.
QUrl pageUrl(const QString &page, const QString &anchor = QString())
{
    QUrl url(QStringLiteral("qrc") + helpFolder() + u'/' + page + QStringLiteral(".html"));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

// The pages' headings: <h1> opens a page, <h2 id="..."> a section of it.
struct Heading {
    int level = 1;
    QString anchor;
    QString title;
};

// Collects the headings in document order, which fillContents relies on to hang sections under the
// page heading before them.
std::vector<Heading> headingsOf(const QString &html)
{
    // The back reference \1 makes the closing tag match the opening level, and the dot matches
    // line breaks so that a heading may span lines. An id is captured only as the first attribute;
    // placed after another one, it leaves the anchor empty.
    static const QRegularExpression heading(QStringLiteral("<h([12])(?:\\s+id=\"([^\"]*)\")?[^>]*>(.*?)</h\\1>"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<Heading> result;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Parsing the inside as an HTML fragment drops nested tags and resolves entities, and
        // simplified() joins broken lines: <h2 id="a">The <b>plot</b></h2> becomes level 2, anchor
        // "a", title "The plot".
        result.push_back({ m.captured(1).toInt(), m.captured(2),
            QTextDocumentFragment::fromHtml(m.captured(3)).toPlainText().simplified() });
    }
    return result;
}

// A window's declared topic: a child of the window, so that it goes with it,
// found through a property as the services are.
constexpr char kTopicProperty[] = "tk_helpTopic";

// Holds a function rather than a topic, so the answer is worked out each time help is asked for.
// The window owns the object through the QObject parent.
class TopicSource : public QObject {
public:
    TopicSource(QWidget *window, std::function<HelpTopic()> topic)
        : QObject(window)
        , m_topic(std::move(topic))
    {
    }
    HelpTopic topic() const { return m_topic(); }

private:
    std::function<HelpTopic()> m_topic;
};

const TopicSource *topicSourceOf(const QWidget *window)
{
    // The property must hold nothing but the pointer written by declareHelpTopic, since the cast
    // from void* cannot check it. A window without the property gives an invalid QVariant, which
    // reads as null.
    return static_cast<const TopicSource *>(window->property(kTopicProperty).value<void *>());
}

// The nearest window a widget belongs to that declared its topic (a message
// box or a list's popup belongs to the window under it); null for none.
const QWidget *declaredWindow(const QWidget *widget)
{
    // The walk does not stop at the first window: parentWidget() of a dialog is the widget it was
    // opened over, so an undeclared dialog leads on to its owner.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isWindow() && topicSourceOf(w))
            return w;
    }
    return nullptr;
}

// The help's size at its first opening, and the width of its contents list
// there; narrowed beside a window, the list keeps a third of the width.
constexpr QSize kHelpSize(1000, 680);
constexpr int kContentsWidth = 290;

// The default is also the size that Ctrl+0 returns to; zoom() keeps every change within the two
// limits below.
constexpr int kDefaultTextSize = 11; // points
constexpr int kSmallestTextSize = 7;
constexpr int kLargestTextSize = 32;

} // namespace

QStringList helpPages()
{
    return { QStringLiteral("program"), QStringLiteral("stand1"), QStringLiteral("stand2"), QStringLiteral("stand3") };
}

// The source text doubles as the fallback: with no translation installed the folder is
// ":/help/ru". It is looked up at each call, so the result follows the translator in force at that
// moment.
QString helpFolder()
{
    // The translation names the folder of its language.
    return QStringLiteral(":/") + HelpTexts::tr("help/ru");
}

QUrl helpUrl(const HelpTopic &topic)
{
    return pageUrl(topic.page, topic.anchor);
}

void declareHelpTopic(QWidget *window, const HelpTopic &topic)
{
    // The lambda keeps its own copy of the topic, so the caller's may go out of scope.
    declareHelpTopic(window, [topic] { return topic; });
}

void declareHelpTopic(QWidget *window, std::function<HelpTopic()> topic)
{
    // A second declaration replaces the first. Without the delete the old source would stay a
    // child of the window until the window goes; on a first declaration the pointer is null and
    // delete does nothing. The property is overwritten below before anything reads it again.
    delete const_cast<TopicSource *>(topicSourceOf(window));
    auto *source = new TopicSource(window, std::move(topic));
    window->setProperty(kTopicProperty, QVariant::fromValue(static_cast<void *>(source)));
}

HelpTopic helpTopicFor(const QWidget *widget)
{
    const QWidget *w = declaredWindow(widget);
    // Calls the window's function now, so a window whose content changes can answer differently at
    // each request.
    return w ? topicSourceOf(w)->topic() : HelpTopic::Program;
}

const QWidget *explainedWindow(const QWidget *widget)
{
    if (const QWidget *w = declaredWindow(widget))
        return w;
    return widget ? widget->window() : nullptr;
}

// Builds one candidate for each side and picks among them. With a free area of 1920x1040 at (0,
// 0), a window of 1000x700 at (100, 100) and a help of 1010x720, the right side has 820 pixels of
// room: the help becomes 820x720 at (1100, 100) and covers nothing. The left has only 100, so that
// candidate keeps the minimum width of 400 and overlaps; the right one wins.
QRect helpPlace(const QRect &available, const QRect &explained, QSize help)
{
    // Both bounds keep the clamps below valid: wanted never exceeds the free area, and smallest
    // never exceeds wanted, so no lower limit passes its upper one even on a small screen.
    const QSize wanted = help.boundedTo(available.size());
    const QSize smallest = kSmallestHelp.boundedTo(wanted);
    // A side with room takes the help beside the window, as wide (or as
    // high) as the room allows; a side without puts it at the screen's edge.
    const int top = std::clamp(explained.top(), available.top(), available.bottom() + 1 - wanted.height());
    const int left = std::clamp(explained.left(), available.left(), available.right() + 1 - wanted.width());
    std::vector<QRect> sides;
    {
        // QRect::right() is the last pixel inside, left + width - 1, so this difference is the
        // exact number of free pixels. The same holds for bottom() below, and it is why the
        // positions add 1.
        const int room = available.right() - explained.right();
        const int width = std::clamp(room, smallest.width(), wanted.width());
        // Width is less than or equal to the room unless the minimum forced it up; only then is
        // the help pushed back to the screen's edge, over the window.
        const int x = room >= width ? explained.right() + 1 : available.right() + 1 - width;
        sides.emplace_back(x, top, width, wanted.height());
    }
    {
        const int room = explained.left() - available.left();
        const int width = std::clamp(room, smallest.width(), wanted.width());
        const int x = room >= width ? explained.left() - width : available.left();
        sides.emplace_back(x, top, width, wanted.height());
    }
    {
        const int room = available.bottom() - explained.bottom();
        const int height = std::clamp(room, smallest.height(), wanted.height());
        const int y = room >= height ? explained.bottom() + 1 : available.bottom() + 1 - height;
        sides.emplace_back(left, y, wanted.width(), height);
    }
    {
        const int room = explained.top() - available.top();
        const int height = std::clamp(room, smallest.height(), wanted.height());
        const int y = room >= height ? explained.top() - height : available.top();
        sides.emplace_back(left, y, wanted.width(), height);
    }
    // The least covered, then the largest help, then the order above.
    auto area = [](const QRect &r) { return r.isEmpty() ? qint64(0) : qint64(r.width()) * r.height(); };
    // Starts with the right side, and the loop replaces it only on a strict improvement, so equal
    // candidates leave the earlier one in place.
    const QRect *best = &sides.front();
    for (const QRect &side : sides) {
        // Rectangles that do not meet intersect in an empty one, which area() counts as 0.
        const qint64 covered = area(side.intersected(explained));
        const qint64 bestCovered = area(best->intersected(explained));
        if (covered < bestCovered || (covered == bestCovered && area(side) > area(*best)))
            best = &side;
    }
    return *best;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing the help never ends the program, whatever else is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(HelpTexts::tr("Справка — Гармонические колебания"));
    setAccessibleName(HelpTexts::tr("Справка"));

    // The spoken name is passed apart from the text because the text may be only a symbol.
    // TabFocus keeps a click from taking the focus out of the page or the find field.
    auto button = [this](const QString &name, const QString &text, const QString &spoken, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setAccessibleName(spoken);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoRaise(false);
        return b;
    };
    m_back = button(QStringLiteral("HelpBack"), HelpTexts::tr("◀ Назад"), HelpTexts::tr("Назад"),
        HelpTexts::tr("Назад (Alt+Влево)"));
    m_forward = button(QStringLiteral("HelpForward"), HelpTexts::tr("Вперёд ▶"), HelpTexts::tr("Вперёд"),
        HelpTexts::tr("Вперёд (Alt+Вправо)"));
    QToolButton *smaller = button(
        QStringLiteral("HelpSmaller"), HelpTexts::tr("A−"), HelpTexts::tr("Мельче"), HelpTexts::tr("Мельче (Ctrl+−)"));
    QToolButton *larger = button(
        QStringLiteral("HelpLarger"), HelpTexts::tr("A+"), HelpTexts::tr("Крупнее"), HelpTexts::tr("Крупнее (Ctrl++)"));
    QToolButton *find = button(QStringLiteral("HelpFind"), HelpTexts::tr("Найти…"), HelpTexts::tr("Найти в тексте"),
        HelpTexts::tr("Найти (Ctrl+F)"));

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setAccessibleName(HelpTexts::tr("Содержание"));
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setAccessibleName(HelpTexts::tr("Текст справки"));
    // The browser follows links itself, through its own source, so history and the contents list
    // keep up; links to outside addresses are not handed to the desktop.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    QFont text(QStringLiteral("Liberation Sans"));
    text.setPointSize(kDefaultTextSize);
    m_browser->setFont(text);
    // A default style sheet affects only HTML loaded after it is set, so this must come before the
    // first setSource().
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("h1 { color: #000080; } h2 { color: #000080; } "
                       ".f { font-family: 'Liberation Serif'; } p.f { font-size: large; } "
                       ".num { font-weight: bold; } "
                       "table.steps td, table.steps th { padding: 3px; } "
                       ".key { font-family: 'Liberation Mono'; }"));

    m_findField = new QLineEdit(this);
    m_findField->setObjectName(QStringLiteral("HelpFindText"));
    m_findField->setAccessibleName(HelpTexts::tr("Найти в тексте"));
    m_findField->setClearButtonEnabled(true);
    m_findStatus = new QLabel(this);
    m_findStatus->setObjectName(QStringLiteral("HelpFindStatus"));
    QToolButton *previous = button(QStringLiteral("HelpFindPrevious"), HelpTexts::tr("▲"), HelpTexts::tr("Предыдущее"),
        HelpTexts::tr("Предыдущее (Shift+F3)"));
    QToolButton *next = button(QStringLiteral("HelpFindNext"), HelpTexts::tr("▼"), HelpTexts::tr("Следующее"),
        HelpTexts::tr("Следующее (F3)"));
    QToolButton *closeFind = button(QStringLiteral("HelpFindClose"), HelpTexts::tr("✕"), HelpTexts::tr("Закрыть поиск"),
        HelpTexts::tr("Закрыть поиск (Esc)"));
    m_findBar = new QWidget(this);
    auto *findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    auto *findLabel = new QLabel(HelpTexts::tr("Найти:"), m_findBar);
    findLabel->setBuddy(m_findField);
    findLayout->addWidget(findLabel);
    findLayout->addWidget(m_findField, 1);
    findLayout->addWidget(previous);
    findLayout->addWidget(next);
    findLayout->addWidget(m_findStatus);
    findLayout->addWidget(closeFind);
    m_findBar->hide();

    auto *tools = new QHBoxLayout;
    tools->addWidget(m_back);
    tools->addWidget(m_forward);
    tools->addSpacing(12);
    tools->addWidget(smaller);
    tools->addWidget(larger);
    tools->addSpacing(12);
    tools->addWidget(find);
    tools->addStretch(1);

    m_splitter = new QSplitter(this);
    m_splitter->addWidget(m_contents);
    m_splitter->addWidget(m_browser);
    // Extra width goes to the page when the window grows; the contents list keeps its own.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({ kContentsWidth, kHelpSize.width() - kContentsWidth - 20 });
    m_splitter->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(tools);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_findBar);
    setTabOrder(m_contents, m_browser);

    // The two signals below report changes in the history, so the state before the first page has
    // to be set by hand.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(smaller, &QToolButton::clicked, this, [this] { zoom(-1); });
    connect(larger, &QToolButton::clicked, this, [this] { zoom(1); });
    connect(find, &QToolButton::clicked, this, &HelpWindow::startFind);
    connect(next, &QToolButton::clicked, this, [this] { findNext(false); });
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(closeFind, &QToolButton::clicked, this, &HelpWindow::endFind);
    // returnPressed carries no modifiers, so Shift is read from the keyboard state while the key
    // is being handled.
    connect(m_findField, &QLineEdit::returnPressed, this,
        [this] { findNext(QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
    connect(m_findField, &QLineEdit::textEdited, this, [this] {
        // Typing searches from where the current match begins.
        QTextCursor cursor = m_browser->textCursor();
        // After a match the cursor stands at its end. If "os" was found at 10 to 12 and the user
        // adds "c", a search from 12 would skip the "osc" that begins at 10.
        cursor.setPosition(cursor.selectionStart());
        m_browser->setTextCursor(cursor);
        findNext(false);
    });
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::showInContents);
    // A new page is laid out after setSource has scrolled: scroll to the
    // anchor again once it is.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        if (!url.fragment().isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this, url] {
                    // The call is queued, so the reader may have gone to another page meanwhile;
                    // its anchor must not be applied there.
                    if (m_browser->source() == url)
                        m_browser->scrollToAnchor(url.fragment());
                },
                Qt::QueuedConnection);
    });
    // Needed besides currentItemChanged: after a link to a place the list has no entry for, the
    // old item stays current, and activating it again is the way back to its page.
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QUrl url = item->data(0, Qt::UserRole).toUrl();
        if (url.isValid() && url != m_browser->source())
            m_browser->setSource(url);
    });
    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // Null arrives when the list loses its current item, as on clear().
        if (!item)
            return;
        const QUrl url = item->data(0, Qt::UserRole).toUrl();
        if (url.isValid() && url != m_browser->source())
            m_browser->setSource(url);
    });

    auto shortcut = [this](const QKeySequence &keys, auto slot) {
        auto *s = new QShortcut(keys, this);
        // The keys work wherever the focus is inside the help window, and not in the program's
        // other windows.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] { startFind(); });
    shortcut(QKeySequence(Qt::Key_F3), [this] { findNext(false); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findNext(true); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoom(1); });
    // On many keyboards plus is Shift with the equals key; this accepts it without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoom(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoom(-1); });
    // Asks for the difference to the default: at 14 points it is 11 - 14 = -3 steps.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoom(kDefaultTextSize - textSize()); });
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { m_browser->backward(); });
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { m_browser->forward(); });

    fillContents();
    resize(kHelpSize);
}

HelpWindow::~HelpWindow() = default;

// Reads each page's headings once and builds a two-level tree, with the target URL stored in each
// item. A page that cannot be opened is left out, and a section that comes before its page's first
// <h1> is dropped.
void HelpWindow::fillContents()
{
    m_contents->clear();
    for (const QString &page : helpPages()) {
        QFile file(helpFolder() + u'/' + page + QStringLiteral(".html"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QTreeWidgetItem *top = nullptr;
        for (const Heading &h : headingsOf(QString::fromUtf8(file.readAll()))) {
            if (h.level == 1) {
                top = new QTreeWidgetItem(m_contents, { h.title });
                // The page entry has no anchor, even if its <h1> carries an id, so it matches the
                // URL of a topic without one.
                top->setData(0, Qt::UserRole, pageUrl(page));
            } else if (top) {
                auto *item = new QTreeWidgetItem(top, { h.title });
                item->setData(0, Qt::UserRole, pageUrl(page, h.anchor));
            }
        }
    }
    m_contents->expandAll();
}

// When no entry has exactly this URL, anchor included, the selection stays as it was.
void HelpWindow::showInContents(const QUrl &url)
{
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toUrl() == url) {
            // The selection moves because the page changed; with the signals blocked it does not
            // come back as a reader's choice of a page.
            const QSignalBlocker quiet(m_contents);
            m_contents->setCurrentItem(*it);
            m_contents->scrollToItem(*it);
            return;
        }
    }
}

void HelpWindow::open(const QUrl &url, const QWidget *beside)
{
    // A page already shown is not loaded again, only scrolled to its anchor if it has one.
    if (m_browser->source() != url)
        m_browser->setSource(url);
    else if (!url.fragment().isEmpty())
        m_browser->scrollToAnchor(url.fragment());
    // Moved or resized since it was placed: the user's place from now on.
    if (isVisible() && movedSincePlaced())
        m_placedByUser = true;
    // The user's place wins over `beside`. A visible window is left where it is; a hidden one gets
    // back the geometry that hideEvent saved. Otherwise the window is placed when there is one to
    // stand beside or when it was never placed.
    if (m_placedByUser) {
        if (!isVisible() && m_userPlace.isValid())
            setGeometry(m_userPlace);
    } else if (beside || !m_ourPlace.isValid()) {
        placeBeside(beside);
    }
    followModalWindow();
    // Clears only the minimized bit, so a maximized window comes back maximized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // At the first opening the window exists only now: join a modal window
    // at once, so the very next key reaches the help, not only once the
    // queued call after WindowBlocked has run.
    followModalWindow();
    raise();
    activateWindow();
}

void HelpWindow::placeBeside(const QWidget *window)
{
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before its first showing the frame is not known: room is left for a
    // usual one, in screen pixels (the desktop's are scaled ones).
    const QSize allowance = (QSizeF(kFrameAllowance) / screen->devicePixelRatio()).toSize();
    // Before the first showing the frame and the inner size are equal and their difference is
    // zero, so the allowance takes over; later the larger of the two counts in each direction.
    const QSize frame = (frameGeometry().size() - size()).expandedTo(allowance);
    const QSize wanted = kHelpSize + frame;
    QRect place;
    // A hidden window has no place on the screen to stand beside, so it is treated as none.
    if (window && window->isVisible()) {
        place = helpPlace(available, window->frameGeometry(), wanted);
    } else {
        // Nothing to stand beside: the middle of the screen.
        place = QRect(QPoint(), wanted.boundedTo(available.size()));
        place.moveCenter(available.center());
    }
    // The layout's smallest size first, so that the size kept below is the
    // one the window will have.
    layout()->activate();
    // resize() takes the size without the frame while move() takes the frame's corner, hence the
    // subtraction here and none below.
    resize(place.size() - frame);
    move(place.topLeft());
    // The size is read back instead of reusing the one requested, because the layout's minimum may
    // have enlarged it. Storing the requested one would make movedSincePlaced() report a move by
    // the user.
    m_ourPlace = QRect(place.topLeft(), size());
    // A window 1000 wide gives the list min(290, 333) = 290; one 820 wide gives it 273.
    const int contents = std::min(kContentsWidth, m_ourPlace.width() / 3);
    m_splitter->setSizes({ contents, m_ourPlace.width() - contents });
}

bool HelpWindow::movedSincePlaced() const
{
    // Compares in the form placeBeside stored: pos() includes the frame and size() does not.
    // geometry() would differ by the frame's edges. Before the first placement the answer is
    // false.
    return m_ourPlace.isValid() && QRect(pos(), size()) != m_ourPlace;
}

void HelpWindow::startFind()
{
    m_findBar->show();
    m_findField->setFocus(Qt::ShortcutFocusReason);
    // The old text is selected so that typing replaces it.
    m_findField->selectAll();
}

void HelpWindow::endFind()
{
    m_findBar->hide();
    m_findStatus->clear();
    m_browser->setFocus(Qt::OtherFocusReason);
}

// Searches from the browser's cursor, which a match moves and selects, so repeated calls step
// through the page. An empty field clears the status and counts as not found.
bool HelpWindow::findNext(bool backwards)
{
    const QString text = m_findField->text();
    if (text.isEmpty()) {
        m_findStatus->clear();
        return false;
    }
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (backwards) {
        // From the start of the current match, which is not found again.
        QTextCursor from = m_browser->textCursor();
        from.setPosition(from.selectionStart());
        m_browser->setTextCursor(from);
    }
    bool found = m_browser->find(text, flags);
    if (!found) {
        // Round the page once.
        const QTextCursor before = m_browser->textCursor();
        QTextCursor wrap(m_browser->document());
        wrap.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        m_browser->setTextCursor(wrap);
        found = m_browser->find(text, flags);
        // A search that fails both ways puts the cursor back, so the reader does not end up at the
        // start or end of the page.
        if (!found)
            m_browser->setTextCursor(before);
    }
    m_findStatus->setText(found ? QString() : HelpTexts::tr("Не найдено"));
    return found;
}

void HelpWindow::zoom(int steps)
{
    // The target is limited first and only the difference applied: at 31 points, three steps up
    // become one, to 32. A negative difference makes zoomIn() shrink the text.
    const int target = std::clamp(textSize() + steps, kSmallestTextSize, kLargestTextSize);
    if (target == textSize())
        return;
    m_browser->zoomIn(target - textSize());
}

int HelpWindow::textSize() const
{
    // zoomIn() changes the browser's own font, so the size is read from there and no separate
    // counter can drift from it.
    return m_browser->font().pointSize();
}

void HelpWindow::followModalWindow()
{
    // Qt lets a window take input beside an application-modal one when the
    // modal window is among its transient parents. With no modal window the
    // help stands on its own.
    QWindow *handle = windowHandle();
    // There is no native window before the first showing; open() calls again after show() for that
    // reason.
    if (!handle)
        return;
    QWindow *modal = QGuiApplication::modalWindow();
    if (modal == handle)
        return;
    // With no modal window this sets null, which also releases the help from a modal window that
    // has closed.
    if (handle->transientParent() != modal)
        handle->setTransientParent(modal);
}

bool HelpWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked) {
        // A stand or a box went modal: join it, after Qt has finished
        // counting the windows it blocks.
        QMetaObject::invokeMethod(this, &HelpWindow::followModalWindow, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followModalWindow();
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    // Spontaneous hides come from the window system, as when minimizing; only a hide by the
    // program itself records the place.
    if (!event->spontaneous()) {
        if (movedSincePlaced())
            m_placedByUser = true;
        // Saved at every such hide, so later moves by the user are kept as well. This is the inner
        // geometry, which is what setGeometry() in open() expects.
        if (m_placedByUser)
            m_userPlace = geometry();
    }
    QWidget::hideEvent(event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape works in two stages: the first press closes an open search, the next one the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_findBar->isVisible())
            endFind();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

Help::Help(QApplication *app)
{
    // A filter on the application object sees events before the widgets they are sent to, so no
    // window has to handle F1 itself.
    app->installEventFilter(this);
}

Help::~Help()
{
    // The application object may already be gone when this runs; then there is no filter left to
    // remove.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void Help::showFor(const QWidget *from)
{
    // F1 in the help itself changes nothing.
    if (from && m_window && from->window() == m_window.get()) {
        // Without a window to stand beside, a help already placed stays where it is.
        m_window->open(m_window->browser()->source());
        return;
    }
    // A null widget gives the program's page and no window to stand beside.
    show(helpTopicFor(from), explainedWindow(from));
}

void Help::show(const HelpTopic &topic, const QWidget *beside)
{
    // The window has no parent widget; this object owns it and reuses it for every later request.
    if (!m_window)
        m_window = std::make_unique<HelpWindow>();
    m_window->open(helpUrl(topic), beside);
}

bool Help::eventFilter(QObject *watched, QEvent *event)
{
    // Qt delivers a key to the native window object as well as to the widget. Acting only on
    // widgets handles it once and makes the cast below valid.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            // A held F1 opens the help once; its repeats are still swallowed, so they do not reach
            // the widget. F1 with a modifier passes through untouched.
            if (!key->isAutoRepeat())
                showFor(static_cast<QWidget *>(watched));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

Help *helpOf(const QWidget *widget)
{
    const Services *services = Services::of(widget);
    // Either the services or the help in them may be absent; both cases give null, which
    // showHelpFor takes as nothing to do.
    return services ? services->help() : nullptr;
}

void showHelpFor(const QWidget *from)
{
    if (Help *help = helpOf(from))
        help->showFor(from);
}

} // namespace tk
