#pragma once

#include <stdexcept>

namespace platform::workbook {

// Failures of the workbook layer; what() is a sentence fit for a message box.
class WorkbookError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::workbook
