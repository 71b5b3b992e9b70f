#include "bench/driver_commands.h"
#include "watermark/watermark_pages_job.h"

#include <QString>

namespace driver {

namespace {

// Stamps TEXT on pages START to END of IN as the Watermark Pages tab does, and writes the
// whole document to OUT.
void watermark_pages(const Arguments& arguments) {
    const QString colour = arguments.size() > 5 ? QString::fromUtf8(arguments[5]) : "Grey";
    finish(watermark::watermark_pages::watermark_pages(
        {argument_text(arguments[0]), QString::fromUtf8(arguments[2]),
         QString::fromUtf8(arguments[3]), QString::fromUtf8(arguments[4]), colour,
         argument_text(arguments[1])},
        {}));
}

} // namespace

std::vector<Command> watermark_commands() {
    return {{"watermark", "IN OUT TEXT START END [#rrggbb]", 5, 6, watermark_pages}};
}

} // namespace driver
