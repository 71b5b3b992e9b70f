/*
 * Turns the words of merge, delete and replace into the inputs of the page jobs and describes the
 * three commands in a table. Each handler picks its words by position, converts them to QString,
 * runs its job with the call's progress and hands the result to finish. The positions used in a
 * handler, the synopsis, the argument counts and the file positions in the table describe the same
 * word order, so they have to change together.
 */
#include "cli/command.h"
#include "pages/delete_pages_job.h"
#include "pages/merge_job.h"
#include "pages/replace_pages_job.h"
#include "pages/replacement_mapping.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <climits>

namespace cli {

namespace {

// "-" stands for an entry left empty.
QString entry_argument(const Arguments& arguments, size_t at) {
    // The index is tested before the word is read, so callers may ask for positions that were not
    // given. A missing word and "-" both come back as a null QString.
    if (at >= arguments.size() || arguments[at] == "-")
        return {};
    return text_argument(arguments[at]);
}

void merge(const Invocation& call) {
    // Word 0 is OUT, so the inputs start at 1. Their order is kept, and a file named twice is
    // listed twice.
    QStringList inputs;
    for (size_t i = 1; i < call.arguments.size(); ++i)
        inputs.append(text_argument(call.arguments[i]));
    finish(
        pages::merge::merge_listed_files({inputs, text_argument(call.arguments[0])}, call.progress),
        call.progress);
}

void delete_pages(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    // IN and OUT are two words, so an even total means complete pairs. With the table's limits of
    // 4 to 8, this refuses 5 and 7.
    if (arguments.size() % 2 != 0)
        throw UsageError("each From page needs its To page");
    // The job takes OUT last, after the six range fields, although it is the second word. For
    // "report.pdf report_Updated.pdf 2 4 9 -" the fields are 2, 4, 9 and three empty ones: the "-"
    // and the two positions past the end.
    finish(pages::delete_pages::delete_pages(
               {text_argument(arguments[0]), entry_argument(arguments, 2),
                entry_argument(arguments, 3), entry_argument(arguments, 4),
                entry_argument(arguments, 5), entry_argument(arguments, 6),
                entry_argument(arguments, 7), text_argument(arguments[1])},
               call.progress),
           call.progress);
}

// Rewrites BASE in place as the Replace Pages tab does, with To filled from the other three,
// after keeping its untouched copy as the tab does after the base was picked.
void replace(const Invocation& call) {
    // The words are BASE, START, END, REPL, FROM, but the job takes both files first, so positions
    // 3 and 4 are not passed in the order typed.
    const Arguments& arguments = call.arguments;
    const QString start = text_argument(arguments[1]);
    const QString end = text_argument(arguments[2]);
    const QString from = text_argument(arguments[4]);
    // When filled_to_text has no value to give, To goes to the job as an empty text; nothing is
    // refused at this point.
    finish(pages::replace_pages::replace_pages(
               {text_argument(arguments[0]), text_argument(arguments[3]), start, end, from,
                pages::filled_to_text(start, end, from).value_or(QString()), true},
               call.progress),
           call.progress);
}

} // namespace

// In merge, input_count 0 makes the check of OUT against the inputs run to the last word. The
// replace entry sets no files, because BASE is meant to be both read and rewritten and that check
// is skipped for a command without them.
std::vector<Command> pages_commands() {
    return {
        {.name = "merge",
         .synopsis = "OUT IN...",
         .summary = QT_TRANSLATE_NOOP("Glorvane", "join PDFs, in the order given, into one"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane",
             "Writes OUT: the pages of every IN in the order given, with their outlines "
             "and form fields."),
         .example = "glorvane merge MergedFile.pdf cover.pdf body.pdf appendix.pdf",
         .argument_count_min = 2,
         .argument_count_max = INT_MAX,
         .files = FileArguments{.output = 0, .first_input = 1, .input_count = 0},
         .run = merge},
        {.name = "delete",
         .synopsis = "IN OUT F1 T1 [F2 T2 [F3 T3]]",
         .summary =
             QT_TRANSLATE_NOOP("Glorvane", "write a copy of a PDF without up to three page ranges"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane",
             "Writes OUT: the pages of IN outside the ranges From-To, as the Delete Pages "
             "tab reads\nits six fields; \"-\" stands for a field left empty."),
         .example = "glorvane delete report.pdf report_Updated.pdf 2 4 9 -",
         .argument_count_min = 4,
         .argument_count_max = 8,
         .files = FileArguments{.output = 1},
         .run = delete_pages},
        {.name = "replace",
         .synopsis = "BASE START END REPL FROM",
         .summary = QT_TRANSLATE_NOOP(
             "Glorvane", "replace pages START to END of a PDF, in place, by pages of another"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane",
             "Replaces pages START to END of BASE by as many pages of REPL from page "
             "FROM on, and\nrewrites BASE in place after saving its untouched copy as "
             "BASE_original.pdf\n(BASE is left as it is when the copy cannot be saved)."),
         .example = "glorvane replace contract.pdf 3 4 signed.pdf 1",
         .argument_count_min = 5,
         .argument_count_max = 5,
         .run = replace},
    };
}

} // namespace cli
