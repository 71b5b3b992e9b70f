/*
 * Runs the merge tab's handlers on real Qt widgets and checks the list, the message boxes and the
 * written PDF. Dialog answers are queued in the fixture's script before a handler asks for them,
 * and the boxes it shows are recorded there. The list widget is reached through a pointer in the
 * tab's namespace, so it is usable only after SetUp has built the tab. Input files live in a
 * temporary folder, and the merged file is opened again with qpdf, so page order and bookmarks are
 * judged from the bytes on disk.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/handlers.h"
#include "pages/merge.h"
#include "tests/pages/page_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

using app::seam::Box;
using app::seam::BoxKind;
namespace tab = pages::merge;

class MergeTab : public testing::Test {
  protected:
    // GoogleTest makes a new fixture for each test, so the tab is built again each time and starts
    // with an empty list; AnEmptyListIsAFileError depends on that.
    void SetUp() override {
        app::create_fonts();
        tab::build(&frame_);
    }
    static QStringList lines() {
        QStringList result;
        for (int row = 0; row < tab::mlistbox->count(); ++row)
            result.append(tab::mlistbox->item(row)->text());
        return result;
    }
    // Gives -1 when nothing is selected, which is what the tests expect after a sort. If several
    // rows were selected, only the first one Qt reports would count.
    static int selected_row() {
        const auto selected = tab::mlistbox->selectedItems();
        return selected.isEmpty() ? -1 : tab::mlistbox->row(selected.front());
    }
    // The answer has to be queued before openfilem runs, because the dialog takes it at that
    // moment; with no answer queued the dialog counts as cancelled.
    void add(const QStringList& chosen) {
        script_.answer_files(chosen);
        tab::openfilem();
    }
    // The row must exist: QListWidget::item returns null for a row outside the list, and the call
    // would go through that null pointer.
    static void select(int row) { tab::mlistbox->item(row)->setSelected(true); }
    static void press(void (*handler)()) { app::run_handler(handler); }

    QWidget frame_;
    PageFolder folder_;
    app::seam::Script script_;
};

// One table row: the dialogs are answered in turn and the list is compared once, after the last of
// them. An empty inner list stands for a cancelled dialog.
struct SortCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<QStringList> dialogs; // the paths each use of Select File returns
    QStringList listed;
};

class MergeListOrder : public MergeTab, public testing::WithParamInterface<SortCase> {};

TEST_P(MergeListOrder, EveryAdditionSortsTheWholeListByCodePoint) {
    for (const auto& chosen : GetParam().dialogs)
        add(chosen);
    EXPECT_EQ(lines(), GetParam().listed);
    // Sorting drops the selection; a selection kept by row number would now point at a different
    // file.
    EXPECT_EQ(selected_row(), -1);
}

// Whole paths are compared, one code point after the other. 'B' (0x42) comes before 'a' (0x61),
// and "10" before "2" because '1' is below '2'. In the UTF-16 case U+1F600 is stored as the units
// D83D DE00, which a comparison by unit would put before E000; by code point it comes after. A
// file chosen twice stays listed twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeListOrder,
    testing::Values(
        SortCase{"second_dialog_sorts_above",
                 {{"C:/x/b.pdf"}, {"C:/x/a.pdf"}},
                 {"C:/x/a.pdf", "C:/x/b.pdf"}},
        SortCase{
            "folder_decides_first", {{"C:/b/a.pdf", "C:/a/z.pdf"}}, {"C:/a/z.pdf", "C:/b/a.pdf"}},
        SortCase{"capitals_first", {{"C:/d/a.pdf", "C:/d/B.pdf"}}, {"C:/d/B.pdf", "C:/d/a.pdf"}},
        SortCase{"digits_are_not_numbers",
                 {{"C:/d/2.pdf", "C:/d/10.pdf"}},
                 {"C:/d/10.pdf", "C:/d/2.pdf"}},
        SortCase{"beginning_sorts_first",
                 {{"C:/d/ab.pdf.pdf", "C:/d/ab.pdf"}},
                 {"C:/d/ab.pdf", "C:/d/ab.pdf.pdf"}},
        SortCase{"code_points_beyond_utf16_order",
                 {{QString::fromUtf16(u"/d/\U0001F600.pdf"), QString::fromUtf16(u"/d/\uE000.pdf")}},
                 {QString::fromUtf16(u"/d/\uE000.pdf"), QString::fromUtf16(u"/d/\U0001F600.pdf")}},
        SortCase{"same_file_twice",
                 {{"/d/a.pdf", "/d/b.pdf"}, {"/d/a.pdf"}},
                 {"/d/a.pdf", "/d/a.pdf", "/d/b.pdf"}},
        SortCase{"cancelled_dialog_adds_nothing",
                 {{"/d/b.pdf", "/d/a.pdf"}, {}},
                 {"/d/a.pdf", "/d/b.pdf"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MergeTab, TheDialogIsTheMultipleFormAndCancellingStillSorts) {
    // The items go straight into the widget, past openfilem, so they stand unsorted as c, a until
    // the cancelled dialog sorts them.
    tab::mlistbox->addItem("/d/c.pdf");
    tab::mlistbox->addItem("/d/a.pdf");
    tab::openfilem(); // cancelled
    EXPECT_EQ(lines(), (QStringList{"/d/a.pdf", "/d/c.pdf"}));
    // Stops the test here if no dialog was recorded, since the next lines index the first entry.
    ASSERT_EQ(script_.file_dialogs.size(), 1u);
    EXPECT_TRUE(script_.file_dialogs[0].multiple);
    EXPECT_EQ(script_.file_dialogs[0].title, "Select a File");
}

TEST_F(MergeTab, MovesKeepTheSelectionAndStopAtTheEnds) {
    add({"/d/a.pdf", "/d/b.pdf", "/d/c.pdf"});
    // The row is selected only once, so each later press works only if the move before it carried
    // the selection along. c starts in row 2, stays there on the move down, goes to 1 and 0 on the
    // two moves up, stays at 0 on the third, and comes back to 1 on the last move down.
    select(2);
    press(tab::downItem);
    EXPECT_EQ(lines(), (QStringList{"/d/a.pdf", "/d/b.pdf", "/d/c.pdf"}));
    press(tab::upItem);
    press(tab::upItem);
    EXPECT_EQ(lines(), (QStringList{"/d/c.pdf", "/d/a.pdf", "/d/b.pdf"}));
    EXPECT_EQ(selected_row(), 0);
    press(tab::upItem);
    EXPECT_EQ(selected_row(), 0);
    press(tab::downItem);
    EXPECT_EQ(lines(), (QStringList{"/d/a.pdf", "/d/c.pdf", "/d/b.pdf"}));
    EXPECT_EQ(selected_row(), 1);
}

TEST_F(MergeTab, MovesWithoutASelectionChangeNothingAndTheNextAdditionResorts) {
    add({"/d/a.pdf", "/d/b.pdf"});
    press(tab::downItem);
    press(tab::upItem);
    EXPECT_EQ(lines(), (QStringList{"/d/a.pdf", "/d/b.pdf"}));
    select(1);
    press(tab::upItem);
    EXPECT_EQ(lines(), (QStringList{"/d/b.pdf", "/d/a.pdf"}));
    // The order b, a was made by hand. Adding c sorts the whole list again instead of appending to
    // it, so the manual order is lost, and the selection with it.
    add({"/d/c.pdf"});
    EXPECT_EQ(lines(), (QStringList{"/d/a.pdf", "/d/b.pdf", "/d/c.pdf"}));
    EXPECT_EQ(selected_row(), -1);
    press(tab::clrmlist);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(script_.boxes.empty());
}

// Boxes are compared by their full text, so this wording must match the tab's own character for
// character.
const Box merged_box{BoxKind::information, "PDF Merging",
                     "Sucess!! Files Merged successfully and saved in same folder with name as "
                     "-\"MergedFile\""};

TEST_F(MergeTab, MergesInListOrderIntoTheFirstFilesFolder) {
    // The subfolder has to exist before a file can be written into it.
    QDir(folder_.path("")).mkdir("other");
    const QString first = folder_.pdf("b.pdf", 2);
    const QString elsewhere = folder_.file("other/a.pdf", fixtures::labelled_pdf(3));
    // Occupies the output's name beforehand, so the test also shows that a merge replaces an
    // existing file there.
    const QString output = folder_.file("MergedFile.pdf", "an older merge");
    add({first, elsewhere});
    // Sorting already lists b.pdf before other/a.pdf, since 'b' is below 'o'. Row 1 is the last
    // row, so the move down leaves the order as it is, and the assertion below confirms it before
    // the merge.
    select(1);
    press(tab::downItem); // b.pdf first, so the output goes beside it
    ASSERT_EQ(lines(), (QStringList{first, elsewhere}));

    press(tab::mergeFile);

    EXPECT_EQ(script_.boxes, std::vector<Box>{merged_box});
    // Two pages of b.pdf come first, then the three of other/a.pdf; the reverse order would read
    // 1, 2, 3, 1, 2.
    EXPECT_EQ(fixtures::shown_page_numbers(output), std::vector<int>({1, 2, 1, 2, 3}));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder_.path("other/MergedFile.pdf")));
}

TEST_F(MergeTab, ASingleFileOrOneListedTwiceGivesItsPagesEachTime) {
    const QString only = folder_.pdf("a.pdf", 2);
    add({only});
    press(tab::mergeFile);
    EXPECT_EQ(fixtures::shown_page_numbers(folder_.path("MergedFile.pdf")),
              std::vector<int>({1, 2}));

    // The successful merge before this emptied the list, so exactly these two entries are merged
    // and the four pages do not include the first merge's result.
    add({only, only});
    press(tab::mergeFile);
    const QString output = folder_.path("MergedFile.pdf");
    EXPECT_EQ(fixtures::shown_page_numbers(output), std::vector<int>({1, 2, 1, 2}));
    QPDF merged;
    merged.processFile(output.toLocal8Bit().constData());
    const auto pages = QPDFPageDocumentHelper(merged).getAllPages();
    // Pages 0 and 2 come from the same source page but must be separate objects. If the page tree
    // held one object twice, a later change to one page would show on the other as well.
    EXPECT_NE(pages[0].getObjectHandle().getObjGen(), pages[2].getObjectHandle().getObjGen());
}

TEST_F(MergeTab, AListedMergedFileContributesItsContentFromBeforeTheMerge) {
    const QString earlier = folder_.pdf("MergedFile.pdf", 2);
    const QString other = folder_.pdf("a.pdf", 3);
    // 'M' (0x4D) sorts before 'a' (0x61), so MergedFile.pdf is first in the list. The output path
    // is therefore also the path of an input, and its two old pages must be read before the file
    // is replaced.
    add({earlier, other});
    ASSERT_EQ(lines(), (QStringList{earlier, other}));
    press(tab::mergeFile);
    EXPECT_EQ(fixtures::shown_page_numbers(earlier), std::vector<int>({1, 2, 1, 2, 3}));
    // The listing includes hidden files, so a temporary file left beside the output would make
    // this fail.
    EXPECT_EQ(folder_.files(), (QStringList{"MergedFile.pdf", "a.pdf"}));
}

// Each bookmark's title and the number shown on the page it leads to, in outline order.
std::vector<std::pair<std::string, int>> bookmarks(const QString& path) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    const auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    const auto shown = fixtures::shown_page_numbers(path);
    std::vector<std::pair<std::string, int>> result;
    // The outline items refer to their helper: it must outlive them.
    QPDFOutlineDocumentHelper outlines(pdf);
    // Walks the top level only; nested bookmarks do not appear in the result.
    for (auto& item : outlines.getTopLevelOutlines()) {
        const auto target = item.getDestPage().getObjGen();
        // Searches for the page by object identity. The result is the page's place in this file
        // counted from 1: a target at index 3 gives 4. A target that matches no page leaves the
        // index at the page count and gives 0.
        int at = 0;
        while (at < static_cast<int>(pages.size()) &&
               pages[static_cast<size_t>(at)].getObjectHandle().getObjGen() != target)
            ++at;
        result.emplace_back(item.getTitle(), at < static_cast<int>(shown.size()) ? at + 1 : 0);
    }
    return result;
}

TEST_F(MergeTab, EachInputsBookmarksLeadToItsPagesInTheMergedFile) {
    const QString a = folder_.file("a.pdf", fixtures::labelled_pdf({.pages = 2, .outline = true}));
    const QString b = folder_.pdf("b.pdf", 1);
    const QString c = folder_.file("c.pdf", fixtures::labelled_pdf({.pages = 3, .outline = true}));
    add({a, b, c});

    press(tab::mergeFile);

    // Merged pages: a1 a2 b1 c1 c2 c3; c's bookmarks lead to merged pages 4 to 6.
    const QString output = folder_.path("MergedFile.pdf");
    EXPECT_EQ(bookmarks(output),
              (std::vector<std::pair<std::string, int>>{
                  {"Page 1", 1}, {"Page 2", 2}, {"Page 1", 4}, {"Page 2", 5}, {"Page 3", 6}}));
    QPDF merged;
    merged.processFile(output.toLocal8Bit().constData());
    // Two bookmarks from a.pdf and three from c.pdf stand at the top level with nothing below
    // them, so all five count as visible.
    EXPECT_EQ(merged.getRoot().getKey("/Outlines").getKey("/Count").getIntValue(), 5);
}

// Two pages; bookmarks: "Closed" (closed) holding "Named" -> the named destination "second"
// (page 2), then "Open" (open) holding "Kid" -> page 1.
std::string nested_outline_pdf() {
    const std::string plain = fixtures::labelled_pdf(2);
    QPDF pdf;
    pdf.processMemoryFile("nested outline", plain.data(), plain.size());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    // The text is parsed with null in the page's place, and the reference to the real page object
    // is put in afterwards.
    auto page_dest = [&](size_t i) {
        auto dest = QPDFObjectHandle::parse("[null /Fit]");
        dest.setArrayItem(0, pages[i].getObjectHandle());
        return dest;
    };
    auto names = QPDFObjectHandle::parse("<< /Dests << /Names [(second) null] >> >>");
    // A name tree lists keys and values in turn, so index 1 is the destination belonging to the
    // key at index 0. The handles returned by getKey refer to the same array, so the change
    // reaches names itself.
    names.getKey("/Dests").getKey("/Names").setArrayItem(1, page_dest(1));
    pdf.getRoot().replaceKey("/Names", names);
    // The items have to be indirect objects because they point at each other: a parent names its
    // child and the child names its parent.
    auto item = [&](const std::string& title) {
        auto made = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        made.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
        return made;
    };
    auto root = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines /Count 2 >>"));
    auto closed = item("Closed"), named = item("Named"), open = item("Open"), kid = item("Kid");
    // A string as destination is looked up in the name tree built above, while Kid holds its page
    // directly; the merge has to carry over both kinds.
    named.replaceKey("/Dest", QPDFObjectHandle::newString("second"));
    kid.replaceKey("/Dest", page_dest(0));
    // With a single child, /First and /Last are the same item. The handles are passed by value but
    // still refer to the shared objects.
    auto link = [](QPDFObjectHandle parent, QPDFObjectHandle child) {
        parent.replaceKey("/First", child);
        parent.replaceKey("/Last", child);
        child.replaceKey("/Parent", parent);
    };
    link(closed, named);
    // A negative count marks the item as closed, with one item hidden below it; the positive count
    // further down marks Open as showing its one child.
    closed.replaceKey("/Count", QPDFObjectHandle::newInteger(-1));
    link(open, kid);
    open.replaceKey("/Count", QPDFObjectHandle::newInteger(1));
    root.replaceKey("/First", closed);
    root.replaceKey("/Last", open);
    closed.replaceKey("/Parent", root);
    closed.replaceKey("/Next", open);
    open.replaceKey("/Prev", closed);
    open.replaceKey("/Parent", root);
    pdf.getRoot().replaceKey("/Outlines", root);
    QPDFWriter writer(pdf);
    // Memory output must be chosen before write, and the buffer can be fetched only after it.
    writer.setOutputMemory();
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    // Built from pointer and length, because PDF bytes may contain zeros that would end a C string
    // early.
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

TEST_F(MergeTab, NestedBookmarksKeepTheirShapeStateAndNamedTargets) {
    const QString a = folder_.pdf("a.pdf", 1);
    const QString b = folder_.file("b.pdf", nested_outline_pdf());
    add({a, b});
    press(tab::mergeFile);

    QPDF merged;
    merged.processFile(folder_.path("MergedFile.pdf").toLocal8Bit().constData());
    auto pages = QPDFPageDocumentHelper(merged).getAllPages();
    QPDFOutlineDocumentHelper outlines(merged);
    auto top = outlines.getTopLevelOutlines();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].getTitle(), "Closed");
    EXPECT_EQ(top[0].getCount(), -1);
    EXPECT_EQ(top[1].getTitle(), "Open");
    EXPECT_EQ(top[1].getCount(), 1);
    auto named = top[0].getKids();
    auto kid = top[1].getKids();
    ASSERT_EQ(named.size(), 1u);
    ASSERT_EQ(kid.size(), 1u);
    // a.pdf adds one page in front, so page 2 of the nested file is at index 1 + 1 = 2 and its
    // page 1 at index 1.
    EXPECT_EQ(named[0].getDestPage().getObjGen(), pages[2].getObjectHandle().getObjGen());
    EXPECT_EQ(kid[0].getDestPage().getObjGen(), pages[1].getObjectHandle().getObjGen());
    // Closed, Open and Kid are visible; Named is hidden under the closed item and does not count.
    EXPECT_EQ(merged.getRoot().getKey("/Outlines").getKey("/Count").getIntValue(), 3);
}

TEST_F(MergeTab, AnEmptyListIsAFileError) {
    press(tab::mergeFile);
    EXPECT_EQ(script_.boxes, (std::vector<Box>{{BoxKind::error, "Merge Pages",
                                                "File Error!! Please select a valid file"}}));
}

// One way for a merge to fail. The fault selects which files the test prepares, and
// description_start is what must follow the fixed opening of the message.
struct Refusal {
    const char* name;
    enum { missing, not_pdf, locked, output_is_folder } fault;
    const char* description_start;
};

class MergeRefusal : public MergeTab, public testing::WithParamInterface<Refusal> {};

TEST_P(MergeRefusal, ShowsTheErrorKeepsTheListAndAnEarlierMergedFile) {
    const auto& refusal = GetParam();
    const QString good = folder_.pdf("a.pdf", 2);
    const QString bad = folder_.path("b.pdf");
    QString output = folder_.path("MergedFile.pdf");
    // A folder under the output's name blocks the write. b.pdf is a valid PDF here, so the output
    // is the only thing that can fail.
    if (refusal.fault == Refusal::output_is_folder) {
        QDir().mkdir(output);
        folder_.pdf("b.pdf", 1);
    } else {
        folder_.file("MergedFile.pdf", "an older merge");
    }
    if (refusal.fault == Refusal::not_pdf)
        folder_.file("b.pdf", "no PDF at all");
    if (refusal.fault == Refusal::locked)
        folder_.file("b.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(1), "Secret 1"));
    // Taken after the setup and before the merge, so that the comparison at the end finds any file
    // the failed merge added or removed.
    const QStringList before = folder_.files();
    // For the missing file b.pdf does not exist at this point; adding lists it all the same, and
    // the failure appears only when merging.
    add({good, bad});

    press(tab::mergeFile);

    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].kind, BoxKind::error);
    EXPECT_EQ(script_.boxes[0].title, "Error Opening File");
    EXPECT_TRUE(script_.boxes[0].message.startsWith(
        QString("An error occurred opening one of the files: ") + refusal.description_start))
        << script_.boxes[0].message.toStdString();
    EXPECT_EQ(lines(), (QStringList{good, bad}));
    EXPECT_EQ(folder_.files(), before);
    // In the folder case there is no earlier merged file whose bytes could be compared.
    if (refusal.fault != Refusal::output_is_folder) {
        EXPECT_EQ(fixtures::read_file(output), "an older merge");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRefusal,
    testing::Values(Refusal{"missing_file", Refusal::missing, "No such file or directory"},
                    Refusal{"not_a_pdf", Refusal::not_pdf, ""},
                    Refusal{"needs_a_password", Refusal::locked, ""},
                    Refusal{"unwritable_output", Refusal::output_is_folder, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
