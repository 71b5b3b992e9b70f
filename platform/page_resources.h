#pragma once

#include <map>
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

// Leaves out of pages' fonts and XObjects (and those of their form XObjects) the ones no
// content stream names, without changing shared dictionaries: each page gets its own copies.
// A page that may draw with resources named elsewhere (a Type 3 font or an annotation
// appearance without resources of its own, or content that does not parse) stays whole,
// so the page renders as before. Content is read in one light pass over its bytes; a page
// with form XObjects or content that pass does not take is left to qpdf's own pruning, with
// the same outcome.
class UnusedResources {
  public:
    void drop_from(QPDFPageObjectHelper& page);

  private:
    // Whether a shared XObject dictionary holds form XObjects, by its object number.
    std::map<QPDFObjGen, bool> forms_known_;
};

// True when every resource object a `leaving` page names in its content is named by one of
// the `staying` pages too, so that the leaving pages take nothing out of use. The staying
// pages are read only until each one is found: in a book the first pages name all its fonts.
// Names a page uses only inside its form XObjects are not looked for, and content that does
// not parse finds nothing: both answer false at worst, never true wrongly.
bool staying_pages_use_all_of(const std::vector<QPDFPageObjectHelper>& staying,
                              const std::vector<QPDFPageObjectHelper>& leaving);

} // namespace platform::pdf
