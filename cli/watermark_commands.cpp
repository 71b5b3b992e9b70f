#include "app/whole_number.h"
#include "cli/command.h"
#include "platform/pdf_writer.h"
#include "protect/encryption.h"
#include "watermark/stamp_run.h"
#include "watermark/text_rules.h"

#include <QString>

namespace cli {

namespace {

// Stamps TEXT on pages START to END of IN as the Watermark Pages tab does, range brought
// into the document, and writes the whole document to OUT.
void watermark_pages(const Invocation& call) {
    const Arguments& arguments = call.arguments;
    const QString text = watermark::trim_unicode_space(QString::fromUtf8(arguments[2]));
    if (text.isEmpty())
        throw std::runtime_error("Please Enter Watermark Text");
    const auto start = app::to_whole_number(QString::fromUtf8(arguments[3]));
    const auto end = app::to_whole_number(QString::fromUtf8(arguments[4]));
    if (!start || !end)
        throw std::runtime_error("Invalid start/end page numbers");
    const QString colour = arguments.size() > 5 ? QString::fromUtf8(arguments[5]) : "Grey";

    auto document = protect::read_all_pages(text_argument(arguments[0]));
    const int page_count = document.page_count();
    if (page_count <= 0)
        throw std::runtime_error("This PDF has no pages.");
    watermark::stamp_range(document, text, watermark::_hex_to_rgb01(colour),
                           watermark::range_in_document(*start, *end, page_count));
    platform::pdf::write(document, text_argument(arguments[1]));
}

} // namespace

std::vector<Command> watermark_commands() {
    return {{.name = "watermark",
             .synopsis = "IN OUT TEXT START END [COLOUR]",
             .summary = "stamp a translucent diagonal text on a range of pages",
             .details = "Writes OUT: IN with TEXT stamped diagonally across pages START to END "
                        "(brought into\nthe document, swapped when reversed). COLOUR is "
                        "#rrggbb; any other text, and no\nCOLOUR, stamps grey.",
             .example = "glorvane watermark report.pdf report_watermark.pdf DRAFT 1 12 '#ff0000'",
             .argument_count_min = 5,
             .argument_count_max = 6,
             .run = watermark_pages}};
}

} // namespace cli
