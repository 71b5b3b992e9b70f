#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

namespace platform {

// The module `file` beside the running program, loaded with every symbol bound (so a module
// that does not fit the installed libraries fails here, with a message, rather than ending the
// program at its first call) and never unloaded: its function `entry`. Throws
// std::runtime_error "The NAME module is missing: FILE" or "The NAME module cannot be loaded:
// REASON", NAME being `name`.
QFunctionPointer module_entry(const QString& file, const char* entry, const std::string& name);

// Where a module lies: `from_programs` is its path from the running program's folder.
QString module_file(const char* from_programs);

} // namespace platform
