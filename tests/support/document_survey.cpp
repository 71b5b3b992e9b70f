/*
 * Reads a PDF back into a Survey that tests can compare: links, named destinations, bookmarks,
 * page labels, form widgets and metadata, with targets given as page numbers from 1. survey()
 * first builds a Reader, whose name tables resolve named jumps, then walks the pages and the
 * outline. A target of 0 means a destination that leads to no page of the document, while -1 from
 * jump_of means no jump inside it. expect_survey compares two surveys part by part, and qpdf_check
 * runs the qpdf program on a file.
 */
#include "tests/support/document_survey.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <set>

namespace fixtures {

namespace {

using Handle = QPDFObjectHandle;

// Takes the largest value that still fits, which works because the table descends and holds the
// subtractive pairs: 49 gives xl, then ix. Zero or less gives an empty text.
std::string roman(long long number) {
    static const std::pair<int, const char*> digits[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string text;
    for (const auto& [value, letters] : digits)
        for (; number >= value; number -= value)
            text += letters;
    return text;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Builds the label as a viewer shows it: the prefix, then the number in its style. Without /St the
// number is 1, and without /S the prefix stands alone.
std::string label_text(Handle label) {
    if (!label.isDictionary())
        return "";
    std::string text = label.getKey("/P").isString() ? label.getKey("/P").getUTF8Value() : "";
    const long long number =
        label.getKey("/St").isInteger() ? label.getKey("/St").getIntValue() : 1;
    auto style = label.getKey("/S");
    if (!style.isName())
        return text;
    if (style.getName() == "/D")
        return text + std::to_string(number);
    if (style.getName() == "/r")
        return text + roman(number);
    if (style.getName() == "/R")
        return text + upper(roman(number));
    const char letter =
        static_cast<char>((style.getName() == "/A" ? 'A' : 'a') + (number - 1) % 26);
    // After z the letter is repeated: 28 gives the letter b, from 27 % 26 = 1, and 27 / 26 + 1 = 2
    // of them, so bb. The number has to be at least 1.
    return text + std::string(static_cast<size_t>((number - 1) / 26 + 1), letter);
}

class Reader {
  public:
    // The names are read up front, so the const lookups below need no further walk of the tree.
    explicit Reader(QPDF& pdf) : pdf_(pdf) { read_names(); }

    // A string is looked up in the name tree and a name in the catalog's /Dests; what is found
    // there is resolved again, as it may be an array or a dictionary with the array under /D.
    int page_of(Handle destination) const {
        if (destination.isString()) {
            auto found = strings_.find(destination.getStringValue());
            return found == strings_.end() ? 0 : page_of(found->second);
        }
        if (destination.isName()) {
            auto found = names_.find(destination.getName());
            return found == names_.end() ? 0 : page_of(found->second);
        }
        if (destination.isDictionary())
            destination = destination.getKey("/D");
        if (!destination.isArray() || destination.getArrayNItems() == 0)
            return 0;
        auto page = destination.getArrayItem(0);
        if (!page.isDictionary())
            return 0;
        try {
            // findPage counts from 0 and throws for an object that is not among the document's
            // pages, which counts here as leading nowhere.
            return pdf_.findPage(page.getObjGen()) + 1;
        } catch (const std::exception&) {
            return 0;
        }
    }

    // The page a link or bookmark jumps to; -1 when it jumps nowhere inside the document.
    int jump_of(Handle holder) const {
        // /Dest is taken before /A, so an action is looked at only when there is no direct
        // destination.
        if (holder.hasKey("/Dest"))
            return page_of(holder.getKey("/Dest"));
        auto action = holder.getKey("/A");
        if (action.isDictionary() && action.getKey("/S").isName() &&
            action.getKey("/S").getName() == "/GoTo")
            return page_of(action.getKey("/D"));
        return -1;
    }

    // Keys from /Dests keep their leading slash, so a name and a string spelt alike normally stay
    // two entries.
    std::map<std::string, int> names() const {
        std::map<std::string, int> found;
        for (const auto& [key, value] : strings_)
            found[key] = page_of(value);
        for (const auto& [key, value] : names_)
            found[key] = page_of(value);
        return found;
    }

  private:
    void read_names() {
        auto names = pdf_.getRoot().getKey("/Names");
        std::vector<Handle> pending;
        if (names.isDictionary())
            pending.push_back(names.getKey("/Dests"));
        std::set<QPDFObjGen> seen;
        while (!pending.empty()) {
            auto node = pending.back();
            pending.pop_back();
            // Remembering visited nodes ends the walk when a kid leads back up the tree.
            if (!node.isDictionary() || !seen.insert(node.getObjGen()).second)
                continue;
            auto pairs = node.getKey("/Names");
            if (pairs.isArray())
                for (int i = 0; i + 1 < pairs.getArrayNItems(); i += 2)
                    strings_.emplace(pairs.getArrayItem(i).getStringValue(),
                                     pairs.getArrayItem(i + 1));
            auto kids = node.getKey("/Kids");
            if (kids.isArray())
                for (auto& kid : kids.aitems())
                    pending.push_back(kid);
        }
        auto dests = pdf_.getRoot().getKey("/Dests");
        if (dests.isDictionary())
            for (auto& [key, value] : dests.ditems())
                names_.emplace(key, value);
    }

    QPDF& pdf_;
    std::map<std::string, Handle> strings_;
    std::map<std::string, Handle> names_;
};

// Lists each bookmark before its kids and its next sibling, in reading order. `seen` is shared by
// the whole recursion, so a /First or /Next leading back to an earlier item ends that branch.
void read_outline(const Reader& reader, Handle parent, int depth, std::set<QPDFObjGen>& seen,
                  std::vector<Bookmark>& bookmarks) {
    for (auto item = parent.getKey("/First");
         item.isDictionary() && seen.insert(item.getObjGen()).second; item = item.getKey("/Next")) {
        const int target = reader.jump_of(item);
        // A bookmark that does not jump and one that leads to no page both get 0 here.
        bookmarks.push_back({depth, item.getKey("/Title").getUTF8Value(), target < 0 ? 0 : target});
        read_outline(reader, item, depth + 1, seen, bookmarks);
    }
}

// Climbs to the outermost field, since /Fields lists only those; `seen` stops a /Parent loop.
Handle top_level(Handle field) {
    std::set<QPDFObjGen> seen;
    while (field.getKey("/Parent").isDictionary() && seen.insert(field.getObjGen()).second)
        field = field.getKey("/Parent");
    return field;
}

} // namespace

Survey survey(const QString& path) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    Reader reader(pdf);
    Survey found;
    found.names = reader.names();
    // Kept as a set of object numbers, so a field listed twice counts once.
    std::set<QPDFObjGen> listed;
    auto form = pdf.getRoot().getKey("/AcroForm");
    if (form.isDictionary() && form.getKey("/Fields").isArray())
        for (auto& field : form.getKey("/Fields").aitems())
            listed.insert(field.getObjGen());
    found.listed_fields = static_cast<int>(listed.size());
    QPDFPageLabelDocumentHelper labels(pdf);
    int number = 0;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        ++number;
        found.labels.push_back(
            labels.hasPageLabels() ? label_text(labels.getLabelForPage(number - 1)) : "");
        for (auto& annotation : page.getAnnotations()) {
            auto object = annotation.getObjectHandle();
            if (annotation.getSubtype() == "/Widget") {
                QPDFFormFieldObjectHelper field(object);
                // The name is left empty when the widget's top field is missing from /Fields,
                // which tells a widget cut off from the form from one that still belongs to it.
                found.widgets.push_back({number,
                                         listed.count(top_level(object).getObjGen())
                                             ? field.getFullyQualifiedName()
                                             : "",
                                         field.getValueAsString()});
                continue;
            }
            const int target = reader.jump_of(object);
            // A target of 0 is still recorded as a link, so a link whose page is gone shows up.
            // Any other action counts as a web link.
            if (target >= 0)
                found.links.push_back({number, target});
            else if (object.getKey("/A").isDictionary())
                ++found.web_links;
        }
    }
    std::set<QPDFObjGen> seen;
    auto outline = pdf.getRoot().getKey("/Outlines");
    if (outline.isDictionary())
        read_outline(reader, outline, 0, seen, found.bookmarks);
    auto info = pdf.getTrailer().getKey("/Info");
    if (info.isDictionary()) {
        if (info.getKey("/Title").isString())
            found.info_title = info.getKey("/Title").getUTF8Value();
        if (info.getKey("/Project").isString())
            found.info_project = info.getKey("/Project").getUTF8Value();
    }
    auto metadata = pdf.getRoot().getKey("/Metadata");
    if (metadata.isStream()) {
        // getStreamData returns the data with its filters undone, so the XMP can be searched as
        // text.
        auto data = metadata.getStreamData();
        found.xmp.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    return found;
}

// Compares part by part, so a failure names the part that differs. The XMP is not compared whole:
// it is only searched for the expected title.
void expect_survey(const Survey& actual, const Survey& expected) {
    EXPECT_EQ(actual.links, expected.links);
    EXPECT_EQ(actual.web_links, expected.web_links);
    EXPECT_EQ(actual.names, expected.names);
    EXPECT_EQ(actual.bookmarks, expected.bookmarks);
    EXPECT_EQ(actual.labels, expected.labels);
    EXPECT_EQ(actual.widgets, expected.widgets);
    EXPECT_EQ(actual.listed_fields, expected.listed_fields);
    EXPECT_EQ(actual.info_title, expected.info_title);
    EXPECT_EQ(actual.info_project, expected.info_project);
    EXPECT_NE(actual.xmp.find("<dc:title>" + expected.info_title + "</dc:title>"),
              std::string::npos)
        << actual.xmp;
}

Check qpdf_check(const QString& path) {
    QProcess qpdf;
    // Warnings on standard error land in the same text as the normal output, so a failed check can
    // show both.
    qpdf.setProcessChannelMode(QProcess::MergedChannels);
    qpdf.start("qpdf", {"--check", path});
    // -1 waits without a time limit, where the default would give up after 30 seconds.
    qpdf.waitForFinished(-1);
    // A crash gives -1, which cannot be mistaken for an exit code of qpdf.
    return {qpdf.exitStatus() == QProcess::NormalExit ? qpdf.exitCode() : -1,
            qpdf.readAll().toStdString()};
}

void PrintTo(const Jump& jump, std::ostream* out) {
    *out << "page " << jump.page << " -> " << jump.target;
}

// Two blanks per level make a failed comparison read like the outline itself.
void PrintTo(const Bookmark& bookmark, std::ostream* out) {
    *out << std::string(static_cast<size_t>(bookmark.depth) * 2, ' ') << bookmark.title << " -> "
         << bookmark.target;
}

void PrintTo(const FieldWidget& widget, std::ostream* out) {
    *out << "page " << widget.page << " " << widget.name << "=" << widget.value;
}

} // namespace fixtures
