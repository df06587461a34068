#pragma once

namespace tk {

// Gives the program a small font configuration of its own before Qt asks
// fontconfig for one: the system font folders and caches and the Liberation
// families the windows are drawn with. Every lab machine then shows the same
// glyphs whatever its desktop's font rules, and start-up does not parse the
// system's many rule files. Returns false (and changes nothing) when the
// configuration cannot be set up; Qt then uses the system's.
bool useOwnFontConfiguration();

} // namespace tk
