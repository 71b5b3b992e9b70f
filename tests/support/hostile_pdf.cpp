/*
 * Writes small PDF files as text, with a nesting depth or a number of entries set by a size. Each
 * builder lists its objects as strings in number order, so it can refer to an object before
 * writing it, simply by computing its number. The list then goes to pdf_text, which adds the
 * cross-reference table and trailer. A change to the order of objects in a builder must be matched
 * in the numbers it computes.
 */
#include "tests/support/hostile_pdf.h"

#include <cstdio>
#include <vector>

namespace fixtures {

namespace {

std::string reference(std::size_t number) {
    return std::to_string(number) + " 0 R";
}

// Objects numbered from 1 in the order given; object 1 is the catalog.
std::string pdf_text(const std::vector<std::string>& objects) {
    std::string text = "%PDF-1.7\n";
    std::vector<std::size_t> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        // Taken before the object is added, so the offset points at the first byte of its "N 0
        // obj" line.
        offsets.push_back(text.size());
        text += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    const std::size_t xref = text.size();
    // Entry 0 heads the list of free objects, so the table, like /Size below, counts one more than
    // the objects: three objects give "0 4".
    text += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    // A table entry is 20 bytes long, its space and newline included; the last byte is for the
    // terminator.
    char line[21];
    for (const std::size_t offset : offsets) {
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        text += line;
    }
    return text + "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\n" +
           "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

// /Length counts the data alone, not the newline that comes before "endstream".
std::string stream(const std::string& dictionary, const std::string& data) {
    return "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
           "\nendstream";
}

const std::string page_box = "/MediaBox [0 0 200 200]";

// 1 catalog, 2 pages root, 3 ... `size` + 2 nested /Pages nodes, then the page.
std::string page_tree(int size) {
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    // Object 2 is the root and comes on top of the nested nodes: size 2 gives nodes 2, 3 and 4,
    // and the page is object 5.
    const std::size_t page = static_cast<std::size_t>(size) + 3;
    for (std::size_t node = 2; node < page; ++node) {
        const std::string parent = node == 2 ? "" : " /Parent " + reference(node - 1);
        objects.push_back("<< /Type /Pages /Count 1 /Kids [" + reference(node + 1) + "]" + parent +
                          " >>");
    }
    objects.push_back("<< /Type /Page /Parent " + reference(page - 1) + " " + page_box + " >>");
    return pdf_text(objects);
}

// 1 catalog, 2 pages, 3 page, 4 its content, 5 ... `size` + 4 the forms, each drawing the next.
std::string form_chain(int size) {
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Count 1 /Kids [3 0 R] >>",
        "<< /Type /Page /Parent 2 0 R " + page_box +
            " /Resources << /XObject << /X 5 0 R >> >> /Contents 4 0 R >>",
        stream("", "/X Do")};
    const std::size_t last = static_cast<std::size_t>(size) + 4;
    for (std::size_t form = 5; form <= last; ++form) {
        // The last form has no resources and fills a rectangle, which ends the chain. The name /X
        // can be the same at every level, as each form looks it up in its own resources.
        const std::string resources =
            form == last ? "" : " /Resources << /XObject << /X " + reference(form + 1) + " >> >>";
        objects.push_back(stream("/Type /XObject /Subtype /Form /BBox [0 0 10 10]" + resources,
                                 form == last ? "0 0 1 1 re f" : "/X Do"));
    }
    return pdf_text(objects);
}

// 1 catalog, 2 pages, 3 page, 4 content, 5 structure root, 6 ... `size` + 5 the elements, each
// the only kid of the one before, the last one marking the page's content.
std::string structure(int size) {
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R /StructTreeRoot 5 0 R /MarkInfo << /Marked true >> >>",
        "<< /Type /Pages /Count 1 /Kids [3 0 R] >>",
        "<< /Type /Page /Parent 2 0 R " + page_box + " /StructParents 0 /Contents 4 0 R >>",
        stream("", "/P << /MCID 0 >> BDC 0 0 1 1 re f EMC"),
        "<< /Type /StructTreeRoot /K 6 0 R >>"};
    // Size 2 gives elements 6 and 7; the /P of element 6 is then 5, the structure root.
    const std::size_t last = static_cast<std::size_t>(size) + 5;
    for (std::size_t element = 6; element <= last; ++element) {
        const std::string kid =
            element == last ? "<< /Type /MCR /Pg 3 0 R /MCID 0 >>" : reference(element + 1);
        objects.push_back("<< /Type /StructElem /S /Div /P " + reference(element - 1) + " /K " +
                          kid + " >>");
    }
    return pdf_text(objects);
}

// 1 catalog, 2 pages, 3 the page, then its links: their array repeats a few distinct ones, as
// a small file holding a million of them must.
std::string link_crowd(int size) {
    std::string annotations;
    // Each entry, such as "4 0 R ", takes six bytes as long as the object numbers have one digit.
    annotations.reserve(static_cast<std::size_t>(size) * 6);
    for (int k = 0; k < size; ++k)
        annotations += reference(4 + k % 4) + " ";
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Count 1 /Kids [3 0 R] >>",
        "<< /Type /Page /Parent 2 0 R " + page_box + " /Annots [" + annotations + "] >>"};
    // These become objects 4 to 7, the numbers the loop above cycles through, so both loops must
    // keep the same count of four.
    for (int k = 0; k < 4; ++k)
        objects.push_back("<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /Border [0 0 0] "
                          "/A << /S /URI /URI (https://example.com/" +
                          std::to_string(k) + ") >> >>");
    return pdf_text(objects);
}

} // namespace

std::string hostile_pdf(HostileKind kind, int size) {
    switch (kind) {
    case HostileKind::page_tree:
        return page_tree(size);
    case HostileKind::form_chain:
        return form_chain(size);
    case HostileKind::structure:
        return structure(size);
    case HostileKind::link_crowd:
        break;
    }
    return link_crowd(size);
}

} // namespace fixtures
