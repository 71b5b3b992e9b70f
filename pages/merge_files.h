#pragma once

#include "platform/progress.h"

#include <QString>
#include <QStringList>

// Joining whole PDF files into one.
namespace pages {

// "MergedFile.pdf" in the folder of `first_listed`, joined as for a sibling output path.
QString merged_file_path(const QString& first_listed);

// Appends every page of every input, input after input, with each input's bookmarks, links,
// named destinations, page labels and form fields (a field or a destination named as one before
// it is renamed, so both keep their targets), and the first input's Info and XMP metadata;
// writes the result to `output` atomically. Each path is opened as its own document, so a path
// given twice contributes its pages twice; all inputs are held in memory before the write, so
// `output` may be one of them. Throws platform::pdf::PdfError or std::runtime_error.
void merge_files(const QStringList& inputs, const QString& output,
                 const platform::Progress& progress = {});

} // namespace pages
