#include "cli/command.h"
#include "tables/engine/extractors.h"
#include "tables/engine/json.h"
#include "tables/engine/page_selection.h"
#include "tables/table_workbook.h"

#include <QString>
#include <iostream>

namespace cli {

namespace {

std::string selection_argument(const Arguments& arguments, std::size_t at) {
    return arguments.size() > at ? arguments[at] : std::string();
}

void print_tables(const Invocation& call) {
    const auto tables = tables::engine::read_found_tables(text_argument(call.arguments[0]),
                                                          selection_argument(call.arguments, 1));
    std::cout << tables::engine::to_json(tables) << std::endl;
}

void write_csv(const Invocation& call) {
    tables::engine::convert_to_csv(text_argument(call.arguments[0]),
                                   text_argument(call.arguments[1]),
                                   selection_argument(call.arguments, 2));
}

// As the Extract Tables (Multiple Pages) button: one sheet per table.
void write_workbook(const Invocation& call) {
    const std::string selection = selection_argument(call.arguments, 2);
    const auto tables = tables::engine::read_tables(text_argument(call.arguments[0]), selection);
    if (tables.empty())
        throw std::runtime_error(tables::engine::no_tables_found(selection));
    tables::write_table_workbook(text_argument(call.arguments[1]), tables);
}

const char* const pages_help =
    "PAGES selects pages: all, 3, 1,2,3, 2-5, 1,3-5; empty or left out: all.\n"
    "Without any table on the selected pages it fails and writes nothing.";

} // namespace

std::vector<Command> tables_commands() {
    return {
        {.name = "tables",
         .synopsis = "IN [PAGES]",
         .summary = "print the tables of chosen pages as JSON",
         .details = std::string("Prints a JSON list of tables, each a list of rows, each a list "
                                "of cell texts or null.\n") +
                    pages_help,
         .example = "glorvane tables statement.pdf 2-5",
         .argument_count_min = 1,
         .argument_count_max = 2,
         .run = print_tables},
        {.name = "tables-csv",
         .synopsis = "IN OUT [PAGES]",
         .summary = "write the tables of chosen pages as CSV",
         .details = std::string("Writes OUT: the tables one after another as CSV.\n") + pages_help,
         .example = "glorvane tables-csv statement.pdf statement_tables.csv 3",
         .argument_count_min = 2,
         .argument_count_max = 3,
         .run = write_csv},
        {.name = "tables-xlsx",
         .synopsis = "IN OUT [PAGES]",
         .summary = "write the tables of chosen pages to a workbook, one sheet per table",
         .details = std::string("Writes OUT (.xlsx): sheets \"Table 1\", \"Table 2\", ..., "
                                "row 1 holding the column\nnumbers, the table below it.\n") +
                    pages_help,
         .example = "glorvane tables-xlsx statement.pdf statement_tables.xlsx 1,3-5",
         .argument_count_min = 2,
         .argument_count_max = 3,
         .run = write_workbook},
    };
}

} // namespace cli
