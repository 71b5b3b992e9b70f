#pragma once

#include "tests/support/document_survey.h"

#include <string>
#include <vector>

// A document whose pages refer to each other, with what it holds, for checking what page
// operations keep.
namespace fixtures {

// Six labelled pages (see labelled_pdf; labels i, ii, A-1 ... A-4) with a two-level outline,
// three filled text fields, Info (the given title and the custom key /Project "Glorvane"), XMP
// metadata holding the title, named destinations in the name tree ("intro", "last") and in the
// catalog's /Dests dictionary (/middle), and links by /Dest and by GoTo actions, to pages and
// to names, plus one web link.
std::string linked_pdf(const std::string& title);

// What linked_pdf holds; pages count from 1.
struct LinkFact {
    int page;
    int target;
};
struct NameFact {
    std::string key; // a /Dests dictionary key keeps its slash
    int target;
};
struct BookmarkFact {
    int depth;
    std::string title;
    int target;
};
struct FieldFact {
    int page;
    std::string name;
    std::string value;
};

struct LinkedFacts {
    std::vector<LinkFact> links; // the jumps inside the document, page by page
    std::vector<NameFact> names;
    std::vector<BookmarkFact> bookmarks; // in outline order
    std::vector<std::string> labels;     // page by page
    std::vector<FieldFact> fields;
    int web_link_page;
};
const LinkedFacts& linked_facts();

// One linked_pdf among the sources of an output.
struct KeptSource {
    std::string title;
    std::vector<int> pages;  // its pages that the output holds, in output order
    std::string name_suffix; // what its clashing names were given, such as "-2"
};

// What an output of the kept pages of `sources`, source after source, must hold: every jump
// to a kept page leads to its place in the output, the others are gone; names and bookmarks
// likewise (a bookmark with kept bookmarks below it stays without a jump); each page keeps
// its label and its fields; Info and XMP come from the first source.
Survey expected_survey(const std::vector<KeptSource>& sources);

} // namespace fixtures
