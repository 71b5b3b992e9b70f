#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

// The Watermark Pages tab: one text stamped on a range of pages of one PDF, the whole
// document written to the "Glorvane" output folder.
namespace watermark::watermark_pages {

inline QLineEdit* wrepfilename = nullptr;
inline QLabel* wtotalpages = nullptr;
inline QLineEdit* water_start_page = nullptr;
inline QLineEdit* water_end_page = nullptr;
inline QComboBox* wpage_orientation = nullptr;
inline QTextEdit* colorbox = nullptr;
inline QLineEdit* water_single_text = nullptr;

void build(QWidget* frame);

void openwaterfile();
void set_text_color();
void watermarkPages();

} // namespace watermark::watermark_pages
