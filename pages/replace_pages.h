#pragma once

class QWidget;

// The Replace Pages tab.
namespace pages::replace_pages {

void build(QWidget* frame);

} // namespace pages::replace_pages
