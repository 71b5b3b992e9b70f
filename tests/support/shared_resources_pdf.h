#pragma once

#include <string>

namespace fixtures {

// Pages as office suites write them: one resource dictionary, naming every image and font,
// shared by all pages. Page N shows "Page N" and image (N - 1) x images / pages, so each image
// is on consecutive pages only, as photos in a report are. With
// `outside_drawers`, three pages also draw with resources their own content streams do not
// name, which must survive: page 1 a form XObject without resources, page 2 an annotation
// whose appearance has none, page 3 a Type 3 font whose glyph has none; each draws an image of
// the shared dictionary that no page's content names.
std::string shared_resources_pdf(int pages, int images, int image_bytes, bool outside_drawers);

// The image XObjects in a PDF (a written file holds only the objects its pages reach).
int image_count(const std::string& pdf);

} // namespace fixtures
