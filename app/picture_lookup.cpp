/*
 * Finds a picture file by trying folders in order and taking the first path that exists.
 */
#include "app/picture_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace app {

QStringList picture_folders(const QString& program_folder) {
    // cleanPath resolves ".." in the joined path as text alone.
    return {QDir::currentPath(), program_folder,
            QDir::cleanPath(program_folder + "/" + GLORVANE_DATA_FROM_PROGRAM)};
}

QString picture_path(const QString& file_name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file_name);
        if (QFileInfo::exists(path))
            return path;
    }
    return file_name;
}

} // namespace app
