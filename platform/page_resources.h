#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <vector>

// Keeping a page's resources to those it uses, for documents whose pages share them.
namespace platform::pdf {

// Office suites give every page one resource dictionary naming all of a document's images and
// fonts, so a page copied alone would carry all of them. True when a resources or XObject
// dictionary is shared between pages or form XObjects, or a page tree node above the pages
// holds resources: qpdf's own sign that pruning pays.
bool shares_resources(QPDF& pdf);

// Leaves out of `page`'s fonts and XObjects (and those of its form XObjects) the ones no
// content stream names, without changing shared dictionaries: the page gets its own copies.
// A page that may draw with resources named elsewhere (a Type 3 font or an annotation
// appearance without resources of its own, or content that does not parse) stays whole,
// so the page renders as before.
void drop_unused_resources(QPDFPageObjectHelper& page);

// True when every resource object a `leaving` page names in its content is named by one of
// the `staying` pages too, so that the leaving pages take nothing out of use. The staying
// pages are read only until each one is found: in a book the first pages name all its fonts.
// Names a page uses only inside its form XObjects are not looked for, and content that does
// not parse finds nothing: both answer false at worst, never true wrongly.
bool staying_pages_use_all_of(const std::vector<QPDFPageObjectHelper>& staying,
                              const std::vector<QPDFPageObjectHelper>& leaving);

} // namespace platform::pdf
