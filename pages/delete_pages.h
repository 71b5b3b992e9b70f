#pragma once

class QLineEdit;
class QWidget;

// The Delete Pages tab: a copy of one PDF without up to three page ranges.
namespace pages::delete_pages {

inline QLineEdit* dsfilename = nullptr;
inline QLineEdit* set1startpage = nullptr;
inline QLineEdit* set1endpage = nullptr;
inline QLineEdit* set2startpage = nullptr;
inline QLineEdit* set2endpage = nullptr;
inline QLineEdit* set3startpage = nullptr;
inline QLineEdit* set3endpage = nullptr;

void build(QWidget* frame);

void openfile();
void delPages();

} // namespace pages::delete_pages
