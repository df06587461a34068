// The Qt headers that most sources of the program include, precompiled once
// and shared by the toolkit, the stands and the application.
#pragma once

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
