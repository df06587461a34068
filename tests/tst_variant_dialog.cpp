// The menu's variant dialog: what it refuses and what it keeps whole, the
// keyboard (Enter, Escape, the labels' letters, the tab order), the names a
// screen reader reads, and the menu button that opens it and shows the
// variant set.

#include "app/unit1.h"
#include "app/variantdialog.h"
#include "tests/support/appwindows.h"
#include "tests/support/input.h"
#include "tests/support/scriptedboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace hstest;

namespace {

// The dialog's controls, found by their names.
struct VariantControls {
    // Looks the controls up once by object name and type; findChild() gives null where either does
    // not match. The pointers are borrowed from the dialog, so they outlive a temporary
    // VariantControls but not the dialog itself.
    explicit VariantControls(const QWidget *dialog)
        : Label_variant(dialog->findChild<QLabel *>("Label_variant"))
        , Label_student(dialog->findChild<QLabel *>("Label_student"))
        , Label_group(dialog->findChild<QLabel *>("Label_group"))
        , Edit_variant(dialog->findChild<QLineEdit *>("Edit_variant"))
        , Edit_student(dialog->findChild<QLineEdit *>("Edit_student"))
        , Edit_group(dialog->findChild<QLineEdit *>("Edit_group"))
        , BitBtn_OK(dialog->findChild<QPushButton *>("BitBtn_OK"))
        , BitBtn_Cancel(dialog->findChild<QPushButton *>("BitBtn_Cancel"))
    {
    }
    QLabel *Label_variant;
    QLabel *Label_student;
    QLabel *Label_group;
    QLineEdit *Edit_variant;
    QLineEdit *Edit_student;
    QLineEdit *Edit_group;
    QPushButton *BitBtn_OK;
    QPushButton *BitBtn_Cancel;
};

// Key clicks carry only Latin letters: other scripts arrive as pasted.
void paste(QLineEdit *edit, const QString &text)
{
    // insert() adds at the cursor, so the old text has to go first for the pasted text to be the
    // field's whole content.
    edit->clear();
    edit->insert(text);
}

// Searches the menu's children at any depth. A wrong name or type gives null, and the callers
// below use the result unchecked.
template<class T> T *menuControl(const char *name)
{
    return menu()->findChild<T *>(name);
}

} // namespace

// QtTest runs the private slots as tests, taking rows from the matching _data slot; open() is
// outside the slots so that it is not run as one. The windows are shared by the whole run, while
// the scripted boxes and the lab's values are set afresh for each data row.
class tst_VariantDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void refusesVariant_data();
    void refusesVariant();
    void acceptsVariant_data();
    void acceptsVariant();
    void keepsNamesWhole_data();
    void keepsNamesWhole();
    void escapeCancels();
    void enterAccepts();
    void keyboardAndScreenReader();
    void menuButtonOpensDialogAndShowsVariant();

private:
    // A dialog shown over the menu, its fields as the lab work has them.
    std::unique_ptr<TForm_variant> open();

    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<ScriptedBoxes> m_boxes;
};

static const QString kStudent = QStringLiteral("Петров П. П.");
static const QString kGroup = QStringLiteral("ЭЭ-21");

void tst_VariantDialog::initTestCase()
{
    m_windows = std::make_unique<AppWindows>(AppWindows::Stands::NotYet);
}

void tst_VariantDialog::cleanupTestCase()
{
    m_windows.reset();
}

// Runs before each data row, not just once per function, so box counts start at zero and edits
// made by one row do not reach the next.
void tst_VariantDialog::init()
{
    m_boxes = std::make_unique<ScriptedBoxes>(hstest::services());
    tk::LabWork &lab = hstest::services().lab();
    // 3 is the known starting value: a refusal or a cancel must leave it, and an accepted entry
    // must replace it.
    QVERIFY(lab.setVariant(3));
    lab.setStudent(kStudent);
    lab.setGroup(kGroup);
}

// Runs after a failed row too, which matters because the lab belongs to services shared by all the
// tests.
void tst_VariantDialog::cleanup()
{
    tk::LabWork &lab = hstest::services().lab();
    lab.setVariant(0);
    lab.setStudent(QString());
    lab.setGroup(QString());
    m_boxes.reset();
}

// Uses show() rather than exec(), so control returns at once and the test can drive the dialog in
// line. The caller owns the dialog although the menu is its parent: deleting it first takes it off
// the menu's child list, so it is not deleted twice.
std::unique_ptr<TForm_variant> tst_VariantDialog::open()
{
    auto dialog = std::make_unique<TForm_variant>(hstest::services(), menu());
    dialog->show();
    return dialog;
}

void tst_VariantDialog::refusesVariant_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("0") << "0";
    QTest::newRow("100") << "100";
    QTest::newRow("letters") << "abc";
    QTest::newRow("digit and letter") << "7a";
    QTest::newRow("negative") << "-5";
    QTest::newRow("plus sign") << "+7";
    QTest::newRow("fraction") << "1,5";
    // Ten digits, above the int maximum of 2147483647, so the number must be refused rather than
    // wrapped or cut into range.
    QTest::newRow("beyond int") << "9999999999";
    // Unicode counts this character as a digit, yet it must be refused like a letter.
    QTest::newRow("Arabic-Indic seven") << QString(QChar(0x0667));
}

void tst_VariantDialog::refusesVariant()
{
    QFETCH(QString, typed);
    auto dialog = open();
    const VariantControls c(dialog.get());
    const VariantControls *f = &c;
    QCOMPARE(f->Edit_variant->text(), QStringLiteral("3"));
    f->Edit_variant->setText(typed);
    // The name is changed along with the bad variant to show that OK is all or nothing: storing
    // the student before checking the variant would fail the comparison with kStudent below.
    paste(f->Edit_student, QStringLiteral("Другой"));
    click(f->BitBtn_OK);

    // A failed QCOMPARE leaves the function, so first() below is not reached with an empty list.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Warning);
    QCOMPARE(m_boxes->shown().first().text,
        QStringLiteral("Вариант — целое число от 1 до 99; оставьте поле пустым, чтобы работать без варианта."));
    // Nothing changes, and the dialog stays open at the variant.
    const tk::LabWork &lab = hstest::services().lab();
    QCOMPARE(lab.variant(), 3);
    QCOMPARE(lab.student(), kStudent);
    QCOMPARE(lab.group(), kGroup);
    QVERIFY(dialog->isVisible());
    // 0 is also the value of QDialog::Rejected, so it takes the visibility check above to tell an
    // open dialog from a cancelled one.
    QCOMPARE(dialog->result(), 0);
    QCOMPARE(f->Edit_variant->text(), typed.size() > f->Edit_variant->maxLength() ? typed.left(10) : typed);
}

void tst_VariantDialog::acceptsVariant_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("variant");
    QTest::newRow("empty: none") << "" << 0;
    // Blank input means no variant and is stored as 0, whereas a typed "0" is refused in
    // refusesVariant().
    QTest::newRow("spaces: none") << "   " << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("99") << "99" << 99;
    QTest::newRow("spaces around") << " 42 " << 42;
    // Read as decimal with the zero dropped: 07 gives 7.
    QTest::newRow("leading zero") << "07" << 7;
}

void tst_VariantDialog::acceptsVariant()
{
    QFETCH(QString, typed);
    QFETCH(int, variant);
    auto dialog = open();
    VariantControls(dialog.get()).Edit_variant->setText(typed);
    click(VariantControls(dialog.get()).BitBtn_OK);
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(hstest::services().lab().variant(), variant);
    QCOMPARE(hstest::services().lab().student(), kStudent);
}

void tst_VariantDialog::keepsNamesWhole_data()
{
    QTest::addColumn<QString>("name");
    // The piece is 20 characters long, so 25 rounds reach exactly 500.
    QString longName;
    while (longName.size() < 500)
        longName += QStringLiteral("Константинопольская-");
    QTest::newRow("500 characters") << longName.left(500);
    // Emoji take two QChars each in a QString, so a cut or filter working on single QChars would
    // break the comparison.
    QTest::newRow("emoji") << QStringLiteral("Аня 😀👩‍🔬 Смирнова");
    QTest::newRow("Arabic and Chinese") << QStringLiteral("محمد عبد الله 王小明");
    // The lab starts with kStudent and kGroup, so this row shows that an emptied field overwrites
    // the stored name.
    QTest::newRow("empty") << QString();
}

void tst_VariantDialog::keepsNamesWhole()
{
    QFETCH(QString, name);
    auto dialog = open();
    const VariantControls c(dialog.get());
    const VariantControls *f = &c;
    // As pasted: a field takes a whole text at once.
    paste(f->Edit_student, name);
    paste(f->Edit_group, name);
    click(f->BitBtn_OK);
    QCOMPARE(hstest::services().lab().student(), name);
    QCOMPARE(hstest::services().lab().group(), name);

    // The next opening shows them as kept.
    auto again = open();
    QCOMPARE(VariantControls(again.get()).Edit_student->text(), name);
}

void tst_VariantDialog::escapeCancels()
{
    auto dialog = open();
    const VariantControls c(dialog.get());
    const VariantControls *f = &c;
    typeInto(f->Edit_variant, QStringLiteral("12"));
    paste(f->Edit_student, QStringLiteral("Кто-то"));
    // A line edit does not use Escape itself; the key passes up to the dialog, which rejects.
    QTest::keyClick(f->Edit_student, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(hstest::services().lab().variant(), 3);
    QCOMPARE(hstest::services().lab().student(), kStudent);

    auto cancelled = open();
    typeInto(VariantControls(cancelled.get()).Edit_variant, QStringLiteral("50"));
    click(VariantControls(cancelled.get()).BitBtn_Cancel);
    QCOMPARE(cancelled->result(), int(QDialog::Rejected));
    QCOMPARE(hstest::services().lab().variant(), 3);
}

void tst_VariantDialog::enterAccepts()
{
    auto dialog = open();
    const VariantControls c(dialog.get());
    const VariantControls *f = &c;
    // The field opens with 3 and 12 is expected in the lab, so typing has to replace the old text,
    // not add to it.
    typeInto(f->Edit_variant, QStringLiteral("12"));
    paste(f->Edit_group, QStringLiteral("ЭЭ-22"));
    // Return goes on from the line edit to the dialog, which presses its default button;
    // keyboardAndScreenReader() checks that this is OK.
    QTest::keyClick(f->Edit_group, Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(hstest::services().lab().variant(), 12);
    QCOMPARE(hstest::services().lab().group(), QStringLiteral("ЭЭ-22"));

    // Enter on a refused variant only shows the message.
    auto refused = open();
    typeInto(VariantControls(refused.get()).Edit_variant, QStringLiteral("0"));
    QTest::keyClick(VariantControls(refused.get()).Edit_variant, Qt::Key_Return);
    // The count covers both dialogs of this test, so it also shows that the accepted one raised no
    // message.
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(refused->isVisible());
    QCOMPARE(hstest::services().lab().variant(), 12);
}

void tst_VariantDialog::keyboardAndScreenReader()
{
    auto dialog = open();
    const VariantControls c(dialog.get());
    const VariantControls *f = &c;
    // Each field has a label with a letter that moves to it, and a name of
    // its own for a screen reader.
    const std::pair<QLabel *, QLineEdit *> pairs[] = { { f->Label_variant, f->Edit_variant },
        { f->Label_student, f->Edit_student }, { f->Label_group, f->Edit_group } };
    for (const auto &[label, edit] : pairs) {
        QCOMPARE(label->buddy(), edit);
        // In a label with a buddy, & marks the letter that moves the focus to that buddy.
        QVERIFY2(label->text().contains(u'&'), qPrintable(label->text()));
        QVERIFY(!edit->accessibleName().isEmpty());
    }
    QCOMPARE(f->Edit_variant->accessibleName(), QStringLiteral("Вариант"));
    QCOMPARE(f->Edit_student->accessibleName(), QStringLiteral("Студент"));
    QCOMPARE(f->Edit_group->accessibleName(), QStringLiteral("Группа"));
    QVERIFY(f->BitBtn_OK->isDefault());
    // No cap below what a report may carry.
    QVERIFY(f->Edit_student->maxLength() >= 500);
    // 500 is the length of the longest name that keepsNamesWhole() stores.
    QVERIFY(f->Edit_group->maxLength() >= 500);

    // Tab walks the fields, then OK and Cancel, and comes back.
    QWidget *order[] = { f->Edit_variant, f->Edit_student, f->Edit_group, f->BitBtn_OK, f->BitBtn_Cancel };
    QWidget *w = f->Edit_variant;
    for (size_t i = 1; i < std::size(order); ++i) {
        // The focus chain also holds widgets that Tab skips, such as labels, so the walk steps on
        // until one accepts Tab focus. The chain is circular, so the search ends at the starting
        // field at the latest.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        QCOMPARE(w, order[i]);
    }
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    QCOMPARE(w, order[0]);
}

void tst_VariantDialog::menuButtonOpensDialogAndShowsVariant()
{
    QVERIFY(hstest::services().lab().setVariant(0));
    TForm1 *m = menu();
    // Brings the button in line with variant 0 by hand; after the clicks below it must already
    // show the new variant.
    m->showVariant();
    QPushButton *button = menuControl<QPushButton>("BitBtn_variant");
    QCOMPARE(button->text(), QStringLiteral("Вариант…"));
    QCOMPARE(button->geometry(), QRect(97, 208, 84, 25));
    // Between the language list and the help button, touching neither.
    QVERIFY(!button->geometry().intersects(menuControl<QWidget>("ComboBox_Language")->geometry()));
    QVERIFY(!button->geometry().intersects(menuControl<QWidget>("BitBtn_help")->geometry()));

    bool seen = false;
    // Queued before the click because the checks after click(button) expect the dialog to be
    // finished by then; the steps run from the event loop while it is open.
    QTimer::singleShot(0, m, [&] {
        auto *dialog = m->findChild<TForm_variant *>();
        QVERIFY(dialog);
        seen = dialog->isModal() || dialog->windowModality() != Qt::NonModal;
        typeInto(VariantControls(dialog).Edit_variant, QStringLiteral("7"));
        click(VariantControls(dialog).BitBtn_OK);
    });
    click(button);
    // Fails both when the queued steps did not get as far as the dialog and when the dialog was
    // not modal.
    QVERIFY(seen);
    QCOMPARE(hstest::services().lab().variant(), 7);
    QCOMPARE(button->text(), QStringLiteral("Вариант: 7"));
    QCOMPARE(button->accessibleDescription(), QStringLiteral("Задан вариант 7"));

    // Emptied again: back to «Вариант…».
    QTimer::singleShot(0, m, [&] {
        auto *dialog = m->findChild<TForm_variant *>();
        QVERIFY(dialog);
        VariantControls(dialog).Edit_variant->clear();
        click(VariantControls(dialog).BitBtn_OK);
    });
    click(button);
    QCOMPARE(hstest::services().lab().variant(), 0);
    QCOMPARE(button->text(), QStringLiteral("Вариант…"));
    // A closed dialog must not stay among the menu's children: findChild() could return the old
    // one at the next opening.
    QVERIFY(m->findChild<TForm_variant *>() == nullptr);
}

QTEST_MAIN(tst_VariantDialog)
#include "tst_variant_dialog.moc"
