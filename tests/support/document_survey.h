#pragma once

#include <QString>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// What a written PDF holds besides its page content, as a reader would follow it.
namespace fixtures {

// A jump inside the document, from a page to a page, counted from 1; target 0 when it leads to
// no page of the document.
struct Jump {
    int page;
    int target;
    bool operator==(const Jump&) const = default;
};

struct Bookmark {
    int depth;
    std::string title;
    int target; // 0: no jump, or one that leads to no page
    bool operator==(const Bookmark&) const = default;
};

struct FieldWidget {
    int page;
    std::string name; // empty when the form does not list the field
    std::string value;
    bool operator==(const FieldWidget&) const = default;
};

struct Survey {
    std::vector<Jump> links; // page by page, in annotation order
    int web_links = 0;
    std::map<std::string, int> names; // name tree keys, and /Dests keys with their slash
    std::vector<Bookmark> bookmarks;  // each outline item once, in outline order
    std::vector<std::string> labels;  // page by page; empty texts without labels
    std::vector<FieldWidget> widgets; // page by page
    int listed_fields = 0;
    std::string info_title;
    std::string info_project;
    std::string xmp;
};

Survey survey(const QString& path);

// Expects `actual` to hold what `expected` holds, the XMP of `actual` naming the Info title of
// `expected`.
void expect_survey(const Survey& actual, const Survey& expected);

// qpdf --check's exit status (0: no errors, no warnings) with its output.
struct Check {
    int status;
    std::string output;
};
Check qpdf_check(const QString& path);

void PrintTo(const Jump& jump, std::ostream* out);
void PrintTo(const Bookmark& bookmark, std::ostream* out);
void PrintTo(const FieldWidget& widget, std::ostream* out);

} // namespace fixtures
