#pragma once

// The desktop's usual keys, once the tabs are built: Ctrl+O presses the current tab's first
// Select File button, Ctrl+Q closes the window (asking first while a job runs), Ctrl+PgDown and
// Ctrl+PgUp show the next and the previous tab, round the ends. The tab captions' tooltips and
// each tab's first Select File button's tooltip name them.
namespace app {

void add_window_shortcuts();

} // namespace app
