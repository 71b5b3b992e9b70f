#pragma once

#include "platform/page_content.h"
#include "tables/engine/table.h"

// Text and rules turned by quarter turns, so that text written in another direction reads
// upright, and boxes found that way turned back onto the page.
namespace tables::engine {

// The glyph's box as seen with `rotation` (quarter turns clockwise) turned back to upright;
// its own rotation counted from there.
platform::page_content::Glyph upright(const platform::page_content::Glyph& glyph, int rotation);
platform::page_content::Segment upright(const platform::page_content::Segment& segment,
                                        int rotation);
// A box found in upright space, back where it lies on the page.
Box on_page(const Box& box, int rotation);

} // namespace tables::engine
