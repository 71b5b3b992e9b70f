#pragma once

class QWidget;

namespace pages {

// Runs `handler` through app::run_handler each time `widget` receives the keyboard focus,
// whatever moved it there (mouse, Tab key, the program); the focus change itself goes ahead.
void on_focus_in(QWidget* widget, void (*handler)());

} // namespace pages
