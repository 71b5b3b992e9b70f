/*
 * Hands PDFs to a tab through its own opener. The intakes table, indexed by tab number, drives it
 * all: the name lookups, the question of one file or several, the opener and the words of a
 * refusal. give_files checks the files first, then keeps them in a GivenFiles while the opener
 * runs.
 */
#include "window/file_intake.h"

#include "app/dialogs.h"
#include "app/handlers.h"
#include "app_core/texts.h"
#include "pages/delete_pages.h"
#include "pages/merge.h"
#include "pages/replace_pages.h"
#include "protect/multiple_files.h"
#include "protect/single_file.h"
#include "split/reduce_size.h"
#include "split/split_pdf.h"
#include "tables/extract_tables.h"
#include "watermark/watermark_multiple.h"
#include "watermark/watermark_pages.h"

#include <QFile>
#include <QLineEdit>
#include <array>

namespace app {

namespace {

// What a tab takes and the words it refuses a file with: those of its own "select a valid
// file" check, so a refused drop reads as the tab always reads.
struct Intake {
    // The name --tab is compared with, exactly and with its case.
    const char* name;
    void (*opener)();
    bool several;
    bool error_box; // else an information box
    const char* title;
    const char* message;
};

// The table is filled before main installs the translations, so its texts are only marked here;
// give_files translates them when it shows them.
const char* const select_valid =
    QT_TRANSLATE_NOOP("Glorvane", "File Error!! Please select a valid file");

// The position is the tab number, so the order must match the add_frame calls in create_frames; a
// tab moved or added there must be moved or added here. Elsewhere at() throws for a number outside
// 0 to 9.
const std::array<Intake, 10> intakes{{
    {"encrypt", protect::single_file::openfile, false, false,
     QT_TRANSLATE_NOOP("Glorvane", "PDF Encription File"), select_valid},
    {"encrypt-multiple", protect::multiple_files::openfile, true, false,
     QT_TRANSLATE_NOOP("Glorvane", "PDF Encription File"), select_valid},
    {"merge", pages::merge::openfilem, true, true, QT_TRANSLATE_NOOP("Glorvane", "Merge Pages"),
     select_valid},
    {"delete", pages::delete_pages::openfile, false, true,
     QT_TRANSLATE_NOOP("Glorvane", "Delete Pages"), select_valid},
    {"replace", pages::replace_pages::openrepfile, false, true,
     QT_TRANSLATE_NOOP("Glorvane", "Replace Pages"), select_valid},
    {"watermark", watermark::watermark_pages::openwaterfile, false, true,
     QT_TRANSLATE_NOOP("Glorvane", "Watermark Pages"), select_valid},
    {"watermark-multiple", watermark::watermark_multiple::openwaterfile, false, true,
     "Watermark Pages", select_valid},
    {"split", split::split_pdf::openfile, false, true, QT_TRANSLATE_NOOP("Glorvane", "Split Pages"),
     select_valid},
    {"reduce", split::reduce_size::openfiler, false, true,
     QT_TRANSLATE_NOOP("Glorvane", "Reduce PDF Size"), select_valid},
    {"tables", tables::extract_tables::openfilet, false, true,
     QT_TRANSLATE_NOOP("Glorvane", "Error!! Extract Tables"), "Error!! Invalid File Name"},
}};

// A PDF by its content, whatever its name: the header qpdf looks for near the start.
bool is_pdf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened counts as not a PDF. The five bytes must lie wholly within the
    // first 1024: a header at offset 1019 is found, one at 1020 is not.
    return file.open(QIODevice::ReadOnly) && file.read(1024).contains("%PDF-");
}

void (*opener_for(int tab, const QWidget* onto))() {
    // Only a drop on that entry itself goes to its own opener. Start-up files come without a
    // widget, and the null test sends them to the tab's usual opener.
    if (onto && onto == pages::replace_pages::rep_from_filename)
        return pages::replace_pages::openfromfile;
    return intakes.at(static_cast<size_t>(tab)).opener;
}

} // namespace

QString tab_name(int tab) {
    return intakes.at(static_cast<size_t>(tab)).name;
}

std::optional<int> tab_named(const QString& name) {
    for (size_t tab = 0; tab < intakes.size(); ++tab)
        if (name == intakes[tab].name)
            return static_cast<int>(tab);
    return std::nullopt;
}

QStringList tab_names() {
    QStringList names;
    for (const Intake& intake : intakes)
        names << intake.name;
    return names;
}

bool takes_several_files(int tab) {
    return intakes.at(static_cast<size_t>(tab)).several;
}

void give_files(int tab, const QStringList& paths, const QWidget* onto) {
    const Intake& intake = intakes.at(static_cast<size_t>(tab));
    // A one-file tab drops the rest before the check: with three files given to Delete Pages, only
    // the first is looked at, and a bad second one goes unnoticed.
    const QStringList taken = intake.several ? paths : paths.mid(0, 1);
    for (const QString& path : taken)
        if (!is_pdf(path)) {
            (intake.error_box ? show_error : show_info)(Texts::tr(intake.title),
                                                        Texts::tr(intake.message));
            // The first bad file ends it with a single message, before the opener has run for any
            // file.
            return;
        }
    // The opener has no parameter for the paths, so they travel in this object. It needs a name to
    // live until run_handler returns; a temporary would be gone before the opener ran.
    const GivenFiles given(taken);
    run_handler(opener_for(tab, onto));
}

} // namespace app
