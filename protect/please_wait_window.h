#pragma once

class QWidget;

// The small window that stands on the screen while the workbook batch runs.
namespace protect {

// A top-level window of its own (not a child of the main window, not modal), 400 x 100,
// titled "Encrypting", drawn once right away. Long jobs show their steps in it while it is up. It
// deletes itself when closed, also when the user closes it after a run that stopped without closing
// it.
QWidget* show_please_wait_window();
void close_please_wait_window(QWidget* window);

} // namespace protect
