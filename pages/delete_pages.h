#pragma once

class QWidget;

// The Delete Pages tab.
namespace pages::delete_pages {

void build(QWidget* frame);

} // namespace pages::delete_pages
