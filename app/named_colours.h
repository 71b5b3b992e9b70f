#pragma once

#include <QColor>
#include <QString>

namespace app {

// The toolkit colour names the tabs use, as X11 defines them ("Grey" is 190, 190, 190).
// A "#rrggbb" string is taken as it stands; an unknown name gives an invalid colour.
QColor named_colour(const QString& name);

// The colour as a style-sheet value, "rgb(r, g, b)".
QString style_colour(const QString& name);

} // namespace app
