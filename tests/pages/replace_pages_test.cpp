/*
 * Types page numbers into the replace tab, runs its handlers with scripted dialogs, and then
 * inspects the base file, the copy beside it, the fields and the boxes. Most tests go through
 * pick_files, type and press in that order. The field pointers and the set of bases already copied
 * live in the tab's namespace, so SetUp clears the set and builds the tab again before each test.
 * Base and replacement pages differ in width, which lets page_origins tell from the rewritten file
 * where each page came from.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/handlers.h"
#include "app/last_directory.h"
#include "pages/replace_pages.h"
#include "tests/pages/page_folder.h"
#include "tests/pages/window_focus.h"
#include "tests/support/file_size_limit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <sys/stat.h>

namespace {

using app::seam::Box;
using app::seam::BoxKind;
namespace tab = pages::replace_pages;

// The replacement fixtures are narrower than the base fixtures, so each page tells its file.
constexpr double replacement_width = 300;

// The optional form field is for tests that check whether fields travel with a replaced page.
std::string replacement_pdf(int pages, bool form_field = false) {
    return fixtures::labelled_pdf(
        {.pages = pages, .width = replacement_width, .form_field = form_field});
}

// "b3" for the page that shows Page 3 of a base fixture, "r2" for page 2 of a replacement.
std::vector<std::string> page_origins(const QString& path) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    const auto shown = fixtures::shown_page_numbers(path);
    std::vector<std::string> result;
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        // Item 2 of the media box is its right edge, which serves as the width here. The
        // comparison is exact because 300 is a whole number that a double holds without rounding.
        // It works only while no base fixture is 300 wide.
        const bool narrow =
            pages[i].getMediaBox().getArrayItem(2).getNumericValue() == replacement_width;
        std::string origin = narrow ? "r" : "b";
        result.push_back(origin += std::to_string(shown[i]));
    }
    return result;
}

// Compares device numbers after following links. A path that cannot be examined gives false, the
// same answer as two different file systems.
bool same_file_system(const QString& a, const QString& b) {
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

// Lets the tables list pages as plain literals; each one is converted to a std::string so the
// result can be compared with page_origins.
std::vector<std::string> origins(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

// Holds the four fields as text rather than numbers, so that cases can also contain blanks, words
// and other input that is not a number.
struct Numbers {
    QString start, end, from, to;
    bool operator==(const Numbers&) const = default;
};

// GoogleTest calls this when a comparison fails, so the message shows the four texts instead of
// raw bytes.
void PrintTo(const Numbers& n, std::ostream* out) {
    *out << "{" << n.start.toStdString() << ", " << n.end.toStdString() << ", "
         << n.from.toStdString() << ", " << n.to.toStdString() << "}";
}

class ReplacePagesTab : public testing::Test {
  protected:
    void SetUp() override {
        app::create_fonts();
        // This set does not belong to the frame, so entries from an earlier test in the same
        // process would still be in it.
        tab::bases_copied.clear();
        tab::build(&frame_);
        // Qt reports hasFocus only in the active window, so the focus checks need the frame shown
        // and active. If this fails, GoogleTest does not run the test's body.
        ASSERT_TRUE(show_active(frame_));
    }

    // A 10-page base file picked through its picker (so the copy flag is set) and a 6-page
    // replacement file.
    void pick_files(const std::string& base_bytes = fixtures::labelled_pdf(10)) {
        // The answers are used in the order they are queued: the first goes to the base picker and
        // the second to the replacement picker, so the handlers must run in that same order.
        base_ = folder_.file("base.pdf", base_bytes);
        replacement_ = folder_.file("replacement.pdf", replacement_pdf(6));
        script_.answer_file(base_);
        script_.answer_file(replacement_);
        app::run_handler(tab::openrepfile);
        app::run_handler(tab::openfromfile);
    }
    // Setting text from code does not move the focus, so the To field keeps exactly what is given
    // here, even when that is empty.
    static void type(const Numbers& numbers) {
        tab::repl_start_page->setText(numbers.start);
        tab::repl_end_page->setText(numbers.end);
        tab::repl_from_page->setText(numbers.from);
        tab::repl_to_page->setText(numbers.to);
    }
    static Numbers numbers() {
        return {tab::repl_start_page->text(), tab::repl_end_page->text(),
                tab::repl_from_page->text(), tab::repl_to_page->text()};
    }
    // Tab from the From field into the To field, as the user does.
    static void tab_into_to_field() {
        // The fill happens when the focus arrives in the To field, so the focus has to start in
        // From and move on through a real key press.
        tab::repl_from_page->setFocus();
        press_tab_in(tab::repl_from_page);
    }
    static void press() { app::run_handler(tab::replacePages); }
    // The copy is named after the base, with "_original" before the extension, so this path is
    // right only for a base called base.pdf.
    QString copy_path() const { return folder_.path("base_original.pdf"); }

    QWidget frame_;
    PageFolder folder_;
    app::seam::Script script_;
    QString base_, replacement_;
};

const Box page_error{BoxKind::error, "Page Error", "Invalid Page Number"};

TEST_F(ReplacePagesTab, PickersShowPageCounts) {
    // Picking must open in this folder and must also leave it as it is, although the chosen files
    // lie elsewhere; the last check on last_directory covers that.
    app::last_directory = "/start";
    pick_files();
    EXPECT_EQ(tab::repfilename->text(), base_);
    EXPECT_EQ(tab::totalpages->text(), "10 Pages");
    EXPECT_EQ(tab::rep_from_filename->text(), replacement_);
    EXPECT_EQ(tab::totalfrompages->text(), "6 Pages");
    EXPECT_EQ(script_.file_dialogs[0].folder, "/start");
    EXPECT_EQ(app::last_directory, "/start");

    script_.answer_file(folder_.file("one.pdf", fixtures::labelled_pdf(1)));
    app::run_handler(tab::openfromfile);
    EXPECT_EQ(tab::totalfrompages->text(), "1 Pages");
}

TEST_F(ReplacePagesTab, AnUnreadableOrCancelledPickKeepsTheLabel) {
    pick_files();
    // The picker shows the chosen path even though the file cannot be read as a PDF, but the page
    // count still belongs to the earlier pick.
    script_.answer_file(folder_.file("notes.txt", "no PDF"));
    app::run_handler(tab::openrepfile);
    EXPECT_EQ(tab::repfilename->text(), folder_.path("notes.txt"));
    EXPECT_EQ(tab::totalpages->text(), "10 Pages");

    app::run_handler(tab::openrepfile); // cancelled
    EXPECT_EQ(tab::repfilename->text(), "");
    EXPECT_EQ(tab::totalpages->text(), "10 Pages");
    // The cancelled pick emptied the base path, so the press ends in the file error before a copy
    // is written.
    press();
    EXPECT_EQ(script_.boxes, (std::vector<Box>{{BoxKind::error, "Replace Pages",
                                                "File Error!! Please select a valid file"}}));
    EXPECT_FALSE(QFileInfo::exists(copy_path()));
}

struct WorkedExample {
    const char* name;
    Numbers typed;                     // an empty To is filled by tabbing into it
    std::vector<std::string> new_base; // empty: the base file stays as it was
    // Tells apart the two ways in which the base stays unchanged: a Page Error box, or a stop with
    // no box at all.
    bool validation_fails = false;
};

class ReplaceWorkedExample : public ReplacePagesTab,
                             public testing::WithParamInterface<WorkedExample> {};

TEST_P(ReplaceWorkedExample, RewritesTheTenPageBaseFromTheSixPageReplacement) {
    const auto& example = GetParam();
    pick_files();
    // Read before the press, so the cases that must not change the base can be compared byte for
    // byte.
    const auto base_bytes = fixtures::read_file(base_);
    type(example.typed);
    // With 3, 5 and 2 typed, tabbing fills To with 2 + (5 - 3) = 4.
    if (example.typed.to.isEmpty())
        tab_into_to_field();

    press();

    // An example with expected pages must succeed and returns here; the checks after this block
    // are for the examples that leave the base alone.
    if (!example.new_base.empty()) {
        EXPECT_EQ(page_origins(base_), example.new_base);
        EXPECT_EQ(
            script_.boxes,
            (std::vector<Box>{{BoxKind::information, "Replace Pages",
                               "Success!! Selected Page(s) Replace. File saved as:" + base_}}));
        return;
    }
    EXPECT_EQ(fixtures::read_file(base_), base_bytes);
    EXPECT_EQ(script_.boxes,
              example.validation_fails ? std::vector<Box>{page_error} : std::vector<Box>{});
    EXPECT_TRUE(tab::bases_copied.isEmpty());
}

// Start and End decide how many pages are taken, and From decides where they begin. For 3 to 5
// from page 2 that is r2, r3, r4, whether To says 4, 6 or 3. From page 5 the stretch would need
// pages 5 to 7 of a six-page file: with To typed as 5 the validation passes and the replace stops
// silently, while the filled To is 5 + 2 = 7 and gives the page error.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceWorkedExample,
    testing::Values(
        WorkedExample{"as_filled",
                      {"3", "5", "2", ""},
                      origins({"b1", "b2", "r2", "r3", "r4", "b6", "b7", "b8", "b9", "b10"})},
        WorkedExample{"longer_replacement_range",
                      {"3", "5", "2", "6"},
                      origins({"b1", "b2", "r2", "r3", "r4", "b6", "b7", "b8", "b9", "b10"})},
        WorkedExample{"shorter_replacement_range",
                      {"3", "5", "2", "3"},
                      origins({"b1", "b2", "r2", "r3", "r4", "b6", "b7", "b8", "b9", "b10"})},
        WorkedExample{"first_page_by_the_last",
                      {"1", "1", "6", "6"},
                      origins({"r6", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10"})},
        WorkedExample{"stretch_past_the_last_page", {"3", "5", "5", "5"}, {}},
        WorkedExample{"filled_to_past_the_last_page", {"3", "5", "5", ""}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplacePagesTab, AfterSuccessOnlyTheBaseFileAndItsCountRemainAndFocusIsOnStart) {
    pick_files();
    type({"3", "5", "2", "4"});
    press();
    EXPECT_EQ(numbers(), (Numbers{"", "", "", ""}));
    EXPECT_EQ(tab::rep_from_filename->text(), "");
    EXPECT_EQ(tab::totalfrompages->text(), "");
    EXPECT_EQ(tab::repfilename->text(), base_);
    EXPECT_EQ(tab::totalpages->text(), "10 Pages");
    // Only a successful replace records the base here, and that record keeps later presses from
    // writing another copy.
    EXPECT_TRUE(tab::bases_copied.contains(tab::base_identity(base_)));
    EXPECT_TRUE(tab::repl_start_page->hasFocus());
    // Exactly these three files may remain, so a temporary file from the rewrite would be noticed.
    EXPECT_EQ(folder_.files(), (QStringList{"base.pdf", "base_original.pdf", "replacement.pdf"}));
}

TEST_F(ReplacePagesTab, TheCopyIsTheUntouchedBaseFileByteForByteWrittenOnce) {
    // Outline, form field and page labels make the file rich enough that a copy saved again
    // through a PDF library, instead of copied as bytes, would be likely to differ.
    const auto rich = fixtures::labelled_pdf(
        {.pages = 10, .outline = true, .form_field = true, .page_labels = true});
    pick_files(rich);
    type({"3", "5", "2", "4"});
    press();
    EXPECT_EQ(fixtures::read_file(copy_path()), rich);

    // A second replace without picking the base again writes no new copy.
    script_.answer_file(replacement_);
    // The success cleared the replacement's path, so it has to be picked again, while the base
    // stays chosen.
    app::run_handler(tab::openfromfile);
    type({"1", "1", "1", "1"});
    press();
    EXPECT_EQ(page_origins(base_).front(), "r1");
    // A second copy would hold r2, r3 and r4 from the first replace instead of the user's original
    // pages.
    EXPECT_EQ(fixtures::read_file(copy_path()), rich);
}

TEST_F(ReplacePagesTab, EveryPressWritesTheCopyUntilAReplaceSucceeds) {
    pick_files();
    const auto first = fixtures::read_file(base_);
    // Start 0 fails the validation, but the copy is written before the numbers are checked, so it
    // exists even though nothing was replaced.
    type({"0", "5", "2", "4"});
    press();
    EXPECT_EQ(script_.boxes, std::vector<Box>{page_error});
    EXPECT_EQ(fixtures::read_file(copy_path()), first);
    // The base was not rewritten: a later change to it in place must not reach the copy.
    EXPECT_FALSE(std::filesystem::equivalent(base_.toStdString(), copy_path().toStdString()));
    // With the copy removed, a second press must write it again, because no replace has succeeded
    // and the base is therefore not yet in bases_copied.
    QFile::remove(copy_path());
    press();
    EXPECT_EQ(fixtures::read_file(copy_path()), first);
    EXPECT_TRUE(tab::bases_copied.isEmpty());
}

// The user's only copy of the base is never lost, however its path came: typed, or picked
// again after a replace (a second copy would hold the replaced pages).
TEST_F(ReplacePagesTab, ATypedBaseGetsItsCopyAndNoBaseGetsASecondOne) {
    const auto untouched = fixtures::labelled_pdf(10);
    const QString typed = folder_.file("base.pdf", untouched);
    // The "./" spells the path differently from the one the picker returns later. Both must lead
    // to the same base identity, or the second replace would write over the copy.
    tab::repfilename->setText(folder_.path("./base.pdf"));
    tab::rep_from_filename->setText(folder_.file("replacement.pdf", replacement_pdf(6)));
    type({"2", "2", "1", "1"});
    press();
    EXPECT_EQ(fixtures::read_file(copy_path()), untouched);
    EXPECT_EQ(page_origins(typed)[1], "r1");

    // Picking the base again must not bring a new copy: page 2 is already r1 by now, and that page
    // would take the place of the original in it.
    script_.answer_file(typed);
    app::run_handler(tab::openrepfile);
    tab::rep_from_filename->setText(folder_.path("replacement.pdf"));
    type({"3", "3", "1", "1"});
    press();
    EXPECT_EQ(page_origins(typed)[2], "r1");
    EXPECT_EQ(fixtures::read_file(copy_path()), untouched);
}

TEST_F(ReplacePagesTab, TheRewrittenBaseKeepsItsDocumentLevelData) {
    pick_files(fixtures::labelled_pdf(
        {.pages = 10, .outline = true, .form_field = true, .page_labels = true}));
    type({"3", "5", "2", "4"});
    press();

    QPDF pdf;
    pdf.processFile(base_.toLocal8Bit().constData());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    // The loop below uses one index for bookmarks and pages, so both counts must be ten before it
    // starts.
    ASSERT_EQ(pages.size(), 10u);
    QPDFOutlineDocumentHelper outlines(pdf);
    auto outline = outlines.getTopLevelOutlines();
    ASSERT_EQ(outline.size(), 10u);
    for (size_t i = 0; i < outline.size(); ++i) // each bookmark still leads to its place
        EXPECT_EQ(outline[i].getDestPage().getObjGen(), pages[i].getObjectHandle().getObjGen());
    QPDFAcroFormDocumentHelper form(pdf);
    // The field sits on page 1, outside the replaced range 3 to 5, so it must keep both its value
    // and its place on the page.
    ASSERT_EQ(form.getFormFields().size(), 1u);
    EXPECT_EQ(form.getFormFields()[0].getValueAsString(), "Ada");
    EXPECT_EQ(form.getWidgetAnnotationsForPage(pages[0]).size(), 1u);
    EXPECT_TRUE(QPDFPageLabelDocumentHelper(pdf).hasPageLabels());
    EXPECT_EQ(pdf.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(), "Fixture");
    // Shows that the replace really took place; an untouched base would pass the checks above as
    // well.
    EXPECT_EQ(page_origins(base_)[2], "r2");
}

TEST_F(ReplacePagesTab, AReplacedPageTakesItsFieldsAlongAndBringsTheReplacementsFields) {
    pick_files(fixtures::labelled_pdf({.pages = 3, .form_field = true}));
    // Written over the file that was picked a moment ago; the path in the tab is unchanged, and
    // the press reads the new contents.
    folder_.file("replacement.pdf", replacement_pdf(2, true));
    type({"1", "1", "1", "1"});
    press();

    QPDF pdf;
    pdf.processFile(base_.toLocal8Bit().constData());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    QPDFAcroFormDocumentHelper form(pdf);
    // One field means that the base's own went away with its page and the replacement's came in.
    // Keeping both would give two, and dropping both none.
    ASSERT_EQ(form.getFormFields().size(), 1u);
    auto widgets = form.getWidgetAnnotationsForPage(pages[0]);
    ASSERT_EQ(widgets.size(), 1u);
    // The widget's /P entry must name the page as it exists in the base, not the page it had in
    // the replacement file.
    EXPECT_EQ(widgets[0].getObjectHandle().getKey("/P").getObjGen(),
              pages[0].getObjectHandle().getObjGen());
    EXPECT_EQ(page_origins(base_), origins({"r1", "b2", "b3"}));

    // The second replacement has no field, so replacing page 1 again must leave the form without
    // fields.
    folder_.file("replacement.pdf", replacement_pdf(1));
    script_.answer_file(replacement_);
    app::run_handler(tab::openfromfile);
    type({"1", "1", "1", "1"});
    press();
    QPDF without;
    without.processFile(base_.toLocal8Bit().constData());
    EXPECT_TRUE(QPDFAcroFormDocumentHelper(without).getFormFields().empty());
}

TEST_F(ReplacePagesTab, TheSameFileAsBaseAndReplacementRearrangesItsPages) {
    base_ = folder_.pdf("same.pdf", 4);
    tab::repfilename->setText(base_);
    tab::rep_from_filename->setText(base_);
    // Pages 1 and 2 are replaced by 3 and 4 of the same file, giving 3, 4, 3, 4. The replacement
    // pages must come from the file as it was before the rewrite.
    type({"1", "2", "3", "4"});
    press();
    EXPECT_EQ(fixtures::shown_page_numbers(base_), std::vector<int>({3, 4, 3, 4}));
}

TEST_F(ReplacePagesTab, TheWholeBaseRangeFromPageOneTakesTheReplacementsFirstPages) {
    tab::repfilename->setText(folder_.pdf("base.pdf", 3));
    tab::rep_from_filename->setText(folder_.file("replacement.pdf", replacement_pdf(5)));
    // All three base pages are replaced, so none of the original pages remains; pages 4 and 5 of
    // the replacement are not used.
    type({"1", "3", "1", "3"});
    press();
    EXPECT_EQ(page_origins(folder_.path("base.pdf")), origins({"r1", "r2", "r3"}));
}

struct Validation {
    const char* name;
    Numbers typed;
    // A pointer to the tab's pointer, because the table is made before any tab is built. The test
    // follows it after SetUp, when the field exists.
    QLineEdit** focused;
    QString to_after; // the To field once the focus arrived there, or as typed
};

class ReplaceValidation : public ReplacePagesTab, public testing::WithParamInterface<Validation> {};

TEST_P(ReplaceValidation, ShowsPageErrorAndMovesTheFocusToItsField) {
    const auto& validation = GetParam();
    pick_files();
    const auto base_bytes = fixtures::read_file(base_);
    type(validation.typed);
    // The focus starts in a field that no case expects, so finding it in the right one shows that
    // the handler moved it there.
    tab::rep_from_filename->setFocus();

    press();

    EXPECT_EQ(script_.boxes, std::vector<Box>{page_error});
    EXPECT_TRUE((*validation.focused)->hasFocus());
    EXPECT_EQ(tab::repl_to_page->text(), validation.to_after);
    EXPECT_EQ(fixtures::read_file(base_), base_bytes);
    EXPECT_TRUE(tab::bases_copied.isEmpty());
}

// The base has 10 pages and the replacement 6. When To itself is wrong, moving the focus there
// after the box runs the fill: 3, 5 and 4 give 4 + 2 = 6, and 3, 4 and 4 give 4 + 1 = 5. In the
// other cases To stays as typed. Where two numbers are out of range, as with 11 and 12, the focus
// goes to the earlier field.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceValidation,
    testing::Values(
        Validation{"start_zero", {"0", "5", "2", "4"}, &tab::repl_start_page, "4"},
        Validation{"start_past_base", {"11", "12", "2", "4"}, &tab::repl_start_page, "4"},
        Validation{"end_before_start", {"3", "2", "2", "4"}, &tab::repl_end_page, "4"},
        Validation{"end_past_base", {"3", "11", "2", "4"}, &tab::repl_end_page, "4"},
        Validation{"from_zero", {"3", "5", "0", "4"}, &tab::repl_from_page, "4"},
        Validation{"from_past_replacement", {"3", "5", "7", "9"}, &tab::repl_from_page, "9"},
        Validation{"to_before_from", {"3", "5", "4", "3"}, &tab::repl_to_page, "6"},
        Validation{"to_past_replacement", {"3", "4", "4", "8"}, &tab::repl_to_page, "5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplacePagesTab, AFillWithStartAboveEndStopsAtTheEndCheck) {
    pick_files();
    // The fill does not check the order of Start and End: 2 + (3 - 5) = 0. That To would be
    // invalid too, but End is checked first and gets the focus.
    type({"5", "3", "2", ""});
    tab_into_to_field();
    EXPECT_EQ(tab::repl_to_page->text(), "0");
    press();
    EXPECT_EQ(script_.boxes, std::vector<Box>{page_error});
    EXPECT_TRUE(tab::repl_end_page->hasFocus());
}

TEST_F(ReplacePagesTab, TheFillRewritesToOnEveryEntryAndKeepsItWhenANumberIsMissing) {
    // No files are picked in this test; the fill works from the typed numbers alone.
    type({"3", "5", "2", ""});
    tab_into_to_field();
    EXPECT_TRUE(tab::repl_to_page->hasFocus());
    EXPECT_EQ(tab::repl_to_page->text(), "4");
    // The value typed over the fill lasts only until the focus returns. Leaving the field and
    // entering it again computes 2 + (5 - 3) = 4 and replaces the 9.
    tab::repl_to_page->setText("9"); // edited while it has the focus
    tab::repl_start_page->setFocus();
    tab::repl_to_page->setFocus(); // entered again, here by the program
    EXPECT_EQ(tab::repl_to_page->text(), "4");

    // Each entry has one number that is empty or not whole, so nothing can be computed and To
    // keeps its 7.
    for (const Numbers& typed :
         {Numbers{"", "5", "2", "7"}, Numbers{"3", "x", "2", "7"}, Numbers{"3", "5", "2.0", "7"}}) {
        type(typed);
        tab_into_to_field();
        EXPECT_EQ(tab::repl_to_page->text(), "7");
        EXPECT_TRUE(tab::repl_to_page->hasFocus());
    }
    // Spaces around a number, underscores between digits and digits of other scripts are accepted:
    // 2 + (10 - (-3)) = 15. The fill applies no page limits, so the negative start is used as it
    // is.
    type({" -3 ", "1_0", "\u0662", ""}); // Arabic-Indic two
    tab_into_to_field();
    EXPECT_EQ(tab::repl_to_page->text(), "15");
    EXPECT_TRUE(script_.boxes.empty());
}

// An input that ends the replace without any box. The two flags damage the setup after both files
// were picked normally; with neither set, the typed text is the cause.
struct SilentStop {
    const char* name;
    Numbers typed;
    bool base_missing = false;
    bool replacement_not_pdf = false;
};

class ReplaceSilentStop : public ReplacePagesTab, public testing::WithParamInterface<SilentStop> {};

TEST_P(ReplaceSilentStop, StopsWithoutABoxAfterTheCopy) {
    const auto& stop = GetParam();
    pick_files();
    const auto base_bytes = fixtures::read_file(base_);
    // Overwritten after picking, so the picker still saw a valid PDF and the failure comes only
    // with the press.
    if (stop.replacement_not_pdf)
        folder_.file("replacement.pdf", "no PDF");
    if (stop.base_missing)
        tab::repfilename->setText(folder_.path("gone.pdf"));
    type(stop.typed);

    press();

    EXPECT_TRUE(script_.boxes.empty());
    // The typed numbers stay in the fields, unlike after a success, which clears them.
    EXPECT_EQ(numbers(), stop.typed);
    EXPECT_TRUE(tab::bases_copied.isEmpty());
    EXPECT_EQ(fixtures::read_file(base_), base_bytes);
    // With the base missing, the tab's path names a file that does not exist, so there are no
    // bytes to copy.
    if (!stop.base_missing) {
        EXPECT_EQ(fixtures::read_file(copy_path()), base_bytes);
    }
}

// Text that is not a whole number stops silently, whereas a whole number outside its range shows
// the Page Error box. To is set to a blank without tabbing into it, so no fill replaces the blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceSilentStop,
    testing::Values(SilentStop{"start_not_whole", {"3.0", "5", "2", "4"}},
                    SilentStop{"end_empty", {"3", "", "2", "4"}},
                    SilentStop{"from_not_whole", {"3", "5", "two", "4"}},
                    SilentStop{"to_blank", {"3", "5", "2", " "}},
                    SilentStop{"base_missing", {"3", "5", "2", "4"}, true},
                    SilentStop{"replacement_not_pdf", {"3", "5", "2", "4"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The copy is the user's way back: without it the base is not touched.
TEST_F(ReplacePagesTab, AFailedCopyLeavesTheBaseUntouchedAndSaysWhyInABox) {
    pick_files();
    const auto base_bytes = fixtures::read_file(base_);
    ASSERT_TRUE(QDir().mkdir(copy_path())); // a folder where the copy should go
    type({"2", "2", "1", "1"});
    // Stdout is captured to show that the failure is told in the box and not also printed.
    testing::internal::CaptureStdout();
    press();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].kind, BoxKind::error);
    EXPECT_EQ(script_.boxes[0].title, "Replace Pages");
    EXPECT_TRUE(script_.boxes[0].message.contains(copy_path()))
        << script_.boxes[0].message.toStdString();
    EXPECT_EQ(fixtures::read_file(base_), base_bytes);
    // The numbers stay, so the user can press again once the copy can be written.
    EXPECT_EQ(numbers(), (Numbers{"2", "2", "1", "1"}));
    EXPECT_TRUE(tab::bases_copied.isEmpty());
}

TEST_F(ReplacePagesTab, AFailedRewriteLeavesTheBaseFileWholeAndNoTemporaryBehind) {
    // A name so long that no temporary file can be made beside it.
    const QString long_name = QString(250, 'b') + ".pdf";
    // The long name has 254 characters, just within the usual limit of 255 bytes on Linux, so the
    // base itself can be created but a longer name beside it cannot. The normal pick comes first,
    // and base_ is then pointed at the long name.
    pick_files();
    const auto base_bytes = fixtures::read_file(base_);
    base_ = folder_.file(long_name, base_bytes);
    tab::repfilename->setText(base_);
    // Without this entry the press would stop at the copy, whose name is also too long, and the
    // rewrite would not be reached.
    tab::bases_copied.insert(tab::base_identity(base_)); // its copy's name would be too long too
    type({"2", "2", "1", "1"});
    press();

    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(fixtures::read_file(base_), base_bytes);
    EXPECT_EQ(numbers(), (Numbers{"2", "2", "1", "1"}));
    EXPECT_TRUE(tab::bases_copied.contains(tab::base_identity(base_)));
    // Neither a copy nor a temporary file may appear next to the long-named base.
    EXPECT_EQ(folder_.files(), (QStringList{"base.pdf", long_name, "replacement.pdf"}));
}

TEST_F(ReplacePagesTab, ABaseProtectedByAnOwnerPasswordOnlyKeepsItsProtectionAndRights) {
    tab::repfilename->setText(
        folder_.file("base.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(3), "")));
    tab::rep_from_filename->setText(folder_.file("replacement.pdf", replacement_pdf(2)));
    // Narrows the permissions to the owner, so a rewrite that made a new file with default
    // permissions would most likely show in the comparison at the end.
    QFile::setPermissions(folder_.path("base.pdf"), QFile::ReadOwner | QFile::WriteOwner);
    // Read back instead of reusing the flags above, because Qt also reports the rights of the
    // current user and the values could differ.
    const auto permissions = QFile::permissions(folder_.path("base.pdf"));
    type({"2", "2", "1", "1"});
    press();

    QPDF pdf;
    // Opened without a password, so this shows that the rewritten file can still be read freely
    // although it remains encrypted.
    pdf.processFile(folder_.path("base.pdf").toLocal8Bit().constData());
    EXPECT_TRUE(pdf.isEncrypted());
    EXPECT_EQ(page_origins(folder_.path("base.pdf")), origins({"b1", "r1", "b3"}));
    EXPECT_EQ(QFile::permissions(folder_.path("base.pdf")), permissions);
}

namespace full_disk {

TEST_F(ReplacePagesTab, AFullDiskLeavesTheBaseAsItWasBesideItsCopyAndReportsNoSuccess) {
    pick_files();
    const auto base_bytes = fixtures::read_file(base_);
    type({"3", "5", "2", "4"});
    testing::internal::CaptureStdout();
    {
        // The limit holds only inside this block; it must be lifted again before the checks so
        // that it affects nothing but the press.
        const fixtures::FileSizeLimit nearly_full(1'000);
        press();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(fixtures::read_file(base_), base_bytes);
    // The copy is complete despite the limit: on one file system it can share the base's file, so
    // its bytes need not be written again.
    EXPECT_EQ(fixtures::read_file(copy_path()), base_bytes);
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_TRUE(tab::bases_copied.isEmpty());
}

// A base reached through a link onto another file system cannot share its file with a copy
// beside the link: the copy is written byte by byte, and a full disk stops the replace there.
TEST_F(ReplacePagesTab, ACopyThatCannotShareTheBasesFileIsWrittenAndWithoutRoomStopsTheReplace) {
    pick_files();
    // QTemporaryDir replaces the X characters with a unique ending, so runs at the same time do
    // not meet in one folder.
    QTemporaryDir elsewhere(QDir("/dev/shm").filePath("replace-XXXXXX"));
    // Without a second file system the copy could share the base's file and the case would not
    // arise, so the test is skipped instead of failing.
    if (!elsewhere.isValid() || same_file_system(elsewhere.path(), base_))
        GTEST_SKIP() << "needs a second file system at /dev/shm";
    const auto base_bytes = fixtures::read_file(base_);
    const QString target = elsewhere.filePath("base.pdf");
    // A plain rename cannot cross file systems, so the file may have to be copied instead. In that
    // case the base is still there, and the removal below frees its name for the link.
    ASSERT_TRUE(QFile::rename(base_, target) || QFile::copy(base_, target));
    QFile::remove(base_);
    ASSERT_TRUE(QFile::link(target, base_));
    type({"3", "5", "2", "4"});
    {
        const fixtures::FileSizeLimit nearly_full(1'000);
        press();
    }
    // Checks the file behind the link, which is where the base's bytes really are.
    EXPECT_EQ(fixtures::read_file(target), base_bytes);
    EXPECT_EQ(script_.boxes, (std::vector<Box>{{BoxKind::error, "Replace Pages",
                                                "Error!! Cannot save the copy " + copy_path() +
                                                    ": File too large: " + copy_path() +
                                                    "\nThe base file was not changed."}}));
    EXPECT_TRUE(tab::bases_copied.isEmpty());

    script_.boxes.clear();
    // The numbers are still in the fields after the failure, so the same press now succeeds
    // without the limit, which shows that the failed attempt left nothing in its way.
    press();
    EXPECT_EQ(fixtures::read_file(copy_path()), base_bytes);
    EXPECT_EQ(page_origins(base_),
              origins({"b1", "b2", "r2", "r3", "r4", "b6", "b7", "b8", "b9", "b10"}));
}

} // namespace full_disk

} // namespace
