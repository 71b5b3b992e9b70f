#pragma once

#include <QLocale>

// The window and the command line speak the desktop's language where a translation of the
// program is built in (German, French); any other language keeps the English texts.
namespace app {

// Installs the program's translation for `language` and the toolkit's own (dialog buttons),
// replacing any installed before; English installs none. Needs the application object.
void install_translations(const QLocale& language = QLocale::system());

} // namespace app
