#pragma once

class QLineEdit;
class QWidget;

// The Encrypt Single File tab: a password put on one PDF, or taken off it.
namespace protect::single_file {

inline QLineEdit* sfilename = nullptr;
inline QLineEdit* password = nullptr;
inline QLineEdit* cpassword = nullptr;
inline QLineEdit* dfilename = nullptr;

void build(QWidget* frame);

void openfile();
void encryptFile();
void decryptFile();

} // namespace protect::single_file
