#pragma once

#include <QImage>

class QPushButton;
class QWidget;

namespace app {

// The picture of every Select File button, read from "open.png" at start-up.
inline QImage open_image;

// The flat Select File button showing open_image in place of its text; calls `opener`.
QPushButton* make_select_file_button(QWidget* frame, void (*opener)());

} // namespace app
