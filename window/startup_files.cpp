/*
 * Turns the command line into a StartupFiles and, once the window exists, acts on it.
 * startup_files checks what needs no window: the options, the tab name and the number of files.
 * Whether a file is a PDF comes out only when open_startup_files passes the paths to give_files.
 */
#include "window/startup_files.h"

#include "app/frames.h"
#include "app_core/texts.h"
#include "window/file_intake.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTabWidget>

namespace app {

namespace {

// Positions in the intakes table, encrypt and encrypt-multiple; they must follow if the tabs are
// reordered.
const int first_one_file_tab = 0;
const int first_several_files_tab = 1;

int tab_from_option(const QString& name) {
    const auto tab = tab_named(name);
    if (!tab)
        throw StartupUsageError(
            ("unknown tab '" + name + "'; the tabs are " + tab_names().join(", ")).toStdString());
    return *tab;
}

} // namespace

StartupFiles startup_files(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr("PDF Utility: passwords, merging, pages, "
                                               "watermarks, splitting, size and tables, one tab "
                                               "each."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption tab_option(
        "tab",
        Texts::tr("Start on tab NAME (%1) and give it the files.").arg(tab_names().join(", ")),
        "NAME");
    parser.addOption(tab_option);
    parser.addPositionalArgument("FILE", Texts::tr("PDF files to open."), "[FILE...]");
    // parse only reports an error, where process would print it and exit by itself; so it can be
    // thrown, and help and version are handled below.
    if (!parser.parse(arguments))
        throw StartupUsageError(parser.errorText().toStdString());
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (parser.isSet("version"))
        parser.showVersion();

    StartupFiles startup;
    // A relative path is resolved against the current folder now: a.pdf named in /tmp becomes
    // /tmp/a.pdf.
    for (const QString& path : parser.positionalArguments())
        startup.paths << QFileInfo(path).absoluteFilePath();
    const bool several = startup.paths.size() > 1;
    if (parser.isSet(tab_option)) {
        startup.tab = tab_from_option(parser.value(tab_option));
        // Two files with --tab merge pass, but with --tab split they are an error here, as
        // give_files would quietly keep just the first.
        if (several && !takes_several_files(startup.tab))
            throw StartupUsageError(
                ("the " + tab_name(startup.tab) + " tab takes one file").toStdString());
    } else
        startup.tab = several ? first_several_files_tab : first_one_file_tab;
    return startup;
}

void open_startup_files(const StartupFiles& startup) {
    pdf_tab->setCurrentIndex(startup.tab);
    if (!startup.paths.isEmpty())
        give_files(startup.tab, startup.paths);
}

} // namespace app
