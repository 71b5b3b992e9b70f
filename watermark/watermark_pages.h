#pragma once

class QWidget;

// The Watermark Pages tab.
namespace watermark::watermark_pages {

void build(QWidget* frame);

} // namespace watermark::watermark_pages
