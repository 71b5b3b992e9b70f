#pragma once

#include <QString>

namespace app {

// The folder in which every PDF open dialog starts; empty until the first tab's opener sets it.
inline QString last_directory;

// Stores the folder that holds `chosen_path`; an empty path (a cancelled dialog) changes nothing.
void set_last_directory_from(const QString& chosen_path);

} // namespace app
