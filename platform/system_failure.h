#pragma once

#include <string>
#include <system_error>
#include <utility>

namespace platform {

// A failure of the operating system, with its code, that reads as the sentence users see
// ("No such file or directory: PATH") rather than as the call that failed.
class SystemFailure : public std::system_error {
  public:
    SystemFailure(std::error_code code, std::string text)
        : std::system_error(code), text_(std::move(text)) {}

    const char* what() const noexcept override { return text_.c_str(); }

  private:
    std::string text_;
};

} // namespace platform
