#include "platform/workbook_module.h"

#include "platform/program_location.h"
#include "platform/workbook_error.h"

#include <QFile>
#include <QLibrary>

namespace platform::workbook {

namespace {

QString module_file() {
    const auto file = (running_program().parent_path() / GLORVANE_WORKBOOK_MODULE_FROM_PROGRAMS)
                          .lexically_normal();
    return QFile::decodeName(QByteArray::fromStdString(file.string()));
}

// Binds every symbol on loading, so a module that does not fit the installed libraries fails
// here, with a message, rather than ending the program at its first call.
const WorkbookModule& load_module() {
    const QString file = module_file();
    if (!QFile::exists(file))
        throw WorkbookError("The workbook module is missing: " + file.toStdString());
    QLibrary library(file);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto entry = reinterpret_cast<ModuleEntry>(library.resolve(module_entry));
    if (entry == nullptr)
        throw WorkbookError("The workbook module cannot be loaded: " +
                            library.errorString().toStdString());
    return *entry();
}

} // namespace

const WorkbookModule& workbook_module() {
    // Loaded once and never unloaded; a failed load is tried again at the next call.
    static const WorkbookModule& module = load_module();
    return module;
}

} // namespace platform::workbook
