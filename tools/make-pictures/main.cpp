// Draws every picture the program shows and writes it under the folder given
// as the first argument:
//   pictures/*.jpg  the formula pictures of the stands and the splash pictures,
//   buttons/*.png   the 16 x 16 tool-button glyphs,
//   icons/app.png   the window icon,
//   icons/hicolor/  the same icon in the desktop's sizes and as SVG,
//   help/pictures/  the figures of the help pages.
// An optional second folder receives PNG copies of the formula pictures, once
// as written and once with the edit-field places tinted, to check the layout.

#include "glyphs.h"
#include "help.h"
#include "icons.h"
#include "output.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Pictures need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make-pictures <resource folder> [<preview folder>]\n");
        return EXIT_FAILURE;
    }
    const QDir target(args[1]);
    const QString previews = args.size() > 2 ? args[2] : QString();

    for (const mp::FormulaPicture &picture : mp::formulaPictures()) {
        mp::writeJpeg(target.filePath(picture.path), picture.image);
        if (!previews.isEmpty())
            mp::writePreviews(previews, picture);
    }
    for (const mp::Picture &picture : mp::splashPictures())
        mp::writeJpeg(target.filePath(picture.path), picture.image);
    for (const mp::Picture &glyph : mp::buttonGlyphs())
        mp::writePng(target.filePath(glyph.path), glyph.image);

    for (const mp::Picture &figure : mp::helpFigures())
        mp::writePng(target.filePath(figure.path), figure.image);

    mp::writePng(target.filePath(QStringLiteral("icons/app.png")), mp::appIcon());
    // The desktop's icon theme sizes; the program itself uses icons/app.png.
    for (const int size : { 16, 32, 48, 64, 128, 256 })
        mp::writePng(target.filePath(QStringLiteral("icons/hicolor/%1x%1.png").arg(size)), mp::appIcon(size));
    mp::writeBytes(target.filePath(QStringLiteral("icons/hicolor/scalable.svg")), mp::appIconSvg());
    return EXIT_SUCCESS;
}
