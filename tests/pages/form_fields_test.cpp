/*
 * Checks which form fields and widgets survive when PDFs are merged or a page is deleted. Each
 * test writes its inputs into a PageFolder, runs pages::merge_files or pages::write_kept_pages,
 * and hands the output path to form_of. That function reads the finished file back with qpdf and
 * boils it down to a Form, which the tests compare with literal expectations. Widgets are found
 * from the pages and fields from the form's own list, so a mismatch between the two shows up as an
 * empty name or a stray widget.
 */
#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "tests/pages/page_folder.h"
#include "tests/support/split_field_pdf.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>
#include <string>
#include <vector>

namespace {

// A widget on an output page and the field it shows.
struct Widget {
    int page; // from 1
    std::string name;
    std::string value;
    // Lets EXPECT_EQ compare whole vectors, so page, name, value and order must all match.
    bool operator==(const Widget&) const = default;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as Widget for failures to print readable text.
void PrintTo(const Widget& widget, std::ostream* out) {
    *out << "page " << widget.page << " " << widget.name << "=" << widget.value;
}

// Climbs /Parent to the root of the field tree. A widget that is its own field has no /Parent and
// comes back unchanged, so both shapes can be looked up in /Fields, which lists roots only. The
// chain of parents must be finite.
QPDFObjectHandle top_level(QPDFObjectHandle field) {
    while (field.getKey("/Parent").isDictionary())
        field = field.getKey("/Parent");
    return field;
}

// The widgets of `path` in page order, with how many fields its form lists. A widget whose
// field the form does not list is reported with an empty name: a reader would not fill it in.
// Stray widgets belong to a listed field but lie on no page.
struct Form {
    std::vector<Widget> widgets;
    int listed_fields = 0;
    int stray_widgets = 0;
};

// The widgets under `field` (itself when it has no kids) that are not in `placed`.
int stray_under(QPDFObjectHandle field, const std::set<QPDFObjGen>& placed) {
    auto kids = field.getKey("/Kids");
    // A node without a /Kids array is a leaf and counts as the widget itself: 0 if some page
    // showed it, 1 if not. Inner nodes add nothing of their own, only the sum of their kids.
    if (!kids.isArray())
        return placed.count(field.getObjGen()) ? 0 : 1;
    int stray = 0;
    for (auto& kid : kids.aitems())
        stray += stray_under(kid, placed);
    return stray;
}

Form form_of(const QString& path) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    Form form;
    // Fields are told apart by object and generation number, not by name, so two fields that share
    // a name still count as two.
    std::set<QPDFObjGen> listed;
    auto acroform = pdf.getRoot().getKey("/AcroForm");
    if (acroform.isDictionary())
        for (auto& field : acroform.getKey("/Fields").aitems())
            listed.insert(field.getObjGen());
    // Taken from the set, so a field that /Fields lists twice counts once.
    form.listed_fields = static_cast<int>(listed.size());
    int number = 0;
    std::set<QPDFObjGen> placed;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        ++number;
        for (auto& annotation : page.getAnnotations("/Widget")) {
            placed.insert(annotation.getObjectHandle().getObjGen());
            QPDFFormFieldObjectHelper field(annotation.getObjectHandle());
            // Membership is tested on the root, because a widget of a split field is a kid and
            // does not appear in /Fields itself.
            const bool in_form = listed.count(top_level(annotation.getObjectHandle()).getObjGen());
            form.widgets.push_back(
                {number, in_form ? field.getFullyQualifiedName() : "", field.getValueAsString()});
        }
    }
    // Has to follow the page loop: placed is complete only once every page has been visited, and
    // before that kept widgets would count as stray.
    if (acroform.isDictionary())
        for (auto& field : acroform.getKey("/Fields").aitems())
            form.stray_widgets += stray_under(field, placed);
    return form;
}

struct MergeCase {
    const char* name;
    std::vector<bool> with_field; // per input, 2 pages each; "same" lists the first one twice
    bool same_file_twice;
    // Also gives the expected number of listed fields, as each field in these cases has exactly
    // one widget.
    std::vector<Widget> widgets;
};

void PrintTo(const MergeCase& example, std::ostream* out) {
    *out << example.name;
}

class MergedForm : public testing::TestWithParam<MergeCase> {
  protected:
    // GoogleTest builds a new fixture object for each test, so the cases do not share this folder.
    PageFolder folder_;
};

// With two pages per input, input i (from 0) starts at output page 2i + 1, which is where its
// field is expected.
TEST_P(MergedForm, HoldsEveryInputsFieldsUnderDistinctNames) {
    const auto& example = GetParam();
    QStringList inputs;
    for (size_t i = 0; i < example.with_field.size(); ++i) {
        const auto name = QString("in%1.pdf").arg(i);
        // With same_file_twice the later inputs reuse the first path, so one file is opened under
        // two places in the list rather than two equal files.
        inputs.append(
            example.same_file_twice && i > 0
                ? inputs.front()
                : folder_.file(name, fixtures::labelled_pdf(
                                         {.pages = 2, .form_field = example.with_field[i]})));
    }
    const QString output = folder_.path("MergedFile.pdf");
    pages::merge_files(inputs, output);
    const auto form = form_of(output);
    EXPECT_EQ(form.widgets, example.widgets);
    EXPECT_EQ(form.listed_fields, static_cast<int>(example.widgets.size()));
    EXPECT_EQ(form.stray_widgets, 0);
}

// The suffix counts earlier uses of the name, not the place of the input. In ThreeTimes inputs 0,
// 2 and 3 have the field, so it appears on pages 1, 5 and 7 as name, name+1 and name+2.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MergedForm,
    testing::Values(
        MergeCase{"FirstOnly", {true, false}, false, {{1, "name", "Ada"}}},
        MergeCase{"SecondOnly", {false, true}, false, {{3, "name", "Ada"}}},
        MergeCase{"NoForms", {false, false}, false, {}},
        MergeCase{
            "SameNameInTwoFiles", {true, true}, false, {{1, "name", "Ada"}, {3, "name+1", "Ada"}}},
        MergeCase{"SameFileTwice", {true, true}, true, {{1, "name", "Ada"}, {3, "name+1", "Ada"}}},
        MergeCase{"ThreeTimes",
                  {true, false, true, true},
                  false,
                  {{1, "name", "Ada"}, {5, "name+1", "Ada"}, {7, "name+2", "Ada"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two-page input is merged with itself, so the copy covers pages 3 and 4. Its two widgets must
// share the one new name split+1: four widgets, but only two fields.
TEST(MergedSplitField, StaysOneFieldPerInputWithAllItsWidgets) {
    PageFolder folder;
    const QString input = folder.file("split.pdf", fixtures::split_field_pdf(2));
    const QString output = folder.path("MergedFile.pdf");
    pages::merge_files({input, input}, output);
    const auto form = form_of(output);
    EXPECT_EQ(
        form.widgets,
        std::vector<Widget>(
            {{1, "split", "Bo"}, {2, "split", "Bo"}, {3, "split+1", "Bo"}, {4, "split+1", "Bo"}}));
    EXPECT_EQ(form.listed_fields, 2);
    EXPECT_EQ(form.stray_widgets, 0);
}

struct DeletionCase {
    const char* name;
    // A function rather than the bytes themselves, so the PDF is built when the test runs and not
    // while the cases are being registered.
    std::string (*source)(); // three pages
    std::int64_t deleted;    // the one page (index from 0) deleted
    std::vector<Widget> widgets;
    // Kept apart from widgets.size(), since a split field can show two widgets and still be one
    // field.
    int listed_fields;
};

void PrintTo(const DeletionCase& example, std::ostream* out) {
    *out << example.name;
}

class FormAfterDeletion : public testing::TestWithParam<DeletionCase> {
  protected:
    PageFolder folder_;
};

TEST_P(FormAfterDeletion, KeepsOnlyFieldsShownOnKeptPages) {
    const auto& example = GetParam();
    auto source = platform::pdf::Document::open(folder_.file("form.pdf", example.source()));
    const QString output = folder_.path("form_Updated.pdf");
    // Both ends are included and count from 0, so {1, 1} deletes just page 2.
    const pages::RangeBounds only{example.deleted, example.deleted};
    pages::write_kept_pages(source, {only, {}, {}}, output);
    const auto form = form_of(output);
    EXPECT_EQ(form.widgets, example.widgets);
    EXPECT_EQ(form.listed_fields, example.listed_fields);
    EXPECT_EQ(form.stray_widgets, 0);
}

// A field on page 1 only.
std::string one_field() {
    return fixtures::labelled_pdf({.pages = 3, .form_field = true});
}

// A field with widgets on pages 1 and 3.
std::string split_field() {
    return fixtures::split_field_pdf(3);
}

// Widget pages are those of the output. Deleting index 0 or 1 moves the split field's second
// widget from page 3 to page 2, while deleting index 2 removes it and leaves the one on page 1. A
// field whose only page goes must leave the list as well, hence 0 in the first case.
INSTANTIATE_TEST_SUITE_P(
    Deleted, FormAfterDeletion,
    testing::Values(DeletionCase{"PageOfTheField", one_field, 0, {}, 0},
                    DeletionCase{"AnotherPage", one_field, 1, {{1, "name", "Ada"}}, 1},
                    DeletionCase{"FirstPageOfASplitField", split_field, 0, {{2, "split", "Bo"}}, 1},
                    DeletionCase{"LastPageOfASplitField", split_field, 2, {{1, "split", "Bo"}}, 1},
                    DeletionCase{"BetweenASplitFieldsPages",
                                 split_field,
                                 1,
                                 {{1, "split", "Bo"}, {2, "split", "Bo"}},
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
