#pragma once

#include <string>
#include <vector>

namespace tables::engine {

// The pages a selection text names, counted from 1, in the order typed: "all" or an empty
// text (every page), one number, a comma list ("1, 2,3"), ranges ("2-5") and mixtures
// ("1,3-5"). Throws std::invalid_argument with a description for any other text, a page 0,
// a range that runs backwards or a page beyond the document.
std::vector<int> selected_pages(const std::string& selection, int page_count);

// The failure description for selected pages without any table.
std::string no_tables_found(const std::vector<int>& pages);
// The same for a selection text: "on page 3" when it names one page.
std::string no_tables_found(const std::string& selection);

} // namespace tables::engine
