#pragma once

class QWidget;

// The Watermark Multiple tab.
namespace watermark::watermark_multiple {

void build(QWidget* frame);

} // namespace watermark::watermark_multiple
