#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"

#include <QString>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// A text never becomes a widget name by itself: a job names widgets only through the constants
// its tab declares, so a misspelt name fails to compile instead of failing when the step runs.
static_assert(!std::is_convertible_v<const char*, app::WidgetName>);
static_assert(!std::is_convertible_v<QString, app::WidgetName>);
static_assert(
    !std::is_invocable_v<decltype(&app::JobOutcome::clear), app::JobOutcome&, const char*>);
static_assert(!std::is_invocable_v<decltype(&app::JobOutcome::focus), app::JobOutcome&, QString>);

constexpr app::WidgetName listbox{"listbox"};

TEST(WidgetName, StepsCarryTheNameTheTabDeclared) {
    app::JobOutcome outcome;
    outcome.clear(listbox);
    outcome.colour_line(listbox, 2, "green");
    ASSERT_EQ(outcome.steps.size(), 2u);
    EXPECT_EQ(std::get<app::FieldText>(outcome.steps[0]), (app::FieldText{listbox, {}}));
    EXPECT_EQ(std::get<app::LineColour>(outcome.steps[1]).list.text(), QString("listbox"));
    EXPECT_NE(listbox, app::WidgetName("listbox2"));
}

} // namespace
