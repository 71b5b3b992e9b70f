#pragma once

#include <QSet>
#include <QString>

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

// The bases whose untouched copy "_original.pdf" this run of the program has saved, by
// base_identity. A base gets its copy before its first replace, whether its path was picked or
// typed, and never again: a later copy would hold the replaced pages, not the user's file.
inline QSet<QString> bases_copied;

// One name for a file, whatever path names it: its full path with links resolved.
QString base_identity(const QString& path);

void build(QWidget* frame);

void openrepfile();
void openfromfile();
void call_replace_end();
void replacePages();

} // namespace pages::replace_pages
