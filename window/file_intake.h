#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// PDFs given to a tab without its Select File dialog: dropped on it, or named when the program
// started. Each tab takes them through its own opener, as if its dialog had returned them.
namespace app {

// The tab's short name ("encrypt", "merge", ... "tables") and back, in tab order from 0.
QString tab_name(int tab);
std::optional<int> tab_named(const QString& name);
QStringList tab_names();

// Whether the tab takes several files at once (a file list), or one.
bool takes_several_files(int tab);

// Gives `paths` to `tab`; a one-file tab takes the first. `onto` picks the entry where the
// tab has two (the replacement file of Replace Pages). A path that is not a PDF is refused with
// the tab's own file error box, and then none of the paths is taken.
void give_files(int tab, const QStringList& paths, const QWidget* onto = nullptr);

} // namespace app
