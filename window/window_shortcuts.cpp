/*
 * Gives the window its keys and names them in the tooltips. Each key is a QShortcut owned by root,
 * and its action looks up the current tab when pressed, not when set up. Call add_window_shortcuts
 * once: a second set of the same keys would make them ambiguous, and Qt would then run neither
 * action.
 */
#include "window/window_shortcuts.h"

#include "app/frames.h"
#include "app/select_file_button.h"
#include "app_core/texts.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace app {

namespace {

QPushButton* first_select_file_button(int tab) {
    // Searches nested children too, and gives null for a tab without such a button, so callers
    // must test it.
    return frame_of_tab(tab)->findChild<QPushButton*>(select_file_object_name);
}

QString key_text(const QKeySequence& keys) {
    return keys.toString(QKeySequence::NativeText);
}

void add_shortcut(const QKeySequence& keys, void (*action)()) {
    auto* shortcut = new QShortcut(keys, root);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, root, action);
}

void step_tab(int by) {
    const int count = pdf_tab->count();
    // Adding count keeps the sum from going negative: with 10 tabs, a step of -1 from tab 0 gives
    // 9 % 10 = 9, and +1 from tab 9 gives 20 % 10 = 0.
    pdf_tab->setCurrentIndex((pdf_tab->currentIndex() + by + count) % count);
}

// The desktop's own Open keys are known only once the application runs.
QKeySequence open_keys() {
    return QKeySequence(QKeySequence::Open);
}
const QKeySequence quit_keys(Qt::CTRL | Qt::Key_Q);
const QKeySequence next_tab_keys(Qt::CTRL | Qt::Key_PageDown);
const QKeySequence previous_tab_keys(Qt::CTRL | Qt::Key_PageUp);

void name_keys_in_tooltips() {
    const QString tab_keys = Texts::tr("%1 / %2: next / previous tab. %3: select a file. %4: quit.")
                                 .arg(key_text(next_tab_keys), key_text(previous_tab_keys),
                                      key_text(open_keys()), key_text(quit_keys));
    for (int tab = 0; tab < pdf_tab->count(); ++tab) {
        pdf_tab->setTabToolTip(tab, tab_keys);
        if (QPushButton* button = first_select_file_button(tab))
            button->setToolTip(button->toolTip() + " (" + key_text(open_keys()) + ")");
    }
}

} // namespace

void add_window_shortcuts() {
    add_shortcut(open_keys(), [] {
        // click() acts like the mouse, so a disabled button does nothing.
        if (QPushButton* button = first_select_file_button(pdf_tab->currentIndex()))
            button->click();
    });
    // Closing, unlike quitting outright, lets the window's close event refuse.
    add_shortcut(quit_keys, [] { root->close(); });
    add_shortcut(next_tab_keys, [] { step_tab(1); });
    add_shortcut(previous_tab_keys, [] { step_tab(-1); });
    name_keys_in_tooltips();
}

} // namespace app
