#pragma once

class QWidget;
class QTabWidget;

namespace app {

// The main window: parent of the notebook, the footer lines and every dialog and box.
inline QWidget* root = nullptr;
inline QTabWidget* pdf_tab = nullptr;

// The ten tab pages, in tab order; each tab builds its widgets into its own frame.
inline QWidget* single_file_frame = nullptr;
inline QWidget* multiple_file_frame = nullptr;
inline QWidget* merge_file_frame = nullptr;
inline QWidget* delete_pages_frame = nullptr;
inline QWidget* replace_pages_frame = nullptr;
inline QWidget* watermark_pages_frame = nullptr;
inline QWidget* watermark_mult_pages_frame = nullptr;
inline QWidget* split_pages_frame = nullptr;
inline QWidget* reduce_file_size_frame = nullptr;
inline QWidget* extract_table_frame = nullptr;

// The tab whose page holds `widget` (each frame lies in a page that scrolls it), or -1 outside
// the notebook.
int tab_of(const QWidget* widget);

// The frame the tab at `tab` shows.
QWidget* frame_of_tab(int tab);

} // namespace app
