// A model test that reaches QWidget through the module's own folder, which
// the include paths of Qt Core and Qt Gui let through. It compiles, and must
// not link: no Qt Widgets on the models' link line (tests/core.cmake).

#include "stands/stend2/model2.h"

#include <QtWidgets/QWidget>

int main()
{
    QWidget plot;
    plot.resize(stend2::kTicksPerRun, 1);
    return plot.isVisible() ? 1 : 0;
}
