#pragma once

class QWidget;

// The Extract Tables tab.
namespace tables::extract_tables {

void build(QWidget* frame);

} // namespace tables::extract_tables
