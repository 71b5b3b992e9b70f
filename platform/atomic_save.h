#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace platform {

// Writes into a temporary file beside `path` and moves it into place only when the writer
// returned normally, so no half-written file ever carries the output's name and a file
// rewritten in place is never left truncated. Throws std::runtime_error on failure.
void save_atomically(const QString& path, const std::function<void(QIODevice& out)>& write);

// The same for writers that need a file name of their own (libraries that open the file
// themselves): `write` receives the temporary path to fill.
void save_atomically_via_path(const QString& path,
                              const std::function<void(const QString& temporary_path)>& write);

} // namespace platform
