/*
 * Looks a colour name up by linear search in a small fixed table, and turns the result into the
 * text a Qt style sheet takes.
 */
#include "app/named_colours.h"

#include <array>
#include <utility>

namespace app {

namespace {

struct NamedColour {
    const char* name;
    int red, green, blue;
};

constexpr std::array<NamedColour, 14> x11_colours{{
    {"DodgerBlue3", 24, 116, 205},
    {"dodger blue", 30, 144, 255},
    {"grey10", 26, 26, 26},
    {"midnight blue", 25, 25, 112},
    {"DodgerBlue2", 28, 134, 238},
    {"purple2", 145, 44, 238},
    {"yellow3", 205, 205, 0},
    {"gold", 255, 215, 0},
    {"Grey", 190, 190, 190},
    {"green", 0, 255, 0},
    {"red", 255, 0, 0},
    {"blue", 0, 0, 255},
    {"black", 0, 0, 0},
    {"white", 255, 255, 255},
}};

} // namespace

QColor named_colour(const QString& name) {
    // The match is exact, case and spaces included: "grey10" is found, "Grey10" is not.
    for (const auto& colour : x11_colours)
        if (name == QLatin1String(colour.name))
            return QColor(colour.red, colour.green, colour.blue);
    if (name.startsWith('#'))
        return QColor::fromString(name);
    return {};
}

QString style_colour(const QString& name) {
    // An unknown name comes out as "rgb(0, 0, 0)", since an invalid QColor holds zeros.
    const QColor colour = named_colour(name);
    return QString("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace app
