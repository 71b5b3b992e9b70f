#pragma once

#include <string>

// Well-formed documents whose shape is hostile: structures nested far deeper, or pages far
// fuller, than any producer makes them. Written as plain text, object by object, so that making
// them needs no recursion at all.
namespace fixtures {

enum class HostileKind {
    page_tree,  // one page under `size` nested /Pages nodes
    form_chain, // one page drawing a form that draws a form ... `size` forms deep
    structure,  // one page, its structure tree `size` elements deep
    link_crowd, // one page holding `size` link annotations
};

std::string hostile_pdf(HostileKind kind, int size);

} // namespace fixtures
