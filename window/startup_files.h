#pragma once

#include <QStringList>
#include <stdexcept>

// Files named when the window starts, as a file manager or the desktop entry passes them:
// Glorvane2025 [--tab NAME] [FILE...].
namespace app {

// A start-up line the window cannot follow: exit status 2, the reason on standard error.
class StartupUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StartupFiles {
    int tab = 0;       // the tab shown first
    QStringList paths; // absolute
};

// The tab and files of the program's arguments (arguments[0] is the program). Without --tab
// the files go to the first tab that takes them: Encrypt Single File takes one, Encrypt
// Multiple Files several. Throws StartupUsageError for an unknown option or tab, or several
// files for a one-file tab. --help and --version print and end the program.
StartupFiles startup_files(const QStringList& arguments);

// Shows the tab and gives it the files, once the window is built.
void open_startup_files(const StartupFiles& startup);

} // namespace app
