#pragma once

#include <QImage>

class QPushButton;
class QWidget;

namespace app {

// The picture of every Select File button, read from "open.png" at start-up.
inline QImage open_image;

// The object name of every Select File button.
inline constexpr char select_file_object_name[] = "select_file";

// The flat Select File button showing open_image in place of its text; calls `opener`. `tip`
// says which file it picks.
QPushButton* make_select_file_button(QWidget* frame, void (*opener)(), const QString& tip);

} // namespace app
