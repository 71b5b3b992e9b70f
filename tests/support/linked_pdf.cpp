/*
 * Builds a six-page PDF full of things that point at its pages, and works out what should be left
 * of them once chosen pages of such files are put together. The add functions write bookmarks,
 * named destinations, links, form fields and metadata into a document loaded from a labelled
 * fixture. linked_facts states the same content as plain data, so a change to one needs the same
 * change to the other. expected_survey never opens a PDF: it maps each kept page to its new place
 * and filters the facts through that map.
 */
#include "tests/support/linked_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace fixtures {

namespace {

using Handle = QPDFObjectHandle;

Handle fit(Handle page) {
    auto destination = Handle::newArray();
    destination.appendItem(page);
    destination.appendItem(Handle::newName("/Fit"));
    return destination;
}

// The destination may be an array, a string for the name tree or a name for /Dests; the callers
// use all three.
Handle go_to(Handle destination) {
    auto action = Handle::parse("<< /S /GoTo >>");
    action.replaceKey("/D", destination);
    return action;
}

void add_annotation(QPDF& pdf, Handle page, Handle annotation) {
    annotation.replaceKey("/P", page);
    auto annotations = page.getKey("/Annots");
    if (!annotations.isArray()) {
        annotations = Handle::newArray();
        page.replaceKey("/Annots", annotations);
    }
    // The handle shares its array with the page, so appending here changes the page too.
    annotations.appendItem(pdf.makeIndirectObject(annotation));
}

// A link at the foot of the page; `key` is /Dest or /A.
void add_link(QPDF& pdf, Handle page, const char* key, Handle jump) {
    auto link =
        Handle::parse("<< /Type /Annot /Subtype /Link /Rect [72 72 200 100] /Border [0 0 1] >>");
    link.replaceKey(key, jump);
    add_annotation(pdf, page, link);
}

// Field and widget are one dictionary. The last item of /Annots is the indirect object just added,
// and returning that one makes the form's /Fields and the page point at the same field.
Handle add_field(QPDF& pdf, Handle page, const std::string& name, const std::string& value) {
    auto field = Handle::parse("<< /Type /Annot /Subtype /Widget /FT /Tx /Rect [72 400 300 430]"
                               " /DA (/Helv 12 Tf 0 g) /F 4 >>");
    field.replaceKey("/T", Handle::newString(name));
    field.replaceKey("/V", Handle::newString(value));
    add_annotation(pdf, page, field);
    return page.getKey("/Annots").getArrayItem(page.getKey("/Annots").getArrayNItems() - 1);
}

// Appends to the parent's chain of kids: the old /Last gets a /Next, the new item a /Prev, and
// /Last moves on. The first kid becomes /First as well. /Count is left to the caller.
Handle bookmark(QPDF& pdf, Handle parent, const std::string& title, const char* key, Handle jump) {
    auto item = pdf.makeIndirectObject(Handle::newDictionary());
    item.replaceKey("/Title", Handle::newUnicodeString(title));
    item.replaceKey("/Parent", parent);
    item.replaceKey(key, jump);
    auto last = parent.getKey("/Last");
    if (last.isDictionary()) {
        last.replaceKey("/Next", item);
        item.replaceKey("/Prev", last);
    } else {
        parent.replaceKey("/First", item);
    }
    parent.replaceKey("/Last", item);
    return item;
}

void add_outline(QPDF& pdf, const std::vector<Handle>& p) {
    auto root = pdf.makeIndirectObject(Handle::parse("<< /Type /Outlines >>"));
    auto one = bookmark(pdf, root, "Part one", "/Dest", fit(p[0]));
    bookmark(pdf, one, "Intro", "/Dest", Handle::newString("intro"));
    bookmark(pdf, one, "Second page", "/A", go_to(fit(p[1])));
    one.replaceKey("/Count", Handle::newInteger(2));
    auto two = bookmark(pdf, root, "Part two", "/Dest", fit(p[2]));
    bookmark(pdf, two, "Middle", "/A", go_to(Handle::newName("/middle")));
    bookmark(pdf, two, "End", "/Dest", fit(p[5]));
    // A negative count marks an item as closed, with two kids to show once it is opened.
    two.replaceKey("/Count", Handle::newInteger(-2));
    // Counts the visible items: the two parts and the two kids of the open "Part one".
    root.replaceKey("/Count", Handle::newInteger(4));
    pdf.getRoot().replaceKey("/Outlines", root);
}

// Names live in two places: strings in the name tree, whose keys must be sorted, and names in the
// catalog's /Dests. The destinations also differ in form: a direct array for "intro", an indirect
// one for "last" and a dictionary with /D for "/middle".
void add_names(QPDF& pdf, const std::vector<Handle>& p) {
    auto names = Handle::newArray();
    names.appendItem(Handle::newString("intro"));
    names.appendItem(fit(p[0]));
    names.appendItem(Handle::newString("last"));
    names.appendItem(pdf.makeIndirectObject(fit(p[5])));
    auto tree = Handle::newDictionary();
    tree.replaceKey("/Names", names);
    auto catalog_names = Handle::newDictionary();
    catalog_names.replaceKey("/Dests", pdf.makeIndirectObject(tree));
    pdf.getRoot().replaceKey("/Names", catalog_names);
    auto dests = Handle::newDictionary();
    auto middle = Handle::newDictionary();
    middle.replaceKey("/D", fit(p[3]));
    dests.replaceKey("/middle", middle);
    pdf.getRoot().replaceKey("/Dests", pdf.makeIndirectObject(dests));
}

// The links vary in how they jump: /Dest or /A, an explicit array or a name, /Fit or /XYZ. The one
// on page 3 leads to the web and is not in the links of linked_facts.
void add_links(QPDF& pdf, const std::vector<Handle>& p) {
    add_link(pdf, p[0], "/Dest", fit(p[5]));
    add_link(pdf, p[1], "/A", go_to(Handle::newString("last")));
    add_link(pdf, p[2], "/A", Handle::parse("<< /S /URI /URI (https://example.org/) >>"));
    // The parsed text cannot hold a page handle, so a null keeps its place until the next line.
    auto xyz = Handle::parse("[null /XYZ null null null]");
    xyz.setArrayItem(0, p[1]);
    add_link(pdf, p[3], "/A", go_to(xyz));
    add_link(pdf, p[4], "/Dest", Handle::newName("/middle"));
    add_link(pdf, p[5], "/Dest", fit(p[0]));
    add_link(pdf, p[5], "/Dest", Handle::newString("intro"));
}

void add_form(QPDF& pdf, const std::vector<Handle>& p) {
    auto fields = Handle::newArray();
    fields.appendItem(add_field(pdf, p[0], "name", "Ada"));
    fields.appendItem(add_field(pdf, p[2], "city", "Oslo"));
    fields.appendItem(add_field(pdf, p[5], "zip", "0150"));
    auto form = Handle::parse("<< /DA (/Helv 12 Tf 0 g) /DR << /Font << /Helv << /Type /Font"
                              " /Subtype /Type1 /BaseFont /Helvetica >> >> >> >>");
    form.replaceKey("/Fields", fields);
    pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(form));
}

// Writes the title to both /Info and the XMP. It goes into the XML as it is, so it has to be plain
// text without markup characters.
void add_metadata(QPDF& pdf, const std::string& title) {
    auto info = Handle::parse("<< /Project (Glorvane) >>");
    info.replaceKey("/Title", Handle::newString(title));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
    auto xmp = Handle::newStream(
        &pdf, "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta "
              "xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
              "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
              "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
                  title +
                  "</dc:title></rdf:Description></rdf:RDF></x:xmpmeta>"
                  "<?xpacket end=\"w\"?>");
    xmp.getDict().replaceKey("/Type", Handle::newName("/Metadata"));
    xmp.getDict().replaceKey("/Subtype", Handle::newName("/XML"));
    pdf.getRoot().replaceKey("/Metadata", xmp);
}

} // namespace

std::string linked_pdf(const std::string& title) {
    const std::string plain = labelled_pdf(6);
    QPDF pdf;
    pdf.processMemoryFile("linked fixture", plain.data(), plain.size());
    std::vector<Handle> p;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
        p.push_back(page.getObjectHandle());
    add_outline(pdf, p);
    add_names(pdf, p);
    add_links(pdf, p);
    add_form(pdf, p);
    add_metadata(pdf, title);
    // Keys count pages from 0: lower-case roman numerals from the first page and "A-" with
    // decimals from the third, which gives i, ii, A-1 to A-4.
    pdf.getRoot().replaceKey("/PageLabels",
                             Handle::parse("<< /Nums [0 << /S /r >> 2 << /S /D /P (A-) >>] >>"));
    return write_to_memory(pdf);
}

const LinkedFacts& linked_facts() {
    static const LinkedFacts facts{
        .links = {{1, 6}, {2, 6}, {4, 2}, {5, 4}, {6, 1}, {6, 1}},
        .names = {{"intro", 1}, {"last", 6}, {"/middle", 4}},
        .bookmarks = {{0, "Part one", 1},
                      {1, "Intro", 1},
                      {1, "Second page", 2},
                      {0, "Part two", 3},
                      {1, "Middle", 4},
                      {1, "End", 6}},
        .labels = {"i", "ii", "A-1", "A-2", "A-3", "A-4"},
        .fields = {{1, "name", "Ada"}, {3, "city", "Oslo"}, {6, "zip", "0150"}},
        .web_link_page = 3,
    };
    return facts;
}

namespace {

// Where each kept page of a source lands in the output, from 1; 0 for pages left out.
std::vector<int> places(const std::vector<int>& pages, int first_place) {
    // Seven entries, so that pages 1 to 6 serve as the index; 0 stays unused. Pages {3, 1} with
    // first_place 5 give place[3] = 5 and place[1] = 6.
    std::vector<int> place(7, 0);
    for (size_t i = 0; i < pages.size(); ++i)
        place[static_cast<size_t>(pages[i])] = first_place + static_cast<int>(i);
    return place;
}

// A top-level bookmark stays if its own page or that of a kid is kept. With only page 4 kept,
// "Part two" stays with target 0, because its page 3 is gone, and "Middle" follows with target 1.
void expect_bookmarks(const std::vector<int>& place, std::vector<Bookmark>& bookmarks) {
    const auto& facts = linked_facts().bookmarks;
    for (size_t i = 0; i < facts.size(); ++i) {
        if (facts[i].depth > 0)
            continue;
        std::vector<Bookmark> kids;
        // The kids of an item are the deeper entries right after it, up to the next one of depth
        // 0.
        for (size_t k = i + 1; k < facts.size() && facts[k].depth > 0; ++k)
            if (place[static_cast<size_t>(facts[k].target)])
                kids.push_back({1, facts[k].title, place[static_cast<size_t>(facts[k].target)]});
        const int target = place[static_cast<size_t>(facts[i].target)];
        if (target == 0 && kids.empty())
            continue;
        bookmarks.push_back({0, facts[i].title, target});
        bookmarks.insert(bookmarks.end(), kids.begin(), kids.end());
    }
}

} // namespace

Survey expected_survey(const std::vector<KeptSource>& sources) {
    const auto& facts = linked_facts();
    Survey expected;
    int first_place = 1;
    for (const auto& source : sources) {
        const auto place = places(source.pages, first_place);
        // Places run on from source to source: after one with three pages, the next starts at 4.
        first_place += static_cast<int>(source.pages.size());
        for (const int page : source.pages) {
            // A link survives only if its target page is kept from the same source. Going by kept
            // page, not by fact, puts the links in output order.
            for (const auto& link : facts.links)
                if (link.page == page && place[static_cast<size_t>(link.target)])
                    expected.links.push_back({place[static_cast<size_t>(page)],
                                              place[static_cast<size_t>(link.target)]});
            expected.web_links += page == facts.web_link_page;
            // A page keeps the label it had in its source, wherever it lands.
            expected.labels.push_back(facts.labels[static_cast<size_t>(page - 1)]);
            for (const auto& field : facts.fields)
                if (field.page == page)
                    expected.widgets.push_back(
                        {place[static_cast<size_t>(page)], field.name, field.value});
        }
        for (const auto& name : facts.names)
            if (place[static_cast<size_t>(name.target)])
                expected.names[name.key + source.name_suffix] =
                    place[static_cast<size_t>(name.target)];
        expect_bookmarks(place, expected.bookmarks);
    }
    // Every expected widget is also expected in the form's field list.
    expected.listed_fields = static_cast<int>(expected.widgets.size());
    if (!sources.empty()) {
        // The document information comes from the first source; without sources it stays empty.
        expected.info_title = sources.front().title;
        expected.info_project = "Glorvane";
    }
    return expected;
}

} // namespace fixtures
