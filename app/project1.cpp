// The program's entry: set up the application, create the windows once and
// run the message loop.

#include "app/banner.h"
#include "app/unit1.h"
#include "toolkit/fonts.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    tk::useOwnFontConfiguration();
    QApplication app(argc, argv);
    tk::setUpApplicationLook(app);
    CreateMainForms();
    Form2->show();
    // What the first window does not need waits until it is on the screen.
    QTimer::singleShot(0, &app, [&app] {
        tk::installTranslations(app);
        CreateStandForms();
    });
    const int code = app.exec();
    DestroyForms();
    return code;
}
