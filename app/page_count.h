#pragma once

#include <QString>

namespace app {

// The page count of the PDF at `path`, read off the GUI thread so that the window repaints
// while a large file is opened. Throws what opening the file throws. Call it from the GUI thread.
int read_page_count(const QString& path);

} // namespace app
