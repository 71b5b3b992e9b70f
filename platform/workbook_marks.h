#pragma once

#include "platform/workbook_package.h"

#include <QString>
#include <memory>

namespace platform::workbook {

enum class Mark { green, red };

// A workbook loaded for marking cells of its active sheet (the sheet selected when it was last
// saved) with a solid fill, and saved back over itself.
class WorkbookMarks {
  public:
    // Throws WorkbookError for a file that is not a workbook, a damaged one, or one past the
    // limits.
    static WorkbookMarks load(const QString& path);
    // The same from the package already read from `path`.
    static WorkbookMarks load(Package package, const QString& path);
    WorkbookMarks(WorkbookMarks&&) noexcept;
    WorkbookMarks& operator=(WorkbookMarks&&) noexcept;
    ~WorkbookMarks();

    // Fills the cell (row and column from 1) solid green or red: both pattern colours FF00FF00
    // or FFFF0000. The cell keeps its value and every other format; a missing cell or row is
    // created in its place.
    void fill(int row, int column, Mark mark);

    // Writes the package back to its own path atomically: only the styles part and the active
    // sheet's part are rewritten, every other part stays byte for byte. Throws on failure, and
    // the workbook is then left as it was.
    void save() const;

  private:
    struct State;
    explicit WorkbookMarks(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace platform::workbook
