/*
 * Offers the watermark job as a command-line command: the returned entry declares the words it
 * takes, and its run function sorts them into the job's input and hands the job's result to
 * finish() with the call's progress.
 */
#include "cli/command.h"
#include "watermark/watermark_pages_job.h"

#include <QCoreApplication>
#include <QString>

namespace cli {

namespace {

// Stamps TEXT on pages START to END of IN as the Watermark Pages tab does, and writes the
// whole document to OUT.
void watermark_pages(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    // The sixth word is optional: with five, the last index is 4, so arguments[5] is read only
    // past that.
    const QString colour = arguments.size() > 5 ? text_argument(arguments[5]) : "Grey";
    // The job takes the output path last though the command line gives it second. The braces fill
    // by position, so two texts swapped here would still compile.
    finish(
        watermark::watermark_pages::watermark_pages(
            {text_argument(arguments[0]), text_argument(arguments[2]), text_argument(arguments[3]),
             text_argument(arguments[4]), colour, text_argument(arguments[1])},
            call.progress),
        call.progress);
}

} // namespace

std::vector<Command> watermark_commands() {
    return {
        {.name = "watermark",
         .synopsis = "IN OUT TEXT START END [COLOUR]",
         .summary =
             QT_TRANSLATE_NOOP("Glorvane", "stamp a translucent diagonal text on a range of pages"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane", "Writes OUT: IN with TEXT stamped diagonally across pages START to END "
                         "(brought into\nthe document, swapped when reversed). COLOUR is "
                         "#rrggbb; any other text, and no\nCOLOUR, stamps grey."),
         .example = "glorvane watermark report.pdf report_watermark.pdf DRAFT 1 12 '#ff0000'",
         .argument_count_min = 5,
         .argument_count_max = 6,
         .files = FileArguments{.output = 1},
         .run = watermark_pages}};
}

} // namespace cli
