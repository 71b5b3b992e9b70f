#pragma once

#include <QCoreApplication>

namespace app {

// The program's words: Texts::tr("...") gives them in the desktop's language where a
// translation is installed (app::install_translations). The sources are the English texts
// users know, kept exactly, slips included ("Encription"), so English reads as it always did.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Glorvane)
};

} // namespace app
