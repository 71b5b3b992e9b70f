#pragma once

#include <QFont>

namespace app {

// The seven named fonts, created once at start-up by create_fonts() and shared by every tab.
inline QFont headfont;
inline QFont subheadfont;
inline QFont bodyfont;
inline QFont textfont;
inline QFont smallfont;
inline QFont slantfont;
inline QFont brandfont;

void create_fonts();

} // namespace app
