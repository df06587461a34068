// A value out of range in a real warning box, on every stand: the real
// QMessageBox comes up over the stand with the range message and the warning
// icon, the stand's timers hold while it is open, and closing it brings no
// reset: the fields keep what was typed, the drawing stays, and what ran
// before the box runs on.

#include "tests/support/appwindows.h"
#include "tests/support/input.h"
#include "tests/support/realbox.h"
#include "tests/support/stend1_fixture.h"
#include "tests/support/stend2_fixture.h"
#include "tests/support/stend3_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/fields.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace hstest;

namespace {

// One stand's case: its window, the drawing before the refused value, the
// refused value typed and its button pressed, and the state afterwards.
struct WarningCase {
    std::function<QWidget *()> window;
    std::function<QImage()> surface;
    std::function<void()> drawFirst;
    std::function<void()> refuse;
    QString message;
    // The timer that must not tick under the box, and whether it runs again
    // once the box is closed.
    std::function<tk::Timer *()> timer;
    bool timerRunsAfter = false;
    // A field and the text it keeps.
    std::function<QLineEdit *()> field;
    QString kept;
};

} // namespace

Q_DECLARE_METATYPE(WarningCase)

class tst_WarningBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void realWarningBoxDoesNotReset_data();
    void realWarningBoxDoesNotReset();

private:
    std::unique_ptr<AppWindows> m_windows;
};

void tst_WarningBox::initTestCase()
{
    m_windows = std::make_unique<AppWindows>();
}

void tst_WarningBox::cleanupTestCase()
{
    m_windows.reset();
}

void tst_WarningBox::realWarningBoxDoesNotReset_data()
{
    QTest::addColumn<WarningCase>("c");

    QTest::newRow("stand 1, an amplitude that is not a number") << WarningCase {
        [] { return window1(); },
        [] { return surfaceImage1(); },
        [] { build1(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("90")); },
        [] { build1(QStringLiteral("abc"), QStringLiteral("4"), QStringLiteral("5")); },
        tk::amplitudeRule().message,
        [] { return window1()->Timer_demonstration; },
        false,
        [] { return stand1()->Edit_B_Um; },
        QStringLiteral("abc"),
    };
    QTest::newRow("stand 2, a phase of U2 that is not a number, during a run") << WarningCase {
        [] { return window2(); },
        [] { return surfaceImage2(); },
        [] {
            click(stand2()->BitBtn_Build_G2);
            for (int i = 0; i < 40; ++i)
                tick2();
        },
        [] {
            typeInto(stand2()->Edit_fi2, QStringLiteral("abc"));
            click(stand2()->BitBtn_Build_G2);
        },
        tk::phaseRule(2).message,
        [] { return window2()->Timer_Build; },
        false,
        [] { return stand2()->Edit_fi2; },
        QStringLiteral("abc"),
    };
    QTest::newRow("stand 3, an amplitude of U1 out of range, during a highlight") << WarningCase {
        [] { return window3(); },
        [] { return surfaceImage3(); },
        [] {
            typePartOne(QStringLiteral("2"), QStringLiteral("60"));
            click(stand3()->BitBtn1_Build1);
        },
        [] {
            typeInto(stand3()->Edit1_Um1_R, QStringLiteral("0"));
            click(stand3()->BitBtn1_Build1);
        },
        tk::amplitudeRule(1).message,
        [] { return window3()->Timer_Mig; },
        true,
        [] { return stand3()->Edit1_Um1_R; },
        QStringLiteral("0"),
    };
}

void tst_WarningBox::realWarningBoxDoesNotReset()
{
    // Qt's offscreen plugin warns about size hints for every real message
    // box; where warnings are fatal this case runs on the X server instead.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
        QSKIP("real message boxes run on X where warnings are fatal");
    QFETCH(WarningCase, c);
    c.window()->show();
    c.drawFirst();
    const QImage before = c.surface();
    const bool timerRanBefore = c.timer()->isActive();

    QString seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool timerHeld = false;
    {
        const RealBoxAnswer answering(QMessageBox::Yes, [&](QMessageBox *box) {
            seenText = box->text();
            seenIcon = box->icon();
            timerHeld = !c.timer()->isActive();
        });
        c.refuse();
    }

    QCOMPARE(seenText, c.message);
    QCOMPARE(seenIcon, QMessageBox::Warning);
    QVERIFY(timerHeld);
    QVERIFY(c.window()->isVisible());
    // Let the stand become active again after the box, as it would for the user.
    QCoreApplication::processEvents();
    QCOMPARE(c.field()->text(), c.kept);
    QVERIFY(c.surface() == before);
    QCOMPARE(c.timer()->isActive(), c.timerRunsAfter && timerRanBefore);
    c.window()->close();
}

QTEST_MAIN(tst_WarningBox)
#include "tst_warning_box.moc"
