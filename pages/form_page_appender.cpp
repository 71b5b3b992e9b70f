#include "pages/form_page_appender.h"

#include "platform/pdf_error.h"

#include <exception>

namespace pages {

FormPageAppender::FormPageAppender(platform::pdf::Document& target)
    : target_(target), target_form_(target.qpdf()) {
    // Read the target's form now: a later first reading would take the copied widgets,
    // not yet joined to any field, for fields of their own and rename the real ones.
    target_form_.getFormFields();
}

void FormPageAppender::append(platform::pdf::Document& source,
                              const std::vector<QPDFPageObjectHelper>& pages) {
    const auto first_copy = static_cast<size_t>(target_.page_count());
    platform::pdf::append_pages(target_, pages);
    QPDFAcroFormDocumentHelper source_form(source.qpdf());
    if (!source_form.hasAcroForm())
        return;
    const auto copies = target_.pages();
    try {
        for (size_t i = 0; i < pages.size(); ++i)
            target_form_.fixCopiedAnnotations(copies[first_copy + i].getObjectHandle(),
                                              pages[i].getObjectHandle(), source_form);
    } catch (const std::exception& error) {
        throw platform::pdf::PdfError(error.what());
    }
}

} // namespace pages
