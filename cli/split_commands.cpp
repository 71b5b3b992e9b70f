#include "app/whole_number.h"
#include "cli/command.h"
#include "platform/pdf_document.h"
#include "split/reduction.h"
#include "split/split_run.h"

#include <QString>
#include <array>
#include <iostream>
#include <stdexcept>

namespace cli {

namespace {

// "-" stands for an empty entry.
QString entry_argument(const std::string& text) {
    return text == "-" ? QString() : text_argument(text);
}

void run_range_mode(split::Source& source, const Arguments& entries) {
    std::array<split::RangeEntries, 3> sets;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& set = sets[i / 2];
        (i % 2 == 0 ? set.from : set.to) = entry_argument(entries[i]);
    }
    if (sets[0].from.isEmpty() && sets[0].to.isEmpty())
        throw std::runtime_error("Please Enter proper Start and End Page");
    const bool completed = split::split_by_ranges(source, sets, [](int, const QString& path) {
        std::cout << path.toLocal8Bit().constData() << std::endl;
    });
    if (!completed)
        throw std::runtime_error("Invalid Page Numbers");
}

// split IN K, or split IN --ranges F1 T1 [F2 T2 [F3 T3]]: outputs beside IN as the tab names
// them. Count mode prints V, range mode the path of each file written.
void split_pdf(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    const bool range_mode = arguments[1] == "--ranges";
    if (range_mode && (arguments.size() % 2 != 0 || arguments.size() < 4))
        throw UsageError("--ranges takes one to three pairs F T");
    if (!range_mode && arguments.size() != 2)
        throw UsageError("count mode takes IN K");
    auto source = split::Source::open(text_argument(arguments[0]));
    if (range_mode) {
        run_range_mode(source, {arguments.begin() + 2, arguments.end()});
        return;
    }
    const std::int64_t part_count = app::whole_number(text_argument(arguments[1]));
    split::split_by_count(source, part_count,
                          [](std::int64_t value) { std::cout << value << std::endl; });
}

void reduce(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    auto document = platform::pdf::Document::open(text_argument(arguments[0]));
    split::compress_page_contents(document);
    split::write_reduced(document, text_argument(arguments[1]));
}

} // namespace

std::vector<Command> split_commands() {
    return {
        {.name = "split",
         .synopsis = "IN K | IN --ranges F1 T1 [F2 T2 [F3 T3]]",
         .summary = "split a PDF into consecutive parts, or by up to three page ranges",
         .details = "Writes the parts beside IN as IN's name with \"_split.pdf\" and a running "
                    "number, as the\nSplit PDF tab does. With K it prints the pages-per-part "
                    "value that follows from K;\nwith --ranges it prints the path of each file "
                    "written (\"-\" for an empty field).",
         .example = "glorvane split book.pdf --ranges 1 10 11 20",
         .argument_count_min = 2,
         .argument_count_max = 8,
         .flags = {"--ranges"},
         .run = split_pdf},
        {.name = "reduce",
         .synopsis = "IN OUT",
         .summary = "write a smaller copy of a PDF (page content compressed)",
         .details = "Writes OUT: IN with its page content streams compressed.",
         .example = "glorvane reduce scan.pdf scan_reduced.pdf",
         .argument_count_min = 2,
         .argument_count_max = 2,
         .run = reduce},
    };
}

} // namespace cli
