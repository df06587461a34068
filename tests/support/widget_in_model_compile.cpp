// A model test that reaches for a widget. It must not compile: the models
// and their tests see no Qt Widgets header (tests/core.cmake).

#include "stands/stend1/model1.h"

#include <QWidget>

int main()
{
    QWidget window;
    return stend1::Model1().ExamActive1() ? 1 : 0;
}
