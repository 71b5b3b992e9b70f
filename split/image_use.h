#pragma once

#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <set>
#include <vector>

// Where the pages draw their pictures, and how large: a picture may lose pixels only down to
// what its largest drawing needs.
namespace split {

// The largest extent, in points, along which a page draws a picture's width and its height.
struct DrawnSize {
    double width = 0;
    double height = 0;
    // Some page draws it over half its area or more: a scanned page, whose text a reader may
    // have to recognise.
    bool fills_a_page = false;
};

struct ImageUses {
    // Image XObjects drawn by page content, forms within it and annotation appearances.
    std::map<QPDFObjGen, DrawnSize> drawn;
    // Images that must stay as they are: drawn where no size can be told (patterns, Type 3
    // glyphs, soft-mask groups, content that does not parse), or serving as another image's
    // mask, soft mask or alternate.
    std::set<QPDFObjGen> kept;
};

ImageUses find_image_uses(const std::vector<QPDFPageObjectHelper>& pages);

} // namespace split
