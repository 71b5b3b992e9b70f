#include "app_core/output_paths.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace app {

QString path_stem(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto dot = name.lastIndexOf('.');
    return dot > 0 && dot < name.size() - 1 ? name.left(dot) : name;
}

QString sibling_output_path(const QString& source, const QString& suffix) {
    QString parent = QDir::toNativeSeparators(QFileInfo(source).path());
    // A parent that already ends in a separator (the root folder) gets no second one.
    if (!parent.endsWith(QDir::separator()))
        parent += QDir::separator();
    return parent + path_stem(source) + suffix;
}

QString user_output_folder(const QString& name) {
    const QString folder = QDir::toNativeSeparators(QDir::homePath() + "/Documents/" + name);
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the folder " + folder.toStdString());
    return folder;
}

} // namespace app
