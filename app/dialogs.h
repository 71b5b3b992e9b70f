#pragma once

#include <QString>
#include <QStringList>

// Every dialog, colour chooser and message box of the program goes through these functions,
// so tests can answer the dialogs and record the boxes (see dialog_seam.h).
namespace app {

// The PDF open dialog: title "Select a File", PDF files first, starting in last_directory.
// Returns the chosen path, or empty text when cancelled.
QString ask_pdf_file();
// Its multiple-selection form; an empty list when cancelled.
QStringList ask_pdf_files();
// Any other single-file dialog, with its own title and filters and no initial folder.
QString ask_open_file(const QString& title, const QString& filters);
// The colour chooser: "#rrggbb", or empty text when cancelled.
QString ask_colour();

// Files the user gave without the dialog (dropped on a tab, named when the program started):
// while one lives, the PDF open dialogs answer with its paths, the single form with the first,
// so a tab's own opener takes them exactly as it takes chosen files.
class GivenFiles {
  public:
    explicit GivenFiles(QStringList paths);
    ~GivenFiles();
    GivenFiles(const GivenFiles&) = delete;
    GivenFiles& operator=(const GivenFiles&) = delete;

    const QStringList paths;
};

// Modal boxes owned by the main window; each returns when the user has dismissed it.
void show_info(const QString& title, const QString& message);
void show_error(const QString& title, const QString& message);
void show_warning(const QString& title, const QString& message);
// A question box with Yes and No, No the default; true when the user answered Yes.
bool ask_yes_no(const QString& title, const QString& message);

} // namespace app
