#pragma once

#include <QString>

namespace app {

// The output beside its source: the source's folder ("." when it names none) in native form,
// a separator, the source's stem and `suffix`. Built from the text alone; touches no file.
QString sibling_output_path(const QString& source, const QString& suffix);

// An output path left empty means the tab's own output name, `own()`: the window always leaves
// it empty, the command line passes the path it was given.
template <typename OwnName> QString given_or_own(const QString& given, OwnName&& own) {
    return given.isEmpty() ? QString(own()) : given;
}

// The same where the tab's own name lies beside the source: sibling_output_path.
QString given_or_sibling(const QString& given, const QString& source, const QString& suffix);

// The file name without its last extension; ".profile" and "notes." are their own stems.
QString path_stem(const QString& path);

// `folder`, created with every missing parent when nothing exists there. Throws
// std::runtime_error when it cannot be created.
QString made_folder(const QString& folder);

// `name` in the desktop's documents folder (home/Documents unless the desktop names another),
// made as made_folder does.
QString user_output_folder(const QString& name);

} // namespace app
