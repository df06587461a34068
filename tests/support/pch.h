// The Qt headers that nearly every test includes, precompiled once for all
// test targets. Single classes rather than the module headers: a test pays
// for loading the whole precompiled header, so it holds what tests use.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
