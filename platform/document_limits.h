#pragma once

#include <QString>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <vector>

// What a document may hold for its pages to be worked on, measured before the library walks it.
// The library's walks (the page list, copying objects into another document) call themselves
// once per level, so a structure nested deeply enough would end the process instead of failing;
// jobs run on a stack of job_stack_bytes (job_stack.h), ample for every depth these checks let
// through. And a page's copy costs memory by the annotation, several kilobytes each.
namespace platform::pdf {

// No producer nests page-tree nodes so deep: balanced trees of millions of pages stay under 20.
inline constexpr int deepest_page_tree = 1'000;
// Containers within containers (dictionaries, arrays, streams, across references): a long
// outline chains one level per bookmark, so real documents can reach tens of thousands.
inline constexpr int deepest_nesting = 100'000;

// Throws PdfError when the page tree of `document` is nested deeper than deepest_page_tree:
// "the page tree is nested too deeply (over 1,000 levels): PATH". Reads the tree's nodes only.
void check_page_tree_depth(QPDF& document, const QString& description);

// Throws PdfError when the objects of `document`, followed from its trailer, are nested deeper
// than deepest_nesting: "the document's objects are nested too deeply (over 100,000 levels):
// PATH". Reads every object the trailer leads to (not the streams' data).
void check_nesting_depth(QPDF& document, const QString& description);

// A map's page may carry thousands of links. Copying takes some 10 KB and 0.5 ms for each, so a
// page of 20,000 costs 200 MB and 10 s in every document it goes into.
inline constexpr int most_annotations = 20'000;

// Throws PdfError when a page of `pages` holds more than most_annotations annotations:
// "page 3 holds too many annotations (over 20,000 annotations): PATH".
void check_annotation_counts(const std::vector<QPDFPageObjectHelper>& pages,
                             const QString& description);

} // namespace platform::pdf
