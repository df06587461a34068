/*
 * Compiles one of three variants: the browser build registers fonts from its resources, the
 * fontconfig build makes an in-memory configuration the current one, and the Windows build steers
 * Qt through an environment variable, then loads the font files beside the executable.
 * useOwnFontConfiguration() has to run before the application object exists, because Qt reads the
 * platform choice while creating it. On Windows useShippedFonts() follows once that object is
 * there.
 */
#include "toolkit/platform/fonts.h"

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#else
#include <fontconfig/fontconfig.h>
#endif

namespace tk {

#if defined(Q_OS_WASM)

bool useOwnFontConfiguration()
{
    return false;
}

void useShippedFonts()
{
    const QDir folder(QStringLiteral(":/webfonts"));
    const QStringList files = folder.entryList({ QStringLiteral("*.ttf") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

#elif !defined(Q_OS_WIN)

namespace {

constexpr const char *kFontConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <alias binding="same"><family>sans-serif</family><prefer><family>Liberation Sans</family><family>DejaVu Sans</family><family>Unifont Upper</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>Liberation Serif</family><family>DejaVu Serif</family><family>Unifont Upper</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>Liberation Mono</family><family>DejaVu Sans Mono</family><family>Unifont Upper</family></prefer></alias>
</fontconfig>
)";

} // namespace

bool useOwnFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    // Parsing and the font scan touch only this private configuration, so a failure here leaves
    // the current one as it was.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kFontConfiguration), FcFalse)
        || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
    // A configuration can parse and still find no font in its folders; making it current would
    // leave Qt nothing to draw with.
    if (!fonts || fonts->nfont == 0) {
        FcConfigDestroy(config);
        return false;
    }
    // FcConfigSetCurrent takes its own reference.
    const bool ok = FcConfigSetCurrent(config);
    // Drops the reference from FcConfigCreate on both outcomes: after a failure this frees the
    // configuration.
    FcConfigDestroy(config);
    return ok;
}

#else

namespace {

// Set only when the variable was written here, so a value from the user's environment is never
// removed.
bool platformChosenHere = false;

} // namespace

bool useOwnFontConfiguration()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    platformChosenHere = true;
    return true;
}

void useShippedFonts()
{
    if (platformChosenHere) {
        qunsetenv("QT_QPA_PLATFORM");
        platformChosenHere = false;
    }
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList files
        = folder.entryList({ QStringLiteral("*.ttf"), QStringLiteral("*.otf") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(folder.filePath(file)); // a damaged file is left out
}

#endif

} // namespace tk
