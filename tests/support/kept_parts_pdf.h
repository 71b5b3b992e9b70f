#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

// A four-page document with what a page operation keeps besides pages and links: a tagged
// structure, layers, attached files and an opening view.
namespace fixtures {

// Structure: a Document element holding one paragraph per page (ids p1 to p4, marked content 0
// of its page), a Link element for the link annotation on page 2, and a Span whose content runs
// over pages 3 and 4; language "en-GB". Layers: "Shown" and "Hidden" (hidden), both used on
// page 1. The file "notes.txt" is attached to the document, and a file attachment annotation on
// page 4 holds another. It opens on page 2, with bookmarks shown, in two columns.
std::string kept_parts_pdf();

// What a reader finds of those parts in a file.
struct KeptParts {
    // Each structure element depth first, as "ID:S@pages" ("p1:P@1", "-:Span@3,4"); the
    // pages are where its own content lies.
    std::vector<std::string> elements;
    // The faults of the tree found: parents that do not name their parent, parent tree entries
    // that do not lead back to the content of their page or annotation.
    std::vector<std::string> faults;
    std::string language;
    std::map<std::string, std::string> roles; // the role map: type -> standard type
    bool marked = false;
    std::vector<std::string> layers;        // by name, in /OCGs order
    std::vector<std::string> hidden_layers; // by name; /BaseState taken into account
    // Layers the pages name in their resources that the document does not list.
    int unlisted_layers = 0;
    std::vector<std::string> attachments; // name tree keys, then "page N: name" of annotations
    int open_page = 0;                    // 0: no open action to a page
    std::string page_mode, page_layout;
    bool has_viewer_preferences = false;
};

KeptParts kept_parts(const QString& path);

} // namespace fixtures
