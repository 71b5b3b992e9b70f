#pragma once

#include <QString>
#include <string_view>

namespace app {

// The name of a widget a job's outcome refers to. Each tab declares its names once, as
// constants beside its job, and both the job and the tab's widget table use those constants:
// no text turns into a name by itself, so a misspelt name does not compile.
class WidgetName {
  public:
    explicit constexpr WidgetName(std::string_view name) : name_(name) {}

    QString text() const { return QString::fromLatin1(name_); }
    constexpr bool operator==(const WidgetName& other) const { return name_ == other.name_; }

  private:
    std::string_view name_;
};

} // namespace app
