#pragma once

#include <QtGlobal>

namespace tk {

// Gives the program a small font configuration of its own before Qt asks
// fontconfig for one: the system font folders and caches and the Liberation
// families the windows are drawn with, then DejaVu and, for the characters
// beyond the Basic Multilingual Plane that neither has (emoji such as 🧪),
// Unifont Upper: outline glyphs, which a PDF embeds, where a colour emoji
// font would print nothing on the lab report's page. Every lab machine then
// shows the same glyphs whatever its desktop's font rules, and start-up does
// not parse the system's many rule files. Returns false (and changes nothing)
// when the configuration cannot be set up; Qt then uses the system's.
//
// Windows has no fontconfig: there it chooses Qt's FreeType font engine
// (the one that draws the Linux glyphs) for the windows platform, unless
// QT_QPA_PLATFORM is set; false when it is. In the browser Qt draws with
// FreeType anyway: nothing to do, false.
bool useOwnFontConfiguration();

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
// Registers the fonts shipped with the program (Liberation, Unifont Upper)
// as application fonts (a Windows machine has none of them, a browser gives
// Qt no fonts): on Windows those of the fonts folder beside the program, in
// the browser those compiled in. On Windows it also takes back the platform
// choice of
// useOwnFontConfiguration(), so that no program started from here inherits
// it. Needs the application object.
void useShippedFonts();
#endif

} // namespace tk
