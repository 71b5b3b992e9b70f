#include "bench/driver_commands.h"
#include "tables/engine/extractors.h"
#include "tables/engine/json.h"
#include "tables/extract_tables_job.h"

#include <QString>
#include <iostream>

namespace driver {

namespace {

std::string selection_argument(const Arguments& arguments, std::size_t at) {
    return arguments.size() > at ? arguments[at] : std::string();
}

void print_tables(const Arguments& arguments) {
    const auto tables =
        tables::engine::read_tables(argument_text(arguments[0]), selection_argument(arguments, 1));
    std::cout << tables::engine::to_json(tables) << std::endl;
}

// As method 1 of the Extract Tables tab, with OUT for its output.
void write_csv(const Arguments& arguments) {
    finish(tables::extract_tables::extract_csv(
        {argument_text(arguments[0]),
         argument_text(arguments.size() > 2 ? arguments[2] : ""),
         {},
         argument_text(arguments[1])},
        {}));
}

} // namespace

std::vector<Command> tables_commands() {
    return {
        {"tables", "IN [PAGES]   (all, 3, 1,2,3, 2-5, 1,3-5; empty: all)", 1, 2, print_tables},
        {"tables-csv", "IN OUT [PAGE]   (empty: all pages)", 2, 3, write_csv},
    };
}

} // namespace driver
