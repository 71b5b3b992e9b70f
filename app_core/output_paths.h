#pragma once

#include <QString>

namespace app {

// The output beside its source: the source's folder ("." when it names none) in native form,
// a separator, the source's stem and `suffix`. Built from the text alone; touches no file.
QString sibling_output_path(const QString& source, const QString& suffix);

// The file name without its last extension; ".profile" and "notes." are their own stems.
QString path_stem(const QString& path);

// home/Documents/`name`, created with every missing parent when nothing exists there.
// Throws std::runtime_error when it cannot be created.
QString user_output_folder(const QString& name);

} // namespace app
