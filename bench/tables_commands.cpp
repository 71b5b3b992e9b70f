#include "bench/driver_commands.h"
#include "tables/engine/extractors.h"
#include "tables/engine/json.h"

#include <QString>
#include <iostream>

namespace driver {

namespace {

QString path_argument(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

std::string selection_argument(const Arguments& arguments, std::size_t at) {
    return arguments.size() > at ? arguments[at] : std::string();
}

void print_tables(const Arguments& arguments) {
    const auto tables =
        tables::engine::read_tables(path_argument(arguments[0]), selection_argument(arguments, 1));
    std::cout << tables::engine::to_json(tables) << std::endl;
}

void write_csv(const Arguments& arguments) {
    tables::engine::convert_to_csv(path_argument(arguments[0]), path_argument(arguments[1]),
                                   selection_argument(arguments, 2));
}

} // namespace

std::vector<Command> tables_commands() {
    return {
        {"tables", "IN [PAGES]   (all, 3, 1,2,3, 2-5, 1,3-5; empty: all)", 1, 2, print_tables},
        {"tables-csv", "IN OUT [PAGES]", 2, 3, write_csv},
    };
}

} // namespace driver
