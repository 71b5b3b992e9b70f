#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The Reduce PDF Size tab: a smaller copy of a PDF written beside it.
namespace split::reduce_size {

inline QLineEdit* rfilename = nullptr;
inline QLabel* pdfsize = nullptr;
inline QLabel* rpdfsize = nullptr;
// Beside the button: what happens to the pictures, "Keep images as they are" at start.
inline QComboBox* rimages = nullptr;

void build(QWidget* frame);

void openfiler();
void reducePDF();

} // namespace split::reduce_size
