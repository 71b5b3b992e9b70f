#pragma once

#include "platform/page_content.h"
#include "reader/text_recognition.h"

#include <chrono>

class PDFDoc;

namespace reader {

// The words and grid lines of a scanned page (`number` counted from 1), read from its picture
// rendered in grey at about 300 dpi and straightened, as glyphs and rulings in points on the
// straightened page. `page` brings the page's size and receives them.
void read_scanned_page(PDFDoc& document, int number, TextRecognition& recognition,
                       std::chrono::steady_clock::time_point deadline,
                       platform::page_content::Page& page);

} // namespace reader
