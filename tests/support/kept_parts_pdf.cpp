/*
 * Builds a tagged PDF with layers, attachments and an opening view, and reads the same parts back
 * out of a file into plain values a test can compare. On the way in, kept_parts_pdf loads a
 * labelled fixture and passes its page handles to the add functions, which change the document in
 * memory before it is written out. On the way back, kept_parts hands one KeptParts to several
 * readers, each filling its own fields. StructureReader works in two passes: the walk records
 * which element owns which content, and the parent tree is then held against that record.
 */
#include "tests/support/kept_parts_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <algorithm>
#include <functional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>

namespace fixtures {

namespace {

using Handle = QPDFObjectHandle;

void add_content(QPDF& pdf, Handle page, const std::string& content) {
    // The false puts the new stream after the page's existing content instead of before it.
    QPDFPageObjectHelper(page).addPageContents(Handle::newStream(&pdf, content), false);
}

Handle add_annotation(QPDF& pdf, Handle page, Handle annotation) {
    annotation.replaceKey("/P", page);
    if (!page.getKey("/Annots").isArray())
        page.replaceKey("/Annots", Handle::newArray());
    // The annotation becomes an object of its own, so that a structure element and the parent tree
    // can refer to the very one the page lists.
    auto added = pdf.makeIndirectObject(annotation);
    page.getKey("/Annots").appendItem(added);
    return added;
}

// Made indirect while still empty, so that it can serve as the /P of its own kids. A caller that
// does not have the kids yet passes a placeholder and replaces /K later.
Handle element(QPDF& pdf, const std::string& type, Handle parent, Handle kids) {
    auto made = pdf.makeIndirectObject(Handle::newDictionary());
    made.replaceKey("/S", Handle::newName(type));
    made.replaceKey("/P", parent);
    made.replaceKey("/K", kids);
    return made;
}

// Makes a kid that is not an element: an /MCR with its /MCID for marked content, or an /OBJR with
// its /Obj for an annotation.
Handle reference(const std::string& type, Handle page, const char* key, Handle value) {
    auto made = Handle::newDictionary();
    made.replaceKey("/Type", Handle::newName(type));
    made.replaceKey("/Pg", page);
    made.replaceKey(key, value);
    return made;
}

// Elements are made from the top down, since each needs its parent's handle, and the document
// element gets its kids last, in reading order. The same ownership is written twice, in /K from
// element to content and in the parent tree from content to element, so a change to one side needs
// the same change in the other.
void add_structure(QPDF& pdf, std::vector<Handle>& p) {
    auto root = pdf.makeIndirectObject(Handle::parse("<< /Type /StructTreeRoot >>"));
    auto document = element(pdf, "/Document", root, Handle::newArray());
    std::vector<Handle> paragraphs;
    for (size_t i = 0; i < p.size(); ++i) {
        // A bare integer as kid is a marked content number on the page in the element's own /Pg,
        // set on the next line.
        auto paragraph = element(pdf, "/P", document, Handle::newInteger(0));
        paragraph.replaceKey("/Pg", p[i]);
        paragraph.replaceKey("/ID", Handle::newString(std::string("p").append(std::to_string(i + 1))));
        paragraphs.push_back(paragraph);
        // The key of this page in the parent tree: 0 to 3, the page's index.
        p[i].replaceKey("/StructParents", Handle::newInteger(static_cast<long long>(i)));
        add_content(pdf, p[i], "/P <</MCID 0>> BDC EMC\n");
    }
    auto link = add_annotation(
        pdf, p[1],
        Handle::parse("<< /Type /Annot /Subtype /Link /Rect [72 72 200 100] /StructParent 10"
                      " /A << /S /URI /URI (https://example.org/) >> >>"));
    // The link's kid is the annotation itself. Its /StructParent of 10 stays clear of the keys the
    // pages use.
    auto link_element =
        element(pdf, "/Link", document, Handle::newArray({reference("/OBJR", p[1], "/Obj", link)}));
    // The content lies on two pages, so the element has no /Pg of its own and each reference names
    // its page.
    auto span =
        element(pdf, "/Custom", document,
                Handle::newArray({reference("/MCR", p[2], "/MCID", Handle::newInteger(1)),
                                  reference("/MCR", p[3], "/MCID", Handle::newInteger(1))}));
    // Indexes 2 and 3 are pages 3 and 4. Number 0 there already belongs to the paragraph, so the
    // span takes 1.
    for (size_t i : {2, 3})
        add_content(pdf, p[i], "/Span <</MCID 1>> BDC EMC\n");
    document.replaceKey("/K", Handle::newArray({paragraphs[0], paragraphs[1], link_element,
                                                paragraphs[2], span, paragraphs[3]}));
    // A number tree keeps key and value in turn, with rising keys: here 0, 1, 2, 3, 10. The value
    // for a page is an array indexed by marked content number, so pages 3 and 4 list the
    // paragraph, then the span. The value for an annotation is the element itself.
    auto parents = Handle::newArray();
    for (size_t i = 0; i < p.size(); ++i) {
        parents.appendItem(Handle::newInteger(static_cast<long long>(i)));
        parents.appendItem(i < 2 ? Handle::newArray({paragraphs[i]})
                                 : Handle::newArray({paragraphs[i], span}));
    }
    parents.appendItem(Handle::newInteger(10));
    parents.appendItem(link_element);
    auto tree = Handle::newDictionary();
    tree.replaceKey("/Nums", parents);
    root.replaceKey("/K", document);
    root.replaceKey("/ParentTree", pdf.makeIndirectObject(tree));
    // Must lie above every key in use, the highest being 10.
    root.replaceKey("/ParentTreeNextKey", Handle::newInteger(11));
    // /Custom is no standard structure type, so the role map says which one it stands for.
    root.replaceKey("/RoleMap", Handle::parse("<< /Custom /Span >>"));
    auto catalog = pdf.getRoot();
    catalog.replaceKey("/StructTreeRoot", root);
    catalog.replaceKey("/MarkInfo", Handle::parse("<< /Marked true >>"));
    catalog.replaceKey("/Lang", Handle::newString("en-GB"));
}

void add_layers(QPDF& pdf, Handle page) {
    auto shown = pdf.makeIndirectObject(Handle::parse("<< /Type /OCG /Name (Shown) >>"));
    auto hidden = pdf.makeIndirectObject(Handle::parse("<< /Type /OCG /Name (Hidden) >>"));
    // Page content can only name a layer through the /Properties of its resources; /L0 and /L1 are
    // the names used in the content added below.
    auto properties = Handle::newDictionary();
    properties.replaceKey("/L0", shown);
    properties.replaceKey("/L1", hidden);
    page.getKey("/Resources").replaceKey("/Properties", properties);
    add_content(pdf, page,
                "/OC /L0 BDC 0 g 72 300 200 100 re f EMC /OC /L1 BDC 0 g 300 300 200 100 re f "
                "EMC\n");
    // Layers are on unless the configuration says otherwise, so it is enough to list the hidden
    // one under /OFF.
    auto config = Handle::newDictionary();
    config.replaceKey("/OFF", Handle::newArray({hidden}));
    config.replaceKey("/Order", Handle::newArray({shown, hidden}));
    auto layers = Handle::newDictionary();
    layers.replaceKey("/OCGs", Handle::newArray({shown, hidden}));
    layers.replaceKey("/D", config);
    pdf.getRoot().replaceKey("/OCProperties", layers);
}

Handle file_spec(QPDF& pdf, const std::string& name, const std::string& data) {
    return QPDFFileSpecObjectHelper::createFileSpec(
               pdf, name, QPDFEFStreamObjectHelper::createEFStream(pdf, data))
        .getObjectHandle();
}

// Attaches one file through the document's name tree and one through a page annotation, the two
// places read_attachments looks in.
void add_attachments(QPDF& pdf, Handle last_page) {
    QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(
        "notes.txt", QPDFFileSpecObjectHelper(file_spec(pdf, "notes.txt", "Notes\n")));
    auto annotation = Handle::parse(
        "<< /Type /Annot /Subtype /FileAttachment /Rect [72 600 90 620] /Contents (Sheet) >>");
    annotation.replaceKey("/FS", file_spec(pdf, "sheet.csv", "a,b\n1,2\n"));
    add_annotation(pdf, last_page, annotation);
}

void add_opening_view(QPDF& pdf, Handle second_page) {
    auto catalog = pdf.getRoot();
    // A bare destination array, not an action dictionary; read_opening_view accepts both.
    catalog.replaceKey("/OpenAction", Handle::newArray({second_page, Handle::newName("/Fit")}));
    catalog.replaceKey("/PageMode", Handle::newName("/UseOutlines"));
    catalog.replaceKey("/PageLayout", Handle::newName("/TwoColumnLeft"));
    catalog.replaceKey("/ViewerPreferences", Handle::parse("<< /DisplayDocTitle true >>"));
}

// Gives a name without its slash, a string as UTF-8, and "-" for a missing key or another type of
// value.
std::string name_of(Handle object, const char* key) {
    auto value = object.getKey(key);
    if (value.isName())
        return value.getName().substr(1);
    return value.isString() ? value.getUTF8Value() : "-";
}

// Reads the structure tree of one file and the faults of its parent tree.
class StructureReader {
  public:
    StructureReader(QPDF& pdf, KeptParts& parts) : pdf_(pdf), parts_(parts) {
        int number = 0;
        // Pages are looked up by object number, since that is how structure elements and
        // destinations refer to them.
        for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
            page_numbers_[page.getObjectHandle().getObjGen()] = ++number;
    }

    void read() {
        auto root = pdf_.getRoot().getKey("/StructTreeRoot");
        if (!root.isDictionary())
            return;
        // The walk has to finish before the parent tree is checked, as it fills the two maps the
        // check compares with. A file without a structure tree returns above, with no elements and
        // no faults.
        for (auto& top : items(root.getKey("/K")))
            walk(top, root, Handle::newNull());
        check_parent_tree(root.getKey("/ParentTree"));
    }

  private:
    // /K may hold a single kid or an array of them; both come out as a list, and a missing entry
    // as an empty one.
    static std::vector<Handle> items(Handle entry) {
        if (entry.isArray())
            return entry.getArrayAsVector();
        return entry.isDictionary() || entry.isInteger() ? std::vector<Handle>{entry}
                                                         : std::vector<Handle>{};
    }

    // Gives 0 for a direct object or one that is not among the document's pages.
    int page_number(Handle page) const {
        auto found = page.isIndirect() ? page_numbers_.find(page.getObjGen()) : page_numbers_.end();
        return found == page_numbers_.end() ? 0 : found->second;
    }

    // Here `page` is the /Pg of the nearest ancestor that has one, and it serves integer kids when
    // the element names no page itself.
    void walk(Handle node, Handle parent, Handle page) {
        // Each object number is taken once, so a tree that leads back into itself still ends.
        if (!node.isDictionary() || !seen_.insert(node.getObjGen()).second)
            return;
        if (node.getKey("/P").getObjGen() != parent.getObjGen())
            parts_.faults.push_back("parent of " + name_of(node, "/ID"));
        if (node.getKey("/Pg").isDictionary())
            page = node.getKey("/Pg");
        std::set<int> pages;
        // The slot is taken before the kids are walked, so that a parent stands before them,
        // although its text is only known afterwards. It is kept as an index because adding kids
        // may move the vector's contents.
        const auto index = parts_.elements.size();
        parts_.elements.emplace_back();
        for (auto& kid : items(node.getKey("/K"))) {
            if (kid.isInteger()) {
                pages.insert(page_number(page));
                content_[{page.getObjGen(), kid.getIntValue()}] = node.getObjGen();
            } else if (name_of(kid, "/Type") == "MCR") {
                pages.insert(page_number(kid.getKey("/Pg")));
                content_[{kid.getKey("/Pg").getObjGen(), kid.getKey("/MCID").getIntValue()}] =
                    node.getObjGen();
            } else if (name_of(kid, "/Type") == "OBJR") {
                pages.insert(page_number(kid.getKey("/Pg")));
                objects_[kid.getKey("/Obj").getObjGen()] = node.getObjGen();
            } else {
                // Any other kid is walked as an element and adds nothing to the pages of this one.
                walk(kid, node, page);
            }
        }
        // The set sorts the pages and drops repeats. The type is written as /S has it, without the
        // role map, so the span in kept_parts_pdf reads "-:Custom@3,4" and its document element
        // "-:Document@".
        std::string where;
        for (int number : pages)
            where.append(where.empty() ? "" : ",").append(std::to_string(number));
        parts_.elements[index] = name_of(node, "/ID") + ":" + name_of(node, "/S") + "@" + where;
    }

    // Compares in both directions: what the parent tree lists must belong to the element the walk
    // found, and content the walk found must be listed in the parent tree.
    void check_parent_tree(Handle tree) {
        if (!tree.isDictionary()) {
            parts_.faults.push_back("no parent tree");
            return;
        }
        QPDFNumberTreeObjectHelper entries(tree, pdf_);
        std::set<std::pair<QPDFObjGen, long long>> listed;
        for (auto& page : QPDFPageDocumentHelper(pdf_).getAllPages()) {
            auto object = page.getObjectHandle();
            const std::string where = "page " + std::to_string(page_number(object));
            if (object.getKey("/StructParents").isInteger()) {
                Handle value;
                if (!entries.findObject(object.getKey("/StructParents").getIntValue(), value)) {
                    parts_.faults.push_back(where + " has no parent tree entry");
                    continue;
                }
                // The position in the array is the marked content number. Nulls are gaps for
                // numbers without an element.
                for (int mcid = 0; mcid < value.getArrayNItems(); ++mcid) {
                    auto item = value.getArrayItem(mcid);
                    if (item.isNull())
                        continue;
                    listed.insert({object.getObjGen(), mcid});
                    // Looking up content the walk never met adds an empty id, which does not match
                    // an indirect element and so gives a fault. The pair is already in `listed`,
                    // so the last loop does not report it again.
                    if (content_[{object.getObjGen(), mcid}] != item.getObjGen())
                        parts_.faults.push_back(where + " content " + std::to_string(mcid));
                }
            }
            for (auto& annotation : items(object.getKey("/Annots"))) {
                if (!annotation.getKey("/StructParent").isInteger())
                    continue;
                Handle value;
                // The value for an annotation is compared as a whole, not indexed as for a page.
                if (!entries.findObject(annotation.getKey("/StructParent").getIntValue(), value) ||
                    objects_[annotation.getObjGen()] != value.getObjGen())
                    parts_.faults.push_back(where + " annotation");
            }
        }
        // Catches content an element claims while its page has no /StructParents, or has an array
        // that is too short or null at that number.
        for (const auto& [content, owner] : content_)
            if (!listed.count(content))
                parts_.faults.push_back("content " + std::to_string(content.second) + " of page " +
                                        std::to_string(page_numbers_[content.first]) +
                                        " not in the parent tree");
    }

    QPDF& pdf_;
    // Held by reference, like the document, so both must outlive the reader.
    KeptParts& parts_;
    std::map<QPDFObjGen, int> page_numbers_;
    std::set<QPDFObjGen> seen_;
    // From page and marked content number to the element that owns the content.
    std::map<std::pair<QPDFObjGen, long long>, QPDFObjGen> content_;
    // From an annotation to the element whose /OBJR names it.
    std::map<QPDFObjGen, QPDFObjGen> objects_;
};

void read_layers(QPDF& pdf, KeptParts& parts) {
    auto layers = pdf.getRoot().getKey("/OCProperties");
    std::set<QPDFObjGen> listed;
    std::set<QPDFObjGen> off;
    if (layers.isDictionary()) {
        auto config = layers.getKey("/D");
        // With /BaseState OFF layers start hidden and /ON lists the exceptions; otherwise they
        // start shown and /OFF lists them. `named` holds these exceptions.
        const bool base_off = name_of(config, "/BaseState") == "OFF";
        std::set<QPDFObjGen> named;
        for (auto& group : config.getKey(base_off ? "/ON" : "/OFF").aitems())
            named.insert(group.getObjGen());
        for (auto& group : layers.getKey("/OCGs").aitems()) {
            listed.insert(group.getObjGen());
            parts.layers.push_back(name_of(group, "/Name"));
            // The count is 0 or 1. A named layer is hidden when the base is on (1 against 0), an
            // unnamed one when the base is off (0 against 1).
            if (named.count(group.getObjGen()) != base_off)
                parts.hidden_layers.push_back(name_of(group, "/Name"));
        }
    }
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        auto properties = page.getObjectHandle().getKey("/Resources").getKey("/Properties");
        if (properties.isDictionary())
            for (auto& [key, group] : properties.ditems())
                parts.unlisted_layers += listed.count(group.getObjGen()) ? 0 : 1;
    }
}

// For the fixture this gives "notes.txt", then "page 4: sheet.csv".
void read_attachments(QPDF& pdf, KeptParts& parts) {
    for (auto& [name, file] : QPDFEmbeddedFileDocumentHelper(pdf).getEmbeddedFiles())
        parts.attachments.push_back(name);
    int number = 0;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        ++number;
        for (auto& annotation : page.getAnnotations("/FileAttachment"))
            parts.attachments.push_back(
                "page " + std::to_string(number) + ": " +
                QPDFFileSpecObjectHelper(annotation.getObjectHandle().getKey("/FS")).getFilename());
    }
}

void read_opening_view(QPDF& pdf, KeptParts& parts) {
    auto catalog = pdf.getRoot();
    auto action = catalog.getKey("/OpenAction");
    // An action dictionary keeps its destination under /D. A destination given by name is not an
    // array, so it leaves open_page at 0.
    if (action.isDictionary())
        action = action.getKey("/D");
    if (action.isArray()) {
        int number = 0;
        for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            ++number;
            if (page.getObjectHandle().getObjGen() == action.getArrayItem(0).getObjGen())
                parts.open_page = number;
        }
    }
    parts.page_mode = name_of(catalog, "/PageMode");
    parts.page_layout = name_of(catalog, "/PageLayout");
    parts.has_viewer_preferences = catalog.getKey("/ViewerPreferences").isDictionary();
}

} // namespace

std::string kept_parts_pdf() {
    const std::string plain = labelled_pdf(4);
    QPDF pdf;
    // The document reads from these bytes without copying them, so `plain` must live until the
    // result is written.
    pdf.processMemoryFile("kept parts fixture", plain.data(), plain.size());
    std::vector<Handle> p;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
        p.push_back(page.getObjectHandle());
    add_structure(pdf, p);
    add_layers(pdf, p[0]);
    add_attachments(pdf, p[3]);
    add_opening_view(pdf, p[1]);
    return write_to_memory(pdf);
}

KeptParts kept_parts(const QString& path) {
    const std::string bytes = read_file(path);
    QPDF pdf;
    pdf.processMemoryFile("kept parts", bytes.data(), bytes.size());
    KeptParts parts;
    StructureReader(pdf, parts).read();
    auto language = pdf.getRoot().getKey("/Lang");
    parts.language = language.isString() ? language.getUTF8Value() : "";
    auto roles = pdf.getRoot().getKey("/StructTreeRoot").getKey("/RoleMap");
    // Both sides keep their slash here: the fixture gives "/Custom" mapped to "/Span".
    if (roles.isDictionary())
        for (auto& [type, role] : roles.ditems())
            parts.roles[type] = role.isName() ? role.getName() : role.unparse();
    auto marked = pdf.getRoot().getKey("/MarkInfo");
    parts.marked = marked.isDictionary() && marked.getKey("/Marked").isBool() &&
                   marked.getKey("/Marked").getBoolValue();
    read_layers(pdf, parts);
    read_attachments(pdf, parts);
    read_opening_view(pdf, parts);
    return parts;
}

} // namespace fixtures
