#pragma once

class QWidget;

// The Merge PDFs tab.
namespace pages::merge {

void build(QWidget* frame);

} // namespace pages::merge
