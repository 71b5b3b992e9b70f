#pragma once

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tests {

// A case of a table turned into a CTest name that stays the same when cases are added or
// reordered: letters and digits kept, signs spelt out, letters outside ASCII by their code
// point, so two different texts never share a name.
std::string case_name(std::string_view printed);

// Names each case of a table after how it prints (its PrintTo).
struct PrintedCaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return case_name(testing::PrintToString(info.param));
    }
};

} // namespace tests
