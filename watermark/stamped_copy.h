#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>
#include <exception>
#include <optional>
#include <variant>

// The stamped copy both watermark tabs make: the same checks in the same order, the same boxes.
namespace watermark {

// Both tabs title their boxes so.
inline constexpr char box_title[] = "Watermark Pages";

// An error's own description, as the boxes show it.
QString description(const std::exception& error);

// What the user typed for one copy: the source, the text, the range, the swatch colour.
struct StampRequest {
    QString source, text, start, end, colour;
};

// The source read afresh (so no earlier text's stamps reach it) with the text stamped on the
// range. A check that fails gives its message instead: no file, no text, page numbers that are
// not whole, a source that cannot be read or has no pages, a text that cannot be drawn.
std::variant<platform::pdf::Document, QString> stamped_document(const StampRequest& request,
                                                                const platform::Progress& progress);

// Writes the stamped copy to `output`, protected with `password` when one is given, else
// keeping the source's protection. The message of a failed write, or nothing.
std::optional<QString> write_failure(platform::pdf::Document& document, const QString& output,
                                     const QString& password, const platform::Progress& progress);

} // namespace watermark
