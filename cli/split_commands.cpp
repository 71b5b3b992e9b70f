/*
 * Runs split and reduce: it sorts out the options that stand among their words, fills the inputs
 * of the split jobs and lists the files that range mode wrote. Words that do not fit are refused
 * with UsageError before a job starts, which ends in exit status 2. Both options are declared as
 * flags in the table and arrive in the argument list itself, so the handlers look for them there
 * and the argument counts include them.
 */
#include "app_core/whole_number.h"
#include "cli/command.h"
#include "cli/output_files.h"
#include "split/reduce_size_job.h"
#include "split/split_pdf_job.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <iostream>

namespace cli {

namespace {

// "-" stands for an empty entry.
QString entry_argument(const std::string& text) {
    return text == "-" ? QString() : text_argument(text);
}

// split IN K, or split IN --ranges F1 T1 [F2 T2 [F3 T3]]: outputs beside IN as the tab names
// them. Count mode prints the pages of the longest part, range mode the path of each file written.
void split_pdf(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    // Reading position 1 relies on the table's minimum of two words.
    const bool range_mode = arguments[1] == "--ranges";
    // IN and --ranges are two words, so complete pairs make an even total: 4, 6 or 8. The upper
    // end is not tested here; it is the table's maximum of 8.
    if (range_mode && (arguments.size() % 2 != 0 || arguments.size() < 4))
        throw UsageError("--ranges takes one to three pairs F T");
    if (!range_mode && arguments.size() != 2)
        throw UsageError("count mode takes IN K");
    split::split_pdf::SplitInputs inputs;
    inputs.source = text_argument(arguments[0]);
    if (!range_mode) {
        inputs.parts = text_argument(arguments[1]);
        // Only the lower bound can be checked here, as the document is not open yet. "0", "-2" and
        // "two" are all refused as usage errors.
        const auto part_count = app::to_whole_number(inputs.parts);
        if (!part_count || *part_count < 1)
            throw UsageError("K is the number of parts: a whole number from 1 to the page count");
        finish(split::split_pdf::split_pdf(inputs, call.progress), call.progress);
        return;
    }
    // From and To alternate as they do on the command line, so a word's position gives its field
    // directly.
    QString* const fields[] = {&inputs.set1_from, &inputs.set1_to,   &inputs.set2_from,
                               &inputs.set2_to,   &inputs.set3_from, &inputs.set3_to};
    // At most 8 words leave indexes 0 to 5, exactly the six fields; raising argument_count_max
    // would need more of them. For "book.pdf --ranges 1 10 11 20" the first set is 1 to 10, the
    // second 11 to 20, and the third stays empty.
    for (size_t i = 2; i < arguments.size(); ++i)
        *fields[i - 2] = entry_argument(arguments[i]);
    const auto outcome = finish(split::split_pdf::split_pdf(inputs, call.progress), call.progress);
    // One path per line in the locale's encoding, so that the shell can use it as a file name.
    for (const QString& path : outcome.files_written)
        std::cout << path.toLocal8Bit().constData() << std::endl;
}

// reduce IN OUT [--images PRESET]: pictures as they are unless a preset is named.
void reduce(const Invocation& call) {
    // A copy, because the option and its value are taken out below and the call's own words are
    // const.
    Arguments paths = call.arguments;
    split::ImagePreset images = split::ImagePreset::lossless;
    const auto option = std::find(paths.begin(), paths.end(), "--images");
    if (option != paths.end()) {
        // When --images is the last word there is nothing after it to read; that case joins the
        // unknown names as "no preset".
        const auto preset =
            option + 1 == paths.end() ? std::nullopt : split::image_preset_named(*(option + 1));
        if (!preset)
            throw UsageError("--images takes lossless, print or email");
        images = *preset;
        // Removes the option and its value, after the value has been read, since erasing
        // invalidates the iterator. "--images email scan.pdf out.pdf" leaves scan.pdf and out.pdf.
        // Before that, position 1 held "email" and not OUT, which is why the check against the
        // inputs is repeated on the shortened list.
        paths.erase(option, option + 2);
    }
    // The table allows four words to make room for the option, so three or four words without it
    // get this far and are refused here.
    if (paths.size() != 2)
        throw UsageError("reduce takes IN OUT");
    // The option may come first, ahead of the files the general check looks at.
    refuse_output_among_inputs(FileArguments{.output = 1}, paths);
    finish(split::reduce_size::reduce_size(
               {text_argument(paths[0]), text_argument(paths[1]), images}, call.progress),
           call.progress);
}

} // namespace

// For reduce, output 1 is right only when the paths come first; the handler covers the other
// order. split sets no files because its words name no output.
std::vector<Command> split_commands() {
    return {
        {.name = "split",
         .synopsis = "IN K | IN --ranges F1 T1 [F2 T2 [F3 T3]]",
         .summary = QT_TRANSLATE_NOOP(
             "Glorvane", "split a PDF into consecutive parts, or by up to three page ranges"),
         .details =
             "Writes the parts beside IN as IN's name with \"_split.pdf\" and a running "
             "number, as the\nSplit PDF tab does. With K (1 to the page count) it writes exactly K "
             "parts of near-equal\nlength, the first ones a page longer, and prints the "
             "pages of the longest part;\nwith --ranges it prints the path of each file "
             "written (\"-\" for an empty field).",
         .example = "glorvane split book.pdf --ranges 1 10 11 20",
         .argument_count_min = 2,
         .argument_count_max = 8,
         .flags = {"--ranges"},
         .run = split_pdf},
        {.name = "reduce",
         .synopsis = "IN OUT [--images lossless|print|email]",
         .summary = QT_TRANSLATE_NOOP(
             "Glorvane", "write a smaller copy of a PDF (page content compressed, pictures too)"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane",
             "Writes OUT: IN with its page content streams compressed. --images chooses what\n"
             "happens to the pictures: lossless (the default) keeps them as they are; print\n"
             "brings those drawn above 300 ppi down to 300 with high JPEG quality; email down\n"
             "to 150 ppi with lower quality, and scanned pages to 200 ppi, at which text\n"
             "recognition still reads them. One-bit scans are coded losslessly (CCITT G4);\n"
             "everything else in the document stays as it is."),
         .example = "glorvane reduce scan.pdf scan_reduced.pdf --images email",
         .argument_count_min = 2,
         .argument_count_max = 4,
         .flags = {"--images"},
         .files = FileArguments{.output = 1},
         .run = reduce},
    };
}

} // namespace cli
