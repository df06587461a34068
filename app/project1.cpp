// The program's entry: set up the application, create the windows once and
// run the message loop.

#include "app/banner.h"
#include "app/windows.h"
#include "toolkit/fonts.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    tk::useOwnFontConfiguration();
    QApplication app(argc, argv);
    tk::setUpApplicationLook(app);
    Windows windows;
    windows.splash()->show();
    // What the first window does not need waits until it is on the screen.
    QTimer::singleShot(0, &app, [&app, &windows] {
        tk::installTranslations(app);
        windows.createStands();
    });
    return app.exec();
}
