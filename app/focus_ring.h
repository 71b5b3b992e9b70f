#pragma once

class QWidget;

// A dark blue ring drawn just outside whichever control of `window` has the keyboard focus:
// the style's own focus marks vanish on coloured buttons, empty lists and the colour swatch.
namespace app {

void show_focus_ring(QWidget* window);

// The ring's colour, for tests that look for it.
inline constexpr unsigned focus_ring_rgb = 0x0b3d91;

} // namespace app
