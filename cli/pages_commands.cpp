#include "app/whole_number.h"
#include "cli/command.h"
#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "pages/page_keeping.h"
#include "pages/page_replacement.h"
#include "pages/replacement_mapping.h"
#include "platform/pdf_document.h"

#include <QString>
#include <QStringList>
#include <climits>

namespace cli {

namespace {

// "-" stands for an entry left empty.
QString entry_argument(const Arguments& arguments, size_t at) {
    if (at >= arguments.size() || arguments[at] == "-")
        return {};
    return text_argument(arguments[at]);
}

void merge(const Invocation& call) {
    QStringList inputs;
    for (size_t i = 1; i < call.arguments.size(); ++i)
        inputs.append(text_argument(call.arguments[i]));
    pages::merge_files(inputs, text_argument(call.arguments[0]));
}

void delete_pages(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    if (arguments.size() % 2 != 0)
        throw UsageError("each From page needs its To page");
    auto source = platform::pdf::Document::open(text_argument(arguments[0]));
    if (entry_argument(arguments, 2).isEmpty() && entry_argument(arguments, 3).isEmpty())
        throw std::runtime_error("Please Enter proper Start and End Page");
    const pages::DeletionRanges ranges{{pages::range_bound(entry_argument(arguments, 2)),
                                        pages::range_bound(entry_argument(arguments, 3))},
                                       {pages::range_bound(entry_argument(arguments, 4)),
                                        pages::range_bound(entry_argument(arguments, 5))},
                                       {pages::range_bound(entry_argument(arguments, 6)),
                                        pages::range_bound(entry_argument(arguments, 7))}};
    pages::write_kept_pages(source, ranges, text_argument(arguments[1]));
}

// Rewrites BASE in place as the Replace Pages tab does, with To filled from the other three.
void replace(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    const QString base_path = text_argument(arguments[0]);
    pages::ReplaceNumbers numbers;
    numbers.start = app::whole_number(text_argument(arguments[1]));
    numbers.end = app::whole_number(text_argument(arguments[2]));
    numbers.from = app::whole_number(text_argument(arguments[4]));
    numbers.to = pages::filled_to_page(numbers.start, numbers.end, numbers.from);
    auto base = platform::pdf::Document::open(base_path);
    const int base_count = base.page_count();
    auto replacement = platform::pdf::Document::open(text_argument(arguments[3]));
    const int replacement_count = replacement.page_count();
    if (pages::first_invalid_field(numbers, base_count, replacement_count))
        throw std::runtime_error("Invalid Page Number");
    pages::apply_replacement(base, replacement,
                             pages::replacement_mapping(numbers, base_count, replacement_count));
    pages::write_in_place(base, base_path);
}

} // namespace

std::vector<Command> pages_commands() {
    return {
        {.name = "merge",
         .synopsis = "OUT IN...",
         .summary = "join PDFs, in the order given, into one",
         .details = "Writes OUT: the pages of every IN in the order given, with their outlines "
                    "and form fields.",
         .example = "glorvane merge MergedFile.pdf cover.pdf body.pdf appendix.pdf",
         .argument_count_min = 2,
         .argument_count_max = INT_MAX,
         .run = merge},
        {.name = "delete",
         .synopsis = "IN OUT F1 T1 [F2 T2 [F3 T3]]",
         .summary = "write a copy of a PDF without up to three page ranges",
         .details = "Writes OUT: the pages of IN outside the ranges From-To, as the Delete Pages "
                    "tab reads\nits six fields; \"-\" stands for a field left empty.",
         .example = "glorvane delete report.pdf report_Updated.pdf 2 4 9 -",
         .argument_count_min = 4,
         .argument_count_max = 8,
         .run = delete_pages},
        {.name = "replace",
         .synopsis = "BASE START END REPL FROM",
         .summary = "replace pages START to END of a PDF, in place, by pages of another",
         .details = "Replaces pages START to END of BASE by as many pages of REPL from page "
                    "FROM on, and\nrewrites BASE in place (keep a copy first).",
         .example = "glorvane replace contract.pdf 3 4 signed.pdf 1",
         .argument_count_min = 5,
         .argument_count_max = 5,
         .run = replace},
    };
}

} // namespace cli
