#pragma once

#include <QString>
#include <map>
#include <string>

namespace platform::workbook {

// An .xlsx package (a zip archive) read wholly into memory; the file is closed again at once.
// The zip work is done by the workbook module (platform/workbook_module.h).
class Package {
  public:
    // Throws WorkbookError for a file that is missing, not a zip archive, damaged, or that
    // would inflate past max_inflated_bytes, and when the workbook module cannot be loaded.
    static Package open(const QString& path);

    bool has_part(const std::string& name) const;
    // The inflated bytes of one part; throws WorkbookError when it is missing or damaged.
    std::string part(const std::string& name) const;

    // Writes the package to `path` atomically with `replaced` parts (name to new bytes) in place
    // of the old ones; every other part is copied as it is, compressed bytes included.
    void save_with(const QString& path, const std::map<std::string, std::string>& replaced) const;

  private:
    std::string bytes_;
    QString path_;
};

} // namespace platform::workbook
