// The Qt headers that nearly every test includes, precompiled once for all
// test targets.
#pragma once

#include <QtTest>
#include <QtWidgets>
