#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QWidget;

// The Watermark Multiple tab: one stamped copy of a PDF per text of a list, each optionally
// protected with a password, written to the "Glorvane" output folder.
namespace watermark::watermark_multiple {

inline QLineEdit* wrepmfilename = nullptr;
inline QLabel* mtotalpages = nullptr;
inline QListWidget* watermark_list = nullptr;
inline QLineEdit* water_start_mpage = nullptr;
inline QLineEdit* water_end_mpage = nullptr;
inline QComboBox* wpage_orientation = nullptr;
inline QTextEdit* colorboxM = nullptr;
inline QLineEdit* water_text = nullptr;
inline QLineEdit* pass_text = nullptr;

void build(QWidget* frame);

void openwaterfile();
void add_inlist();
void set_text_colorM();
void wclrlist();
void watermarkmultiplePages();
// The output for the text `wmark` at position `filenumber` of the list.
void watermarkPages(const QString& wmark, int filenumber);

} // namespace watermark::watermark_multiple
