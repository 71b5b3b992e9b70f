#pragma once

#include <QImage>
#include <string>

// A PDF whose one page is a picture only, as a scanner makes it: no text layer.
namespace fixtures {

// `picture` (any format; stored in grey) drawn over the whole page of `width` x `height` points.
std::string scanned_pdf(const QImage& picture, double width = 612, double height = 792);

} // namespace fixtures
