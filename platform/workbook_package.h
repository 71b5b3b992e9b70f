#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <string>

namespace platform::workbook {

// The most a package may inflate to, over all its parts: a guard against zip bombs.
inline constexpr std::uint64_t max_inflated_bytes = 256ull * 1024 * 1024;

// An .xlsx package (a zip archive) read wholly into memory; the file is closed again at once.
class Package {
  public:
    // Throws WorkbookError for a file that is missing, not a zip archive, damaged, or that
    // would inflate past max_inflated_bytes.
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
