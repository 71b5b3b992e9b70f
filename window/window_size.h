#pragma once

#include <QSize>

// The main window's size: 1200 x 500, fixed, wherever the screen has room for it (with the
// window's frame); on a smaller screen as much of that as the screen shows, and the tab pages
// scroll.
namespace app {

inline constexpr QSize documented_window_size{1200, 500};

// `available`: the screen's free area (without panels); `frame`: what the window manager's
// frame and title bar add to the window.
QSize window_size_for(QSize available, QSize frame);

} // namespace app
