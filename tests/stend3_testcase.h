#pragma once

// The set-up of every stand 3 test file, as a base class of its test object;
// a test file includes "moc_stend3_testcase.cpp" once.

#include "tests/stend3_fixture.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QObject>
#include <QTest>

#include <memory>

namespace hstest {

// What every stand 3 test file does around its cases: the application set
// up as the program does it, the window made once, and for each case scripted
// boxes and the window opened as the menu opens it (without the modal loop:
// the show resets the stand), then closed.
class Stand3TestCase : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase()
    {
        QVERIFY(window3());
    }
    void cleanupTestCase()
    {
        hstest::destroyWindows3();
    }
    void init()
    {
        m_boxes = std::make_unique<ScriptedBoxes>(hstest::services());
        window3()->show();
    }
    void cleanup()
    {
        window3()->close();
        m_boxes.reset();
    }

protected:
    std::unique_ptr<ScriptedBoxes> m_boxes;
};

} // namespace hstest
