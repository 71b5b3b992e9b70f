#pragma once

#include "platform/readable_file.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace platform {

// Every output of the program is saved through these two functions. The bytes go into a
// temporary file beside `path`; every write, the flush and an fsync are checked, and only then
// is the temporary renamed over `path` and the folder synced. The temporary is an unnamed file
// (O_TMPFILE) where the file system offers one, given a name only to be renamed, so a killed
// process leaves nothing behind; a named one (by path, or where there is no other) is removed on
// SIGINT, SIGTERM and SIGHUP. SIGXFSZ is ignored: a file size limit fails the save with "File
// too large" like any failed write. On any failure the temporary is
// removed, `path` keeps its old contents, and a std::system_error (platform::SystemFailure) names
// the cause and the path
// ("No space left on device: /home/u/a.pdf").
//
// The saved file keeps the mode of the file it replaces; a new file gets the mode the user's
// umask gives, as a plain write would. The system's calls live in atomic_save_linux.cpp.
// `check`, when given, reads the written file back before it takes its name; what it throws
// fails the save.
void save_atomically(const QString& path, const std::function<void(QIODevice& out)>& write,
                     const std::function<void(ReadableFile written)>& check = {});

// The same for writers that need a file name of their own (libraries that open the file
// themselves): `write` receives the temporary path to fill.
void save_atomically_via_path(const QString& path,
                              const std::function<void(const QString& temporary_path)>& write);

// Files saved together: each is written as save_atomically writes it but stays unnamed (an
// unnamed file, open until the batch ends), so that all take their names at once or none does.
// `commit` syncs them all, names them all and syncs each folder once; a batch ended without
// a commit, or whose commit failed before the naming, leaves nothing.
class SaveBatch {
  public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    void add(const QString& path, const std::function<void(QIODevice& out)>& write);
    void commit();

  private:
    struct Pending;
    std::vector<std::unique_ptr<Pending>> pending_;
};

// Makes `copy` a second name of the file at `source` (following a link), replacing any file
// called `copy` at once and syncing the folder: a copy that costs no bytes. It stays untouched
// only as long as nobody writes `source` in place; the saves above never do, they rename a new
// file over the old name. False, with nothing changed, where the file system refuses (no such
// names, another file system); throws when the name cannot be given (a folder called `copy`).
bool save_as_second_name(const QString& source, const QString& copy);

} // namespace platform
