#pragma once

// The program's help: HTML pages compiled into the resources (one per stand
// and one for the program, in Russian under :/help/ru and in English under
// :/help/en), shown in a window of its own. F1 in any window opens it at the
// section of that window; a window or menu may also offer it by a command.
//
// The help window works beside a stand opened from the menu: whenever a modal
// window would block it, it makes itself a transient of that window, which
// Qt's modality lets through. It only reads its pages: nothing a stand does
// depends on it, and a key it takes (F1) never reaches the stand.

#include "toolkit/teaching/helptopic.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QLabel;
class QLineEdit;
class QSplitter;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tk {

// The pages, by file name without ".html", in the order of the contents.
QStringList helpPages();
// The folder of the pages in the current language (":/help/ru").
QString helpFolder();
// A topic's page and anchor as a URL in the current language.
QUrl helpUrl(const HelpTopic &topic);
// Every window of the program says which place of the help explains it:
// a window that always shows the same gives its topic, a stand a function
// that answers from what it shows at the moment (toolkit/widgets/standwindow.h).
// The declaration lives as long as the window.
void declareHelpTopic(QWidget *window, const HelpTopic &topic);
void declareHelpTopic(QWidget *window, std::function<HelpTopic()> topic);
// The topic of the window a widget belongs to: the nearest window that
// declared one, so that a message box or a list's popup counts as the window
// under it; the program's page where none did.
HelpTopic helpTopicFor(const QWidget *widget);
// The window the help explains when asked from a widget: that window, or
// the widget's own window where no window declared a topic.
const QWidget *explainedWindow(const QWidget *widget);

// The help window opens beside the window it explains, so that a stand and
// the help can be seen together. Given the screen's free area, the frame of
// the window explained and the help's own frame size, the help's frame:
// beside that window where a side has room (narrowed or made lower to the
// room, down to kSmallestHelp), else where it covers the least of it; sides
// in the order right, left, below, above. Always on the free area.
inline constexpr QSize kSmallestHelp(400, 480);
QRect helpPlace(const QRect &available, const QRect &explained, QSize help);

// The window: a contents list, the page, back and forward, find in the page
// (Ctrl+F, Enter or F3 for the next match, Shift+Enter or Shift+F3 for the
// previous, Escape closes the search), larger and smaller text (Ctrl++,
// Ctrl+−), Escape closes the window. Hidden when closed, never destroyed.
// It opens beside the window it explains (helpPlace) until the user moves
// or resizes it; from then on it opens where the user put it, for as long
// as the program runs.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // Shows the window at url, raised and active; beside the window
    // `beside` unless the user has placed it (none: where it was, or the
    // middle of the screen at the first opening).
    void open(const QUrl &url, const QWidget *beside = nullptr);
    // Whether the user has moved or resized the window.
    bool placedByUser() const { return m_placedByUser; }

    QTextBrowser *browser() const { return m_browser; }
    QTreeWidget *contents() const { return m_contents; }
    QLineEdit *findField() const { return m_findField; }
    // The search bar is shown with the find field focused.
    void startFind();
    // The next (or previous) match of the find field's text, wrapping round
    // the page; false when there is none.
    bool findNext(bool backwards = false);
    void zoom(int steps);
    // The text size now, in points.
    int textSize() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillContents();
    void showInContents(const QUrl &url);
    void followModalWindow();
    void endFind();
    void placeBeside(const QWidget *window);
    // The window is not where open() last put it.
    bool movedSincePlaced() const;

    QTreeWidget *m_contents = nullptr;
    QTextBrowser *m_browser = nullptr;
    QSplitter *m_splitter = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QWidget *m_findBar = nullptr;
    QLineEdit *m_findField = nullptr;
    QLabel *m_findStatus = nullptr;
    // Where open() last put it: the frame's top-left corner, and the size.
    QRect m_ourPlace;
    bool m_placedByUser = false;
    QRect m_userPlace; // its geometry, when the user placed it
};

// The program's one help: made with the program's windows (app/program.h)
// and reached through their services, it takes F1 in every window of the
// program.
class Help : public QObject {
    Q_OBJECT

public:
    explicit Help(QApplication *app);
    ~Help() override;

    // The help window at the section of the window `from` belongs to,
    // beside that window.
    void showFor(const QWidget *from);
    void show(const HelpTopic &topic, const QWidget *beside = nullptr);
    // Null until the help is first opened.
    HelpWindow *window() const { return m_window.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<HelpWindow> m_window;
};

// The help of the program that widget's window belongs to; null when that
// program has none.
Help *helpOf(const QWidget *widget);
// helpOf(from)->showFor(from), when there is a help.
void showHelpFor(const QWidget *from);

} // namespace tk
