/*
 * Runs the three table commands: tables prints JSON, tables-csv and tables-xlsx write a file. The
 * two writing commands share table_inputs and differ only in the job they call, while tables calls
 * the extraction engine directly and prints what it returns, or the finder's trace with --trace.
 * The page selection, the recognition languages and --join-pages are passed on as given, so their
 * meaning is settled in the engine and the jobs.
 */
#include "cli/command.h"
#include "tables/engine/extractors.h"
#include "tables/engine/json.h"
#include "tables/extract_tables_job.h"

#include <QCoreApplication>
#include <QString>
#include <iostream>

namespace cli {

namespace {

// A selection left out becomes an empty text, which by the help means all pages. The position
// differs by command: 1 for tables, 2 where OUT comes before it.
std::string selection_argument(const Arguments& arguments, std::size_t at) {
    return arguments.size() > at ? arguments[at] : std::string();
}

// With --trace: one line per page, what each pass of the finder did and the tables it found;
// a page without tables is no failure there, its trace says why.
void print_traces(const Invocation& call) {
    // The document, the selection and the languages are passed as for a normal run, but
    // --join-pages is not, so it has no effect together with --trace.
    for (const auto& page : tables::engine::trace_tables(
             text_argument(call.arguments[0]), selection_argument(call.arguments, 1), call.progress,
             text_argument(call.ocr_languages)))
        std::cout << tables::engine::to_json(page) << '\n';
    // The lines end in '\n' without a flush, so a long document is not flushed page by page; this
    // one flush at the end does it.
    std::cout.flush();
}

// Fails as the Extract Tables tab words a failed extraction, so its message is tables-csv's.
void print_tables(const Invocation& call) {
    // Leaves before the try block, so a failure while tracing keeps its own wording, without the
    // "An error occurred: " added below.
    if (call.given("--trace"))
        return print_traces(call);
    // Declared outside the try block so that only the extraction gets the reworded failure.
    // Printing starts after it has succeeded, so a failed extraction leaves standard output empty.
    std::vector<tables::engine::Table> found;
    try {
        found = tables::engine::read_found_tables(
            text_argument(call.arguments[0]), selection_argument(call.arguments, 1), call.progress,
            text_argument(call.ocr_languages), call.given("--join-pages"));
    } catch (const std::exception& error) {
        // run_command puts the program's name in front, so the user sees "glorvane: An error
        // occurred: " and the reason, on one line and with exit status 1.
        throw std::runtime_error(std::string("An error occurred: ") + error.what());
    }
    std::cout << tables::engine::to_json(found) << std::endl;
}

// Serves tables-csv and tables-xlsx, which therefore have to keep the same word order: IN, OUT,
// then the selection.
tables::extract_tables::TableInputs table_inputs(const Invocation& call) {
    // The job takes the selection second and OUT fourth, the reverse of the command line. For
    // "statement.pdf statement_tables.csv 3" the fields are statement.pdf, 3, an empty one,
    // statement_tables.csv, then the languages and the switch.
    return {text_argument(call.arguments[0]),
            text_argument(selection_argument(call.arguments, 2)),
            {},
            text_argument(call.arguments[1]),
            text_argument(call.ocr_languages),
            call.given("--join-pages")};
}

// As Extract Tables (Single Page): one page, or all pages when left out.
void write_csv(const Invocation& call) {
    finish(tables::extract_tables::extract_csv(table_inputs(call), call.progress), call.progress);
}

// As Extract Tables (Multiple Pages): one sheet per table.
void write_workbook(const Invocation& call) {
    finish(tables::extract_tables::extract_workbook(table_inputs(call), call.progress),
           call.progress);
}

// Ends with a line break because another help text follows it in each details string.
const char* const join_help =
    "--join-pages: a table continued on the next page (as many columns, its header\n"
    "repeated or not) comes as one table, its header once.\n";

// Has no line break at the end, as command_help adds the blank line before the example.
const char* const pages_help =
    "PAGES selects pages: all, 3, 1,2,3, 2-5, 1,3-5; empty or left out: all.\n"
    "Without any table on the selected pages it fails and writes nothing.\n"
    "The text of scanned pages is recognised in English; --ocr-lang deu+eng names\n"
    "other installed languages (apt install tesseract-ocr-deu adds German).";

// Differs from pages_help only in its first sentence; a change to the shared sentences has to be
// made in both.
const char* const page_help = "PAGE is one page number; left out: all pages.\n"
                              "Without any table on the selected pages it fails and writes "
                              "nothing.\n"
                              "The text of scanned pages is recognised in English; --ocr-lang "
                              "deu+eng names\nother installed languages (apt install "
                              "tesseract-ocr-deu adds German).";

} // namespace

// Unlike flags, switches are asked for by name with call.given and do not take a position, so the
// argument counts cover only IN, OUT and the selection. The details start as a std::string because
// two plain literals cannot be joined with +. The tables command sets no files, since it writes to
// standard output alone.
std::vector<Command> tables_commands() {
    return {
        {.name = "tables",
         .synopsis = "IN [PAGES] [--join-pages] [--trace]",
         .summary = QT_TRANSLATE_NOOP("Glorvane", "print the tables of chosen pages as JSON"),
         .details = std::string("Prints a JSON list of tables, each a list of rows, each a list "
                                "of cell texts or null.\n"
                                "--trace prints instead, per page, one line {\"page\": N, "
                                "\"passes\": [...], \"tables\": [...]}:\n"
                                "each pass of the finder in the order run, by its name, with "
                                "what it produced\nand what it dropped and why.\n") +
                    join_help + pages_help,
         .example = "glorvane tables statement.pdf 2-5",
         .argument_count_min = 1,
         .argument_count_max = 2,
         .recognises_text = true,
         .switches = {"--join-pages", "--trace"},
         .run = print_tables},
        {.name = "tables-csv",
         .synopsis = "IN OUT [PAGE] [--join-pages]",
         .summary =
             QT_TRANSLATE_NOOP("Glorvane", "write the tables of one page, or of all pages, as CSV"),
         .details = std::string("Writes OUT: the tables one after another as CSV.\n") + join_help +
                    page_help,
         .example = "glorvane tables-csv statement.pdf statement_tables.csv 3",
         .argument_count_min = 2,
         .argument_count_max = 3,
         .recognises_text = true,
         .switches = {"--join-pages"},
         .files = FileArguments{.output = 1},
         .run = write_csv},
        {.name = "tables-xlsx",
         .synopsis = "IN OUT [PAGES] [--join-pages]",
         .summary = QT_TRANSLATE_NOOP(
             "Glorvane", "write the tables of chosen pages to a workbook, one sheet per table"),
         .details = std::string("Writes OUT (.xlsx): sheets \"Table 1\", \"Table 2\", ..., "
                                "row 1 holding the column\nnumbers, the table below it.\n") +
                    join_help + pages_help,
         .example = "glorvane tables-xlsx statement.pdf statement_tables.xlsx 1,3-5",
         .argument_count_min = 2,
         .argument_count_max = 3,
         .recognises_text = true,
         .switches = {"--join-pages"},
         .files = FileArguments{.output = 1},
         .run = write_workbook},
    };
}

} // namespace cli
