#pragma once

class QWidget;

// The Encrypt Multiple Files tab and its gold workbook batch button.
namespace protect::multiple_files {

void build(QWidget* frame);

} // namespace protect::multiple_files
