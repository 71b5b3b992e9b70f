#pragma once

#include "keeping/destination_translator.h"
#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <vector>

// Copying pages into one document together with their interactive form fields.
namespace keeping {

class FormPageAppender {
  public:
    // `target` must outlive the appender and gain pages only through it.
    explicit FormPageAppender(platform::pdf::Document& target);

    // Appends copies of `pages` (of `source`) to the end of the target. Every copy gets its
    // own widgets, and the fields behind them join the target's form; a field whose fully
    // qualified name the target already holds is renamed, so both fields keep their values.
    // A field keeps only its widgets on `pages`; one with none there stays behind.
    // Returns each page with its copy. Throws platform::pdf::PdfError; a stop asked through
    // `progress` is heard between pages.
    std::vector<Landing> append(platform::pdf::Document& source,
                                const std::vector<QPDFPageObjectHelper>& pages,
                                const platform::Progress& progress = {});

  private:
    void carry_fields(platform::pdf::Document& source, QPDFAcroFormDocumentHelper& source_form,
                      const std::vector<Landing>& landed);

    platform::pdf::Document& target_;
    QPDFAcroFormDocumentHelper target_form_;
};

} // namespace keeping
