/*
 * Limits the documented size to the free screen area, width and height separately.
 */
#include "window/window_size.h"

namespace app {

QSize window_size_for(QSize available, QSize frame) {
    return documented_window_size.boundedTo(available - frame);
}

} // namespace app
