#pragma once

class QWidget;

// Names for screen readers, given once a tab is built: each field takes the text of the label
// before it on its row (or above it, for a list), and that label becomes its buddy; a Select
// File button is named after the field or list it fills. Widgets named already keep their
// names; names that would repeat within a tab ("To") carry the first label of their row.
namespace app {

void name_fields_after_labels(QWidget* frame);

} // namespace app
