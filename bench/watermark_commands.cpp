#include "app/whole_number.h"
#include "bench/driver_commands.h"
#include "platform/pdf_writer.h"
#include "protect/encryption.h"
#include "watermark/stamp_run.h"
#include "watermark/text_rules.h"

#include <QString>

namespace driver {

namespace {

// Stamps TEXT on pages START to END of IN as the Watermark Pages tab does, range brought
// into the document, and writes the whole document to OUT.
void watermark_pages(const Arguments& arguments) {
    const QString text = watermark::trim_unicode_space(QString::fromUtf8(arguments[2]));
    if (text.isEmpty())
        throw std::runtime_error("Please Enter Watermark Text");
    const auto start = app::to_whole_number(QString::fromUtf8(arguments[3]));
    const auto end = app::to_whole_number(QString::fromUtf8(arguments[4]));
    if (!start || !end)
        throw std::runtime_error("Invalid start/end page numbers");
    const QString colour = arguments.size() > 5 ? QString::fromUtf8(arguments[5]) : "Grey";

    auto document = protect::read_all_pages(QString::fromLocal8Bit(arguments[0]));
    const int page_count = document.page_count();
    if (page_count <= 0)
        throw std::runtime_error("This PDF has no pages.");
    watermark::stamp_range(document, text, watermark::_hex_to_rgb01(colour),
                           watermark::range_in_document(*start, *end, page_count));
    platform::pdf::write(document, QString::fromLocal8Bit(arguments[1]));
}

} // namespace

std::vector<Command> watermark_commands() {
    return {{"watermark", "IN OUT TEXT START END [#rrggbb]", 5, 6, watermark_pages}};
}

} // namespace driver
