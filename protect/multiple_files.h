#pragma once

class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The Encrypt Multiple Files tab: one password put on, or taken off, every listed PDF. It also
// carries the gold button of the workbook batch (workbook_batch.h).
namespace protect::multiple_files {

inline QListWidget* listbox = nullptr;
inline QLineEdit* passwordM = nullptr;
inline QLineEdit* cpasswordM = nullptr;
inline QPushButton* encryptmultiplepass = nullptr;

void build(QWidget* frame);

void openfile();
void clrlist();
void encryptMFile();
void decryptMFile();

} // namespace protect::multiple_files
