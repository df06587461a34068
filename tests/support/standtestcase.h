#pragma once

// The set-up of every stand test file, as a base class of its test object;
// a test file includes "moc_standtestcase.cpp" once.

#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace hstest {

// What every stand test file does around its cases: the program's windows
// made once as the program makes them, and for each case
// scripted boxes and the stand opened as the menu opens it (without the modal
// loop: the show resets the stand), then closed. A test object that does more
// around its cases declares the slot itself and calls this one.
class StandTestCase : public QObject {
    Q_OBJECT

public:
    using Stand = QWidget *(*)();
    explicit StandTestCase(Stand stand)
        : m_stand(stand)
    {
    }

protected slots:
    void initTestCase()
    {
        m_windows = std::make_unique<AppWindows>();
        QVERIFY(m_stand());
    }
    void cleanupTestCase()
    {
        m_windows.reset();
    }
    void init()
    {
        m_boxes = std::make_unique<ScriptedBoxes>(services());
        m_stand()->show();
    }
    void cleanup()
    {
        m_stand()->close();
        m_boxes.reset();
    }

protected:
    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<ScriptedBoxes> m_boxes;

private:
    Stand m_stand;
};

} // namespace hstest
