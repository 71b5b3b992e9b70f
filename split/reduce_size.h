#pragma once

class QWidget;

// The Reduce PDF Size tab.
namespace split::reduce_size {

void build(QWidget* frame);

} // namespace split::reduce_size
