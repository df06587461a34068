// The program's entry: set up the application, create the windows once and
// run the message loop.

#include "app/unit1.h"
#include "toolkit/platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tk::setUpApplication(app);
    CreateForms();
    Form1->show();
    const int code = app.exec();
    DestroyForms();
    return code;
}
