#pragma once

class QWidget;

// The Split PDF tab.
namespace split::split_pdf {

void build(QWidget* frame);

} // namespace split::split_pdf
