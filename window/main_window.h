#pragma once

#include <stdexcept>

namespace app {

// Start-up could not read a picture it needs; what() names the file.
class StartupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Builds the whole window in start-up order: the window with its icon, the fonts, the notebook
// and its ten frames, the footer lines, then every tab. Reads "p.ico" and "open.png" from the
// first folder of app::picture_folders that holds each, and throws StartupError when either
// cannot be read. The window is not shown.
void build_main_window();

} // namespace app
