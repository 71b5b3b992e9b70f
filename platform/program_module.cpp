/*
 * Locates a module relative to the running program and fetches one function from it.
 */
#include "platform/program_module.h"

#include "platform/program_location.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <stdexcept>

namespace platform {

QString module_file(const char* from_programs) {
    // QFileInfo reads the path in the system's own encoding (UTF-16 on Windows).
    return QFileInfo((running_program().parent_path() / from_programs).lexically_normal())
        .filePath();
}

QFunctionPointer module_entry(const QString& file, const char* entry, const std::string& name) {
    // Checked first so that an absent file gets its own message, not the loader's.
    if (!QFile::exists(file))
        throw std::runtime_error("The " + name + " module is missing: " + file.toStdString());
    QLibrary library(file);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // resolve() loads the library if needed, so null means a failed load or an absent `entry`. The
    // pointer outlives `library`, whose destructor does not unload.
    const auto function = library.resolve(entry);
    if (function == nullptr)
        throw std::runtime_error(
            "The " + name + " module cannot be loaded: " + library.errorString().toStdString());
    return function;
}

} // namespace platform
