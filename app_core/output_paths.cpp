#include "app_core/output_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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

QString given_or_sibling(const QString& given, const QString& source, const QString& suffix) {
    return given_or_own(given, [&] { return sibling_output_path(source, suffix); });
}

QString made_folder(const QString& folder) {
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the folder " + folder.toStdString());
    return folder;
}

QString user_output_folder(const QString& name) {
    // The desktop's own documents folder (XDG user folders here, the known folder on Windows);
    // home/Documents where the desktop names none.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return made_folder(QDir::toNativeSeparators(documents + "/" + name));
}

} // namespace app
