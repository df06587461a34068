// What a screen reader finds in the windows: walks the accessibility tree of
// every window the program creates, as a screen reader does, and checks
// that each control can be told apart by its name and that every drawing
// surface says what it shows; then the words stand 1's oscillogram gives
// for what it draws.

#include "app/unit1.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/surface.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QSet>
#include <QTest>

#include <memory>

#include <vector>

using namespace hstest;

namespace {

// Roles of the controls a user acts on; everything else is read or grouped.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

struct Found {
    QAccessibleInterface *iface;
    QWidget *widget; // null for parts of a control that are no widget
};

struct WindowTree {
    std::vector<Found> controls;
    std::vector<Found> surfaces;
};

// A control is a leaf for the reader (a list's items belong to the list).
void walk(QAccessibleInterface *iface, WindowTree &tree)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        QWidget *widget = qobject_cast<QWidget *>(child->object());
        if (qobject_cast<tk::SurfaceWidget *>(widget))
            tree.surfaces.push_back({ child, widget });
        if (isInteractive(child->role()))
            tree.controls.push_back({ child, widget });
        else
            walk(child, tree);
    }
}

WindowTree treeOf(QWidget *window)
{
    WindowTree tree;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (root)
        walk(root, tree);
    return tree;
}

QString describe(const Found &f)
{
    return f.widget ? f.widget->objectName() : QStringLiteral("(part of a control)");
}

// The program's own windows: popups of lists and tooltips are Qt's.
QList<QWidget *> programWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || w->inherits("QComboBoxPrivateContainer"))
            continue;
        out.append(w);
    }
    return out;
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyWindowIsWalked();
    void controlsHaveNames_data();
    void controlsHaveNames();
    void namesAreDistinct_data();
    void namesAreDistinct();
    void surfacesSayWhatTheyShow_data();
    void surfacesSayWhatTheyShow();

    void fieldsNamedByQuantityNotFrame();
    void oscillogramDescribesBuild_data();
    void oscillogramDescribesBuild();
    void rejectedBuildKeepsDescription();
    void knowledgeCheckHidesItsValues();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    void addWindowRows();
};

void tst_Accessibility::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>();
    qApp->setQuitOnLastWindowClosed(false);
}

void tst_Accessibility::cleanupTestCase()
{
    hstest::services().setRandomSource(nullptr);
    window1()->hide();
    m_windows.reset();
}

void tst_Accessibility::addWindowRows()
{
    QTest::addColumn<QWidget *>("window");
    for (QWidget *w : programWindows())
        QTest::newRow(qPrintable(w->objectName())) << w;
}

void tst_Accessibility::everyWindowIsWalked()
{
    // The checks below cover whatever windows start-up creates; the menu and
    // the stands must be among them, each with a tree to walk.
    const QList<QWidget *> windows = programWindows();
    QVERIFY(windows.contains(menu()));
    QVERIFY(windows.contains(window1()));
    for (QWidget *w : windows) {
        QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(iface, qPrintable(w->objectName()));
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName() + " has no title"));
    }
}

void tst_Accessibility::controlsHaveNames_data()
{
    addWindowRows();
}

void tst_Accessibility::controlsHaveNames()
{
    QFETCH(QWidget *, window);
    const WindowTree tree = treeOf(window);
    QStringList unnamed;
    QSet<QWidget *> found;
    for (const Found &f : tree.controls) {
        found.insert(f.widget);
        if (f.iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(f);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name: ") + unnamed.join(QStringLiteral(", "))));

    // Whatever Tab can reach is a control the walk has checked.
    QStringList missed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !found.contains(w) && w->window() == window) {
            bool insideControl = false;
            for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
                insideControl = insideControl || found.contains(p);
            if (!insideControl)
                missed << w->objectName() + QLatin1Char(':') + QLatin1String(w->metaObject()->className());
        }
    }
    QVERIFY2(
        missed.isEmpty(), qPrintable(QStringLiteral("not read as controls: ") + missed.join(QStringLiteral(", "))));
}

void tst_Accessibility::namesAreDistinct_data()
{
    addWindowRows();
}

void tst_Accessibility::namesAreDistinct()
{
    QFETCH(QWidget *, window);
    // Controls the window's design keeps hidden are not read, so they may
    // share a name with one that is shown.
    QMap<QString, QStringList> byName;
    for (const Found &f : treeOf(window).controls) {
        if (f.widget && !f.widget->isVisibleTo(window))
            continue;
        const QString name = f.iface->text(QAccessible::Name).trimmed();
        if (!name.isEmpty())
            byName[name] << describe(f);
    }
    QStringList clashes;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << QStringLiteral("\"%1\": %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

void tst_Accessibility::surfacesSayWhatTheyShow_data()
{
    addWindowRows();
}

void tst_Accessibility::surfacesSayWhatTheyShow()
{
    QFETCH(QWidget *, window);
    const WindowTree tree = treeOf(window);
    // Every surface of the window is in the tree, as a picture.
    const QList<tk::SurfaceWidget *> surfaces = window->findChildren<tk::SurfaceWidget *>();
    QCOMPARE(tree.surfaces.size(), size_t(surfaces.size()));
    for (const Found &f : tree.surfaces) {
        QCOMPARE(f.iface->role(), QAccessible::Graphic);
        QVERIFY2(!f.iface->text(QAccessible::Name).isEmpty() || !f.iface->text(QAccessible::Description).isEmpty(),
            qPrintable(describe(f)));
    }
}

void tst_Accessibility::fieldsNamedByQuantityNotFrame()
{
    // Unnamed, a field is read under the title of its frame.
    auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    QCOMPARE(name(stand1()->Edit_B_Um), QStringLiteral("Амплитуда Um, вольты"));
    QCOMPARE(name(stand1()->Edit_B_fi), QStringLiteral("Начальная фаза φ, градусы"));
    QCOMPARE(name(stand1()->Edit_D_Um), QStringLiteral("Начальное значение амплитуды, вольты"));
    // A button with a picture only is read by its hint.
    QCOMPARE(name(stand1()->BitBtn_D_Go), stand1()->BitBtn_D_Go->toolTip());
    QCOMPARE(name(stand1()->BitBtn_D_exit), stand1()->BitBtn_D_exit->toolTip());
    QCOMPARE(name(stand1()->Image), QStringLiteral("Осциллограмма"));

    // Unnamed, a list is read by its current item alone: "герц" twice.
    QCOMPARE(name(stand1()->ComboBox_Build_Hz), QStringLiteral("Единицы частоты F: герц"));
    QCOMPARE(name(stand1()->ComboBox_demo_Hz), QStringLiteral("Единицы частоты демонстрации: герц"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(stand1()->ComboBox_D_dfi);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Value), stand1()->ComboBox_D_dfi->currentText());
    QVERIFY(list->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

void tst_Accessibility::oscillogramDescribesBuild_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("description");

    QTest::newRow("hertz") << "5"
                           << "50"
                           << "30" << 0
                           << "Осциллограмма: U(t) = 5·sin(2·π·50·t + 30°), шаг по напряжению 2,5 В, по времени 5 мс";
    QTest::newRow("kilohertz, negative phase")
        << "0,3"
        << "2"
        << "-45" << 1 << "Осциллограмма: U(t) = 0,3·sin(2·π·2000·t − 45°), шаг по напряжению 0,1 В, по времени 0,1 мс";
    QTest::newRow("megahertz") << "700"
                               << "300"
                               << "0" << 2
                               << "Осциллограмма: U(t) = 700·sin(2·π·300000000·t + 0°), шаг по напряжению 250 В, по "
                                  "времени 0,25 нс";
    QTest::newRow("below one hertz") << "1"
                                     << "0,5"
                                     << "1000" << 0
                                     << "Осциллограмма: U(t) = 1·sin(2·π·0,5·t + 1000°), шаг по напряжению 0,25 В, "
                                        "по времени 2 с";
}

void tst_Accessibility::oscillogramDescribesBuild()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(int, unit);
    QFETCH(QString, description);

    ScriptedBoxes boxes(hstest::services());
    window1()->show();
    QCOMPARE(stand1()->Image->accessibleDescription(),
        QStringLiteral("Осциллограмма: U(t) = 1·sin(2·π·1·t + 0°), шаг по напряжению 0,25 В, по времени 0,1 с"));
    build1(Um, F, fi, unit);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(stand1()->Image)->text(QAccessible::Description), description);
    window1()->hide();
}

void tst_Accessibility::rejectedBuildKeepsDescription()
{
    // The drawing stays when a value is out of range, and so do its words.
    ScriptedBoxes boxes(hstest::services());
    window1()->show();
    build1(QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("30"));
    const QString before = stand1()->Image->accessibleDescription();
    build1(QStringLiteral("5"), QStringLiteral("5000"), QStringLiteral("30"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(stand1()->Image->accessibleDescription(), before);
    window1()->hide();
}

void tst_Accessibility::knowledgeCheckHidesItsValues()
{
    ScriptedBoxes boxes(hstest::services());
    // Hidden graph: 7 V (draw 6), 123 Hz (draw 122), 45° (draw 45).
    QList<int> draws { 6, 122, 45 };
    hstest::services().setRandomSource([&draws](int) { return draws.isEmpty() ? 0 : draws.takeFirst(); });
    window1()->show();
    click(stand1()->BitBtn_examination);
    hstest::services().setRandomSource(nullptr);
    QVERIFY(model1().ExamActive1());
    const QString hidden = stand1()->Image->accessibleDescription();
    QCOMPARE(hidden,
        QStringLiteral("Осциллограмма: красный график с неизвестными параметрами, шаг по напряжению 2,5 В, по времени "
                       "5 мс"));

    // The student's answer is read together with the hidden graph under it.
    boxes.queue(tk::Answer::No);
    build1(QStringLiteral("7"), QStringLiteral("100"), QStringLiteral("45"));
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Вы довольны результатом?"));
    // "No" draws the hidden graph alone again.
    QCOMPARE(stand1()->Image->accessibleDescription(), hidden);

    boxes.queue(tk::Answer::Yes);
    build1(QStringLiteral("7"), QStringLiteral("123"), QStringLiteral("45"));
    QVERIFY(!model1().ExamActive1());
    QCOMPARE(stand1()->Image->accessibleDescription(),
        QStringLiteral("Осциллограмма: U(t) = 1·sin(2·π·1·t + 0°), шаг по напряжению 0,25 В, по времени 0,1 с"));
    window1()->hide();
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
