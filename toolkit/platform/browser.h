#pragma once

// What the browser around the WebAssembly build offers in place of the
// desktop's: the language the student's browser asks pages for, and a
// storage that outlives a reload of the page (the browser's localStorage
// for the page's site, through Qt's settings for WebAssembly). Compiled for
// the browser only; the desktop keeps its settings in a file.

#include <QString>

#include <optional>

namespace tk {

// navigator.language: "ru-RU", "en-GB", "de"; empty where the browser
// gives none.
QString browserLanguage();

// The value kept under key for this program in the browser's storage;
// nullopt when there is none. Where the browser keeps nothing for the page
// (cookies and site data blocked), nothing outlives the page.
std::optional<QString> browserSetting(const QString &key);
// False when the browser would not keep it.
bool setBrowserSetting(const QString &key, const QString &value);

// The program's end in a page: the page's main loop never returns, so
// there is no exit() to make; every window is hidden and the page says the
// program has ended (and how to start it again).
void endInBrowser();

} // namespace tk
