#pragma once

class QLabel;
class QLineEdit;
class QWidget;

// The Replace Pages tab: a range of pages of the base file replaced, in place, by pages of a
// replacement file; an untouched copy of the base file is kept beside it.
namespace pages::replace_pages {

inline QLineEdit* repfilename = nullptr;
inline QLabel* totalpages = nullptr;
inline QLineEdit* repl_start_page = nullptr;
inline QLineEdit* repl_end_page = nullptr;
inline QLineEdit* rep_from_filename = nullptr;
inline QLabel* totalfrompages = nullptr;
inline QLineEdit* repl_from_page = nullptr;
inline QLineEdit* repl_to_page = nullptr;

// 1: write the untouched copy of the base file before the next replace.
inline int itr = 0;

void build(QWidget* frame);

void openrepfile();
void openfromfile();
void call_replace_end();
void replacePages();

} // namespace pages::replace_pages
