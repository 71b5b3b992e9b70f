/*
 * Builds the fixed-size main window in one pass. The steps share global widget pointers such as
 * root, pdf_tab and the frames, so their order matters: the notebook needs root, the frames need
 * the notebook, the footer needs the fonts, and each tab's module fills a frame that must already
 * exist. The steps that look for finished widgets, for names, keys, drops and the focus ring, come
 * last. A picture that cannot be read stops the build with a StartupError.
 */
#include "window/main_window.h"

#include "app/accessible_names.h"
#include "app/focus_ring.h"
#include "app/fonts.h"
#include "app/frames.h"
#include "app/last_directory.h"
#include "app/named_colours.h"
#include "app/picture_lookup.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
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
#include "window/file_drop.h"
#include "window/window_shortcuts.h"
#include "window/window_size.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace app {

namespace {

QImage read_picture(const QString& file_name) {
    const QString path =
        picture_path(file_name, picture_folders(QCoreApplication::applicationDirPath()));
    QImageReader reader(path);
    QImage image = reader.read();
    // QImageReader reports failure with a null image; it becomes an exception here, which main
    // prints before ending with status 1.
    if (image.isNull())
        throw StartupError(("Cannot read " + path + ": " + reader.errorString()).toStdString());
    return image;
}

// What the window manager adds around the window, before the window was ever shown: a title bar
// and thin borders as most desktops draw them.
constexpr QSize usual_window_frame{16, 48};

void create_window() {
    root = new QWidget;
    root->resize(1000, 550);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? window_size_for(screen->availableSize(), usual_window_frame)
                              : documented_window_size;
    // Equal limits fix the size, whatever resize asked for. A free area of 1920 x 1040 gives 1200
    // x 500; one of 1024 x 740 loses 16 and 48 for the window's frame and gives 1008 x 500.
    root->setMaximumSize(size);
    root->setMinimumSize(size);
    root->setWindowIcon(QIcon(QPixmap::fromImage(read_picture("p.ico"))));
    root->setWindowTitle(Texts::tr("PDF Utility - Glorvane2025 - V8.0"));
    // A layout made with a parent installs itself there and belongs to it; the notebook and the
    // footer lines reach it later through root->layout().
    new QVBoxLayout(root);
}

void style_notebook() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    pdf_tab->setStyleSheet(
        "QTabBar::tab { font-family: \"URW Gothic L\"; font-size: 10pt; font-weight: bold;"
        " background: #c4f5ff; padding: 3px 6px; border: 1px solid #a0a0a0; }"
        "QTabBar::tab:selected { background: #fcffc4; }");
}

void create_notebook() {
    pdf_tab = new QTabWidget(root);
    style_notebook();
    root->layout()->addWidget(pdf_tab);
    // With an alignment set, the layout gives the notebook its preferred size, where it would
    // otherwise stretch it over the window's width. That is why FramePage's size hint matters.
    root->layout()->setAlignment(pdf_tab, Qt::AlignHCenter | Qt::AlignTop);
}

// A tab page that scrolls its frame where the window is smaller than the frame (a small
// screen). It asks for the frame's whole size, where a plain scroll area caps its wish at a few
// dozen lines of text, so that at the documented size every page fits and shows no scroll bar.
class FramePage : public QScrollArea {
  public:
    QSize sizeHint() const override {
        // The border counts on both sides; with the NoFrame shape add_frame sets, it is 0. The
        // page must have its widget before a layout asks for this size, so add_frame sets it
        // before addTab.
        return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    }
};

QWidget* add_frame(const QString& caption) {
    auto* page = new FramePage;
    page->setFrameShape(QFrame::NoFrame);
    // Lets the frame grow to fill the page; otherwise it would keep its own size inside it.
    page->setWidgetResizable(true);
    auto* frame = new QWidget;
    page->setWidget(frame);
    pdf_tab->addTab(page, caption);
    // The inner frame goes back to the caller, while pdf_tab->widget() gives the scrolling page
    // around it. The notebook owns the page and the page owns the frame, so neither is deleted by
    // hand.
    return frame;
}

// The order of these calls sets the tab numbers 0 to 9, which the intakes table in
// window/file_intake.cpp and the default tabs in window/startup_files.cpp repeat. Change them
// together.
void create_frames() {
    single_file_frame = add_frame(Texts::tr("Encrypt Single File"));
    multiple_file_frame = add_frame(Texts::tr("Encrypt Multiple Files"));
    merge_file_frame = add_frame(Texts::tr("Merge PDFs"));
    delete_pages_frame = add_frame(Texts::tr("Delete Pages"));
    replace_pages_frame = add_frame(Texts::tr("Replace Pages"));
    watermark_pages_frame = add_frame(Texts::tr("Watermark Pages"));
    watermark_mult_pages_frame = add_frame(Texts::tr("Watermark Multiple"));
    split_pages_frame = add_frame(Texts::tr("Split PDF"));
    reduce_file_size_frame = add_frame(Texts::tr("Reduce PDF Size"));
    extract_table_frame = add_frame(Texts::tr("Extract Tables"));
}

// Each line is centred across the window and wraps only where the window is too narrow for it
// (a small screen, a longer translation), so none is cut off.
void add_footer_line(const QString& text, const QFont& font, const QString& colour) {
    auto* line = make_label(root, text, font, colour);
    line->setAlignment(Qt::AlignHCenter);
    line->setWordWrap(true);
    root->layout()->addWidget(line);
}

void create_footer() {
    add_footer_line(Texts::tr("The utility always creates a new file so the original file is "
                              "secured, however it is still advised to save the copy of original "
                              "file first."),
                    brandfont, "black");
    add_footer_line(
        Texts::tr("Glorvane2025 - PDF Utility, built by the Glorvane desktop tools team"),
        subheadfont, "midnight blue");
    add_footer_line(Texts::tr("For queries please contact") + " " +
                        Texts::tr("the Glorvane service desk") + ", servicedesk@glorvane.example",
                    brandfont, "DodgerBlue2");
    // The stretch takes up the spare height, so the notebook and footer stay together at the top.
    // The cast relies on create_window having given root a QVBoxLayout.
    static_cast<QVBoxLayout*>(root->layout())->addStretch();
}

void build_tabs() {
    // Read first, so open_image is set for all the builds below and an unreadable picture throws
    // before any tab is filled.
    open_image = read_picture("open.png");
    protect::single_file::build(single_file_frame);
    protect::multiple_files::build(multiple_file_frame);
    pages::merge::build(merge_file_frame);
    pages::delete_pages::build(delete_pages_frame);
    pages::replace_pages::build(replace_pages_frame);
    watermark::watermark_pages::build(watermark_pages_frame);
    watermark::watermark_multiple::build(watermark_mult_pages_frame);
    split::split_pdf::build(split_pages_frame);
    split::reduce_size::build(reduce_file_size_frame);
    tables::extract_tables::build(extract_table_frame);
}

} // namespace

void build_main_window() {
    create_window();
    create_fonts();
    create_notebook();
    create_frames();
    create_footer();
    last_directory.clear();
    build_tabs();
    // The labels and fields exist only after build_tabs, so this cannot move above it.
    for (int tab = 0; tab < pdf_tab->count(); ++tab)
        name_fields_after_labels(frame_of_tab(tab));
    press_buttons_with_return(root);
    // Looks up the Select File buttons to extend their tooltips, and the next call uses the lists,
    // so both need the tabs filled.
    add_window_shortcuts();
    accept_drops_and_delete_key();
    show_focus_ring(root);
    // Only a default: open_startup_files later picks the tab the command line asks for.
    pdf_tab->setCurrentIndex(0);
}

} // namespace app
