#include "tables/engine/number_form.h"

#include <regex>

namespace tables::engine {

bool has_number_form(const std::string& text) {
    static const std::regex plain(R"([+-]?(0|[1-9][0-9]*)(\.[0-9]+)?)");
    static const std::regex grouped(R"([+-]?[1-9][0-9]{0,2}(,[0-9]{3})+(\.[0-9]+)?)");
    return std::regex_match(text, plain) || std::regex_match(text, grouped);
}

} // namespace tables::engine
