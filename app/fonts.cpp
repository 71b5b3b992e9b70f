#include "app/fonts.h"

namespace app {

namespace {

QFont make_font(const QString& family, int points, bool bold, bool italic = false,
                bool underlined = false) {
    QFont font(family, points, bold ? QFont::Bold : QFont::Normal, italic);
    font.setUnderline(underlined);
    return font;
}

} // namespace

void create_fonts() {
    // Where the Windows families are missing, stand-ins of about their widths keep the widget
    // tables inside the fixed window: URW Gothic shares Century Gothic's metrics (both follow
    // Avant Garde Gothic); Nimbus Sans is about as wide as Trebuchet MS and Segoe UI.
    QFont::insertSubstitution("Century Gothic", "URW Gothic");
    QFont::insertSubstitution("Trebuchet MS", "Nimbus Sans");
    QFont::insertSubstitution("Segoe UI", "Nimbus Sans");
    headfont = make_font("Trebuchet MS", 18, true, false, true);
    subheadfont = make_font("Century Gothic", 10, true);
    bodyfont = make_font("Century Gothic", 11, true);
    textfont = make_font("Century Gothic", 11, false);
    smallfont = make_font("Century Gothic", 8, false);
    slantfont = make_font("Century Gothic", 10, false, true);
    brandfont = make_font("Segoe UI", 11, true);
}

} // namespace app
