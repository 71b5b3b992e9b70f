#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Where start-up looks for "p.ico" and "open.png", in this order: the working folder, the
// program's own folder, and the data folder installed beside the program.
QStringList picture_folders(const QString& program_folder);

// The path of `file_name` in the first of `folders` that holds it; the bare name, read from the
// working folder, when none does.
QString picture_path(const QString& file_name, const QStringList& folders);

} // namespace app
