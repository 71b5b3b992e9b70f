#pragma once

#include "keeping/carried_labels.h"
#include "keeping/destination_translator.h"
#include "keeping/kept_structure.h"
#include "keeping/named_destinations.h"
#include "platform/progress.h"

#include <qpdf/QPDF.hh>
#include <vector>

// What a page operation keeps of its sources besides the pages: links, named destinations,
// bookmarks, page labels, Info and XMP metadata, the tagged structure, layers, attached files
// and the opening view.
namespace keeping {

class KeptDocument {
  public:
    // `output` starts without pages and must outlive this.
    explicit KeptDocument(QPDF& output);

    // Call after the pages of `source` were copied into the output as `landed`, in output
    // order, after those of any earlier source. Links and bookmarks of `source` lead to the
    // copies of their pages; its named destinations of landed pages join the output's, a
    // name already there renamed (with the links and bookmarks that use it); the landed
    // pages keep their labels, their part of the structure tree, and its layers and attached
    // files join the output's. The first source also gives its Info and XMP metadata, its
    // language and how the document opens. A stop asked through `progress` is heard between
    // these steps.
    void carry(QPDF& source, const std::vector<Landing>& landed,
               const platform::Progress& progress = {});

    // Puts the named destinations, page labels and structure tree into the output; call once,
    // at the end. A stop asked through `progress` is heard between these steps.
    void finish(const platform::Progress& progress = {});

  private:
    QPDF& output_;
    NameTable names_;
    OutputPageLabels labels_;
    KeptStructure structure_;
    bool first_ = true;
};

// After `landed` pages of `replacement` took the place of pages of `base`: their links lead to
// the places of the pages they led to, and named destinations of the replacement on those
// pages join the base's under names the base does not use, so a name of the base never leads
// into the replacement. The rest of the base stays as it was.
void carry_inserted_pages(QPDF& base, QPDF& replacement, const std::vector<Landing>& landed);

} // namespace keeping
