#pragma once

#include <stdexcept>

namespace platform::pdf {

// Failures of the PDF layer; what() is a sentence fit for a message box.
class PdfError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The document refused the password it was given.
class WrongPassword : public PdfError {
  public:
    using PdfError::PdfError;
};

} // namespace platform::pdf
