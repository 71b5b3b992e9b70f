/*
 * Filters the drag events of the whole application and turns a drop over a notebook tab into files
 * for that tab or lines for the watermark list. DropFilter applies the same tests while the drag
 * moves as at the drop, so what it accepts on the way is what it takes at the end. The three file
 * and text lists also get a Delete key here.
 */
#include "window/file_drop.h"

#include "app/frames.h"
#include "pages/merge.h"
#include "protect/multiple_files.h"
#include "watermark/watermark_multiple.h"
#include "window/file_intake.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QShortcut>
#include <QTabWidget>
#include <QUrl>
#include <optional>

namespace app {

namespace {

std::optional<int> tab_holding(const QWidget* widget) {
    const int tab = tab_of(widget);
    return tab < 0 ? std::nullopt : std::optional(tab);
}

QStringList local_files(const QMimeData& data) {
    QStringList paths;
    // A web link has a URL but no local path, so it is left out; when no file remains, the filter
    // can leave the event alone.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

// A list takes drops on its viewport, the part that shows its lines.
bool is_text_for_watermark_list(const QWidget* widget, const QMimeData& data) {
    const QWidget* list = watermark::watermark_multiple::watermark_list;
    // Dragged files often carry their addresses as text too, so data with URLs never counts as
    // text here.
    return widget && (widget == list || widget->parentWidget() == list) && !data.hasUrls() &&
           data.hasText();
}

// Added as Enter adds a typed text: at the end, blanks kept, an empty line skipped.
void add_watermark_texts(const QString& text) {
    for (const QString& line : text.split('\n'))
        if (!line.isEmpty())
            watermark::watermark_multiple::watermark_list->addItem(line);
}

// Sees every drag over the notebook before the widget under it does, so an entry does not
// paste a file's address as text.
class DropFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto tab = tab_holding(widget);
        if (!tab)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData& data = *drop->mimeData();
        const QStringList files = local_files(data);
        const bool texts = is_text_for_watermark_list(widget, data);
        // Returning false leaves the event to the widget itself, so plain text can still be
        // dropped into an entry.
        if (files.isEmpty() && !texts)
            return false;
        // Qt sends the drop only where the drag was accepted before, so entering and moving are
        // accepted here too, without taking anything yet.
        drop->acceptProposedAction();
        if (type != QEvent::Drop)
            return true;
        if (texts)
            add_watermark_texts(data.text());
        else
            give_files(*tab, files, widget);
        return true;
    }
};

void remove_selected_line_with_delete(QListWidget* list) {
    auto* shortcut = new QShortcut(QKeySequence(QKeySequence::Delete), list);
    // The key acts only while this list has the focus, so the lists do not compete for it and
    // Delete still edits text in an entry.
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, list, [list] {
        const auto selected = list->selectedItems();
        // takeItem hands the item over to the caller, so it must be deleted here or it would leak.
        if (!selected.isEmpty())
            delete list->takeItem(list->row(selected.front()));
    });
}

} // namespace

void accept_drops_and_delete_key() {
    // One filter, owned by qApp, serves every call. Installing it again puts it in front of the
    // other filters, since Qt asks the last installed first.
    static auto* const filter = new DropFilter(qApp);
    qApp->removeEventFilter(filter);
    qApp->installEventFilter(filter);
    for (int tab = 0; tab < pdf_tab->count(); ++tab) {
        pdf_tab->widget(tab)->setAcceptDrops(true);
        frame_of_tab(tab)->setAcceptDrops(true);
    }
    for (QListWidget* list : {protect::multiple_files::listbox, pages::merge::mlistbox,
                              watermark::watermark_multiple::watermark_list}) {
        list->setAcceptDrops(true);
        remove_selected_line_with_delete(list);
    }
}

} // namespace app
