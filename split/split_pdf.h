#pragma once

class QLabel;
class QLineEdit;
class QWidget;

// The Split PDF tab: a PDF cut by up to three page ranges, or into consecutive parts.
namespace split::split_pdf {

inline QLineEdit* spfilename = nullptr;
inline QLabel* sptotalpages = nullptr;
inline QLineEdit* noofpdf = nullptr;
inline QLineEdit* sset1startpage = nullptr;
inline QLineEdit* sset1endpage = nullptr;
inline QLineEdit* sset2startpage = nullptr;
inline QLineEdit* sset2endpage = nullptr;
inline QLineEdit* sset3startpage = nullptr;
inline QLineEdit* sset3endpage = nullptr;

void build(QWidget* frame);

void openfile();
void splitPDF();

} // namespace split::split_pdf
