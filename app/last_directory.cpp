/*
 * Remembers the folder part of a chosen path: "/a/b.pdf" stores "/a".
 */
#include "app/last_directory.h"

#include <QFileInfo>

namespace app {

void set_last_directory_from(const QString& chosen_path) {
    if (!chosen_path.isEmpty())
        last_directory = QFileInfo(chosen_path).path();
}

} // namespace app
