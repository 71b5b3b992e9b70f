/*
 * Finds how large the pages draw each image, by following the transformation matrix through page
 * contents, nested forms and annotation appearances. ContentWalk tracks the matrix in one stream
 * and calls back at each Do; UseFinder then either notes the image's size or walks into the form,
 * which starts another ContentWalk. Images reachable through patterns, Type 3 fonts, soft masks or
 * content that does not parse go into uses.kept, which the caller lets outweigh any size in
 * uses.drawn. start_page must be called before a page is walked, as note_drawn compares against
 * its area.
 */
#include "split/image_use.h"

#include <algorithm>
#include <cmath>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFMatrix.hh>
#include <string>

namespace split {

namespace {

// Forms nest rarely more than a few deep; a loop of forms is damage, not content.
constexpr int deepest_form = 16;

bool is_image(QPDFObjectHandle object) {
    return object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Image");
}

bool is_form(QPDFObjectHandle object) {
    return object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form");
}

std::vector<QPDFObjectHandle> dictionary_values(QPDFObjectHandle dictionary) {
    std::vector<QPDFObjectHandle> values;
    if (dictionary.isDictionary())
        for (auto& [key, value] : dictionary.getDictAsMap())
            values.push_back(value);
    return values;
}

// Anything but six numbers gives the identity matrix, which is also what a form without a /Matrix
// means.
QPDFMatrix matrix_of(QPDFObjectHandle array) {
    if (array.isArray() && array.getArrayNItems() == 6) {
        std::vector<double> numbers;
        for (auto& item : array.aitems())
            if (item.isNumber())
                numbers.push_back(item.getNumericValue());
        if (numbers.size() == 6)
            return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    }
    return {};
}

// One finder serves all pages, so sizes grow to the largest seen anywhere and kept pictures add
// up. It holds a reference to the ImageUses it fills, which must outlive it.
class UseFinder {
  public:
    explicit UseFinder(ImageUses& uses) : uses_(uses) {}

    void walk_content(QPDFObjectHandle content, QPDFObjectHandle resources, const QPDFMatrix& start,
                      int depth);
    void walk_annotations(QPDFPageObjectHelper& page, const QPDFMatrix& page_space);
    // The area, in the page space, of the page walked next.
    void start_page(double area) { page_area_ = area; }

    // Every image `resources` can reach: it stays as it is.
    void keep_all_in(QPDFObjectHandle resources, int depth);

  private:
    void draw(QPDFObjectHandle xobject, QPDFObjectHandle resources, const QPDFMatrix& ctm,
              int depth);
    void keep_unmeasured_users(QPDFObjectHandle resources, int depth);
    void note_drawn(QPDFObjectHandle image, const QPDFMatrix& ctm);

    ImageUses& uses_;
    // Resource dictionaries already gone through by keep_all_in; pages often share one, and a
    // dictionary can lead back to itself.
    std::set<QPDFObjGen> kept_walked_;
    double page_area_ = 0;
};

// Follows one content stream's graphics state far enough to know the matrix at each Do.
class ContentWalk : public QPDFObjectHandle::ParserCallbacks {
  public:
    ContentWalk(const QPDFMatrix& start,
                std::function<void(const std::string&, const QPDFMatrix&)> on_do)
        : states_{start}, on_do_(std::move(on_do)) {}

    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) {
            // Operands come before their operator, so they pile up here until it arrives.
            operands_.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        if (op == "q")
            states_.push_back(states_.back());
        else if (op == "Q" && states_.size() > 1)
            states_.pop_back();
        else if (op == "cm" && operands_.size() == 6)
            concat_operands();
        else if (op == "Do" && operands_.size() == 1 && operands_[0].isName())
            on_do_(operands_[0].getName(), states_.back());
        // Runs for unknown operators too, or their operands would be counted towards the next cm
        // or Do.
        operands_.clear();
    }
    void handleEOF() override {}

  private:
    void concat_operands() {
        double numbers[6];
        for (int i = 0; i < 6; ++i) {
            if (!operands_[static_cast<std::size_t>(i)].isNumber())
                return;
            numbers[i] = operands_[static_cast<std::size_t>(i)].getNumericValue();
        }
        // The new matrix applies before those already in force, as cm requires. A scale of 2
        // followed by 100 0 0 50 0 0 cm draws an image 200 wide and 100 high.
        states_.back().concat(
            QPDFMatrix(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]));
    }

    std::vector<QPDFMatrix> states_;
    std::vector<QPDFObjectHandle> operands_;
    std::function<void(const std::string&, const QPDFMatrix&)> on_do_;
};

// An image fills the unit square, so the lengths of the matrix's two column directions are its
// drawn sides, even when turned: 0 200 -100 0 0 0 gives a width of 200 and a height of 100.
void UseFinder::note_drawn(QPDFObjectHandle image, const QPDFMatrix& ctm) {
    auto& size = uses_.drawn[image.getObjGen()];
    size.width = std::max(size.width, std::hypot(ctm.a, ctm.b));
    size.height = std::max(size.height, std::hypot(ctm.c, ctm.d));
    // The determinant is the drawn area, whatever the rotation or skew. Once set by one drawing,
    // the flag stays set.
    if (std::abs(ctm.a * ctm.d - ctm.b * ctm.c) >= page_area_ / 2)
        size.fills_a_page = true;
    auto dictionary = image.getDict();
    // Masks and alternates are images too and might also be drawn by themselves; changing one for
    // that use would alter it for the picture that refers to it.
    for (const char* key : {"/SMask", "/Mask"})
        if (dictionary.getKey(key).isStream())
            uses_.kept.insert(dictionary.getKey(key).getObjGen());
    for (auto& alternate : dictionary.getKey("/Alternates").aitems())
        if (alternate.isDictionary() && alternate.getKey("/Image").isStream())
            uses_.kept.insert(alternate.getKey("/Image").getObjGen());
}

void UseFinder::draw(QPDFObjectHandle xobject, QPDFObjectHandle resources, const QPDFMatrix& ctm,
                     int depth) {
    // Images are recorded by object number, which only an indirect object has.
    if (is_image(xobject) && xobject.isIndirect()) {
        note_drawn(xobject, ctm);
    } else if (is_form(xobject) && depth < deepest_form) {
        auto form = xobject.getDict();
        QPDFMatrix placed = ctm;
        // The form's own matrix applies to its content first, before the matrix in force at the
        // Do.
        placed.concat(matrix_of(form.getKey("/Matrix")));
        auto own = form.getKey("/Resources");
        // A form without resources looks its names up in those of the content that draws it. It is
        // walked anew at each Do, since a later drawing may be larger; the depth ends a form that
        // draws itself.
        walk_content(xobject, own.isDictionary() ? own : resources, placed, depth + 1);
    }
}

void UseFinder::walk_content(QPDFObjectHandle content, QPDFObjectHandle resources,
                             const QPDFMatrix& start, int depth) {
    // These users never show up as a Do in this stream, so they are looked for in the resources
    // instead.
    keep_unmeasured_users(resources, depth);
    auto xobjects =
        resources.isDictionary() ? resources.getKey("/XObject") : QPDFObjectHandle::newNull();
    ContentWalk walk(start, [&](const std::string& name, const QPDFMatrix& ctm) {
        if (xobjects.isDictionary())
            draw(xobjects.getKey(name), resources, ctm, depth);
    });
    // Sizes noted before a failure stay in uses_.drawn; marking everything in reach as kept is
    // what overrides them.
    try {
        // A page's /Contents may be an array of streams, which has to be parsed as one run because
        // operators and graphics state carry over from piece to piece.
        if (content.isStream())
            content.parseAsContents(&walk);
        else
            QPDFObjectHandle::parseContentStream(content, &walk);
    } catch (const std::exception&) {
        // Sizes from content that does not parse are not to be trusted.
        keep_all_in(resources, depth);
    }
}

// A pattern cell, a Type 3 glyph or a soft mask group is drawn at a scale this walk does not
// follow, so the images within could be shown larger than any size measured elsewhere.
void UseFinder::keep_unmeasured_users(QPDFObjectHandle resources, int depth) {
    if (!resources.isDictionary())
        return;
    for (auto& pattern : dictionary_values(resources.getKey("/Pattern")))
        if (pattern.isStream())
            keep_all_in(pattern.getDict().getKey("/Resources"), depth + 1);
    for (auto& font : dictionary_values(resources.getKey("/Font")))
        if (font.isDictionary() && font.getKey("/Subtype").isNameAndEquals("/Type3"))
            keep_all_in(font.getKey("/Resources"), depth + 1);
    for (auto& state : dictionary_values(resources.getKey("/ExtGState"))) {
        // /SMask may also be the name /None, which has no group to look into.
        auto mask = state.isDictionary() ? state.getKey("/SMask") : QPDFObjectHandle::newNull();
        if (mask.isDictionary() && mask.getKey("/G").isStream())
            keep_all_in(mask.getKey("/G").getDict().getKey("/Resources"), depth + 1);
    }
}

void UseFinder::keep_all_in(QPDFObjectHandle resources, int depth) {
    if (!resources.isDictionary() || depth > deepest_form)
        return;
    // Direct dictionaries have no object number to remember, so for them only the depth limit ends
    // a loop.
    if (resources.isIndirect() && !kept_walked_.insert(resources.getObjGen()).second)
        return;
    for (auto& xobject : dictionary_values(resources.getKey("/XObject"))) {
        if (is_image(xobject) && xobject.isIndirect())
            uses_.kept.insert(xobject.getObjGen());
        else if (is_form(xobject))
            keep_all_in(xobject.getDict().getKey("/Resources"), depth + 1);
    }
    keep_unmeasured_users(resources, depth);
}

// An appearance is drawn into the annotation's rectangle: its box, through its matrix, is
// scaled onto the rectangle.
void UseFinder::walk_annotations(QPDFPageObjectHelper& page, const QPDFMatrix& page_space) {
    for (auto& annotation : page.getAnnotations()) {
        const auto rect = annotation.getRect();
        auto appearances = annotation.getAppearanceDictionary();
        // Each appearance and state counts, not just the one now shown, because a viewer may
        // switch to another with a larger picture.
        for (auto& kind : dictionary_values(appearances)) {
            std::vector<QPDFObjectHandle> streams;
            if (kind.isStream())
                streams.push_back(kind);
            else
                for (auto& state : dictionary_values(kind))
                    if (state.isStream())
                        streams.push_back(state);
            for (auto& stream : streams) {
                auto form = stream.getDict();
                const QPDFMatrix own = matrix_of(form.getKey("/Matrix"));
                const auto box = own.transformRectangle(form.getKey("/BBox").getArrayAsRectangle());
                const double width = box.urx - box.llx;
                const double height = box.ury - box.lly;
                // A box without extent gives no scale and would divide by zero below, so its
                // pictures are kept.
                if (width <= 0 || height <= 0) {
                    keep_all_in(form.getKey("/Resources"), 1);
                    continue;
                }
                // The matrix added last applies first: the form's own, then the shift of its box
                // to the origin, then the scaling and move onto the rectangle. A box of 100 x 50
                // shown in a rectangle of 200 x 100 doubles the size of the pictures in it.
                QPDFMatrix placed = page_space;
                placed.concat(QPDFMatrix((rect.urx - rect.llx) / width, 0, 0,
                                         (rect.ury - rect.lly) / height, rect.llx, rect.lly));
                placed.concat(QPDFMatrix(1, 0, 0, 1, -box.llx, -box.lly));
                placed.concat(own);
                walk_content(stream, form.getKey("/Resources"), placed, 1);
            }
        }
    }
}

} // namespace

ImageUses find_image_uses(const std::vector<QPDFPageObjectHelper>& pages) {
    ImageUses uses;
    UseFinder finder(uses);
    for (auto page : pages) {
        auto dictionary = page.getObjectHandle();
        auto unit = dictionary.getKey("/UserUnit");
        // /UserUnit is the size of a page unit in 1/72 inch. With 2, a picture 100 units wide is
        // noted as 200 points, the measure kept_pixels expects.
        const double user_unit = unit.isNumber() ? unit.getNumericValue() : 1.0;
        const QPDFMatrix page_space(user_unit, 0, 0, user_unit, 0, 0);
        const auto box = page.getCropBox().getArrayAsRectangle();
        // The area takes the unit twice, once per axis, to match the determinant note_drawn
        // compares it with.
        finder.start_page(std::abs((box.urx - box.llx) * (box.ury - box.lly)) * user_unit *
                          user_unit);
        // getAttribute also finds resources inherited from the page tree, and false keeps it from
        // copying shared ones into the page.
        finder.walk_content(dictionary.getKey("/Contents"), page.getAttribute("/Resources", false),
                            page_space, 0);
        finder.walk_annotations(page, page_space);
    }
    return uses;
}

} // namespace split
