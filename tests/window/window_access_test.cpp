/*
 * Checks that the window can be used by screen reader, by keyboard and on a small screen. Helpers
 * collect the fields and buttons that sit directly on a tab's frame and read their names from Qt's
 * accessibility tree, and the tests compare those names with labels, tooltips and each other.
 * Further tests send shortcut keys to the active window, fill a list until it overflows, and
 * shrink the window to see that its buttons can still be scrolled into view.
 */
#include "app/dialog_seam.h"
#include "app/select_file_button.h"
#include "built_window.h"
#include "pages/merge.h"
#include "pages/replace_pages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// What a screen reader says for `widget`: the name in the accessibility tree.
QString spoken_name(QWidget* widget) {
    // Qt can return no interface for a widget; the empty name given then fails the tests that
    // demand a name, instead of crashing them.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The casts accept subclasses too: a QListWidget counts as an item view, and a QPushButton or a
// check box as an abstract button. Plain labels are left out.
bool is_field_or_button(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget);
}

std::vector<QWidget*> fields_and_buttons(int tab) {
    std::vector<QWidget*> found;
    // Direct children only, so the inner parts of a compound widget, such as the line edit of an
    // editable combo box, are not taken for fields that need a name of their own.
    for (auto* widget :
         fixtures::BuiltWindow::frame(tab)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (is_field_or_button(widget))
            found.push_back(widget);
    return found;
}

// Used in failure messages: class, spoken name and tab caption find the widget even when the name
// itself is empty.
std::string described(QWidget* widget) {
    return std::string(widget->metaObject()->className()) + " '" +
           spoken_name(widget).toStdString() + "' on " +
           app::pdf_tab->tabText(app::tab_of(widget)).toStdString();
}

struct WindowAccess : testing::Test {
    fixtures::BuiltWindow window;
};

TEST_F(WindowAccess, EveryFieldAndButtonOfTheTenTabsHasADistinctSpokenName) {
    int named = 0;
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        // The set starts afresh on each tab, so a name may recur on another tab but not on the
        // same one.
        std::set<QString> names;
        for (QWidget* widget : fields_and_buttons(tab)) {
            const QString name = spoken_name(widget);
            EXPECT_FALSE(name.isEmpty()) << described(widget);
            // insert() returns false in `second` when the name is already there, which marks the
            // later of two equal names.
            EXPECT_TRUE(names.insert(name).second) << "twice: " << described(widget);
            ++named;
        }
    }
    // Guards against passing with too few widgets found, for instance if the fields were moved
    // into a nested widget that the direct-children search misses.
    EXPECT_GE(named, 63);
}

TEST_F(WindowAccess, EachFieldIsTheBuddyOfItsLabelAndVisibleTextsStay) {
    namespace replace = pages::replace_pages;
    EXPECT_EQ(spoken_name(replace::repfilename), "Base File");
    EXPECT_EQ(spoken_name(replace::repl_start_page), "Replace Pages");
    // Two labels on this page read just "To:", so the spoken names add the text of the row, which
    // tells the two fields apart.
    EXPECT_EQ(spoken_name(replace::repl_end_page), "Replace Pages To");
    EXPECT_EQ(spoken_name(replace::repl_to_page), "From Pages To");
    QStringList buddies;
    // Labels without a buddy, such as headings, are left out; the rest are expected in the order
    // in which the frame holds them, so moving a row changes this list.
    for (auto* label : app::replace_pages_frame->findChildren<QLabel*>())
        if (label->buddy())
            buddies << label->text();
    EXPECT_EQ(buddies, (QStringList{"Base File:", "Replace Pages:", "To:", "Replace From File:",
                                    "From Pages:", "To:"}));
    // The two pickers say which file each picks; neither shows more than its picture.
    std::vector<QString> pickers;
    for (auto* button :
         app::replace_pages_frame->findChildren<QPushButton*>(app::select_file_object_name)) {
        // Since the button shows no text, the name has to come from elsewhere; it joins "Select
        // File: " with the label of the field it serves.
        pickers.push_back(spoken_name(button));
        EXPECT_TRUE(button->text().isEmpty());
    }
    EXPECT_EQ(pickers,
              (std::vector<QString>{"Select File: Base File", "Select File: Replace From File"}));
}

TEST_F(WindowAccess, EveryButtonSaysWhatItDoesAndTheKeysAreNamed) {
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        for (QWidget* widget : fields_and_buttons(tab)) {
            if (qobject_cast<QAbstractButton*>(widget)) {
                EXPECT_FALSE(widget->toolTip().isEmpty()) << described(widget);
            }
        }
        // findChild gives one match, and on this page the picker it finds is the one whose tooltip
        // must mention Ctrl+O. The null check is an assertion because the next line dereferences
        // the pointer.
        const auto* first = fixtures::BuiltWindow::frame(tab)->findChild<QPushButton*>(
            app::select_file_object_name);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->toolTip().endsWith("(Ctrl+O)")) << first->toolTip().toStdString();
        EXPECT_EQ(app::pdf_tab->tabToolTip(tab),
                  "Ctrl+PgDown / Ctrl+PgUp: next / previous tab. Ctrl+O: select a file. "
                  "Ctrl+Q: quit.");
    }
}

// Adds to the window of WindowAccess the wait for activation, which the shortcut tests need
// because Qt matches shortcuts against the active window.
struct WindowShortcuts : WindowAccess {
    void SetUp() override {
        app::root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app::root));
    }
};

TEST_F(WindowShortcuts, CtrlPageKeysStepThroughTheTabsRoundTheEnds) {
    // The test relies on the first tab being current at the start. Page Up then wraps from 0 to 9,
    // Page Down wraps from 9 back to 0, and a second Page Down makes a plain step to 1.
    QTest::keyClick(app::root, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(app::pdf_tab->currentIndex(), 9);
    QTest::keyClick(app::root, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(app::pdf_tab->currentIndex(), 0);
    QTest::keyClick(app::root, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(app::pdf_tab->currentIndex(), 1);
}

TEST_F(WindowShortcuts, CtrlOPicksTheCurrentTabsFirstFileAndCtrlQCloses) {
    // No answer is given to this Script, so the file dialog counts as opened but yields no file
    // and the field stays empty.
    app::seam::Script script;
    app::pdf_tab->setCurrentIndex(app::tab_of(pages::replace_pages::repfilename));
    pages::replace_pages::repfilename->setFocus();
    // The key goes to the focused field, not to the root, to show that a line edit does not
    // swallow the shortcut.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(script.file_dialogs.size(), 1u);
    EXPECT_EQ(pages::replace_pages::repfilename->text(), ""); // the base picker, cancelled

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(app::root->isVisible());
}

TEST_F(WindowAccess, AFileListShowsAScrollBarOnceItOverflows) {
    QListWidget* list = pages::merge::mlistbox;
    app::pdf_tab->setCurrentIndex(app::tab_of(list));
    for (int line = 0; line < 3; ++line)
        list->addItem(QString("/files/part %1.pdf").arg(line));
    // Lets the pending layout work run; the scroll bar's state is up to date only after that.
    QApplication::processEvents();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    for (int line = 3; line < 14; ++line)
        list->addItem(QString("/files/part %1.pdf").arg(line));
    QApplication::processEvents();
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
}

// At the documented size every page fits; in a window as small as a small screen's, each page
// scrolls, and every button can be brought into view.
TEST_F(WindowAccess, PagesFitTheDocumentedSizeAndScrollInASmallerWindow) {
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        app::pdf_tab->setCurrentIndex(tab);
        QApplication::processEvents();
        // The cast is unchecked, so each page of the tab widget must be a QScrollArea; a page of
        // another type would be undefined behaviour here.
        auto* page = static_cast<QScrollArea*>(app::pdf_tab->widget(tab));
        EXPECT_FALSE(page->horizontalScrollBar()->isVisible()) << tab;
        EXPECT_FALSE(page->verticalScrollBar()->isVisible()) << tab;
    }
    // The minimum is lowered first, so that the maximum never falls below it. The new maximum then
    // forces the window down to 1008 by 400.
    app::root->setMinimumSize(1008, 400);
    app::root->setMaximumSize(1008, 400);
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        app::pdf_tab->setCurrentIndex(tab);
        QApplication::processEvents();
        auto* page = static_cast<QScrollArea*>(app::pdf_tab->widget(tab));
        EXPECT_LE(app::pdf_tab->width(), app::root->width());
        // The search goes through nested widgets as well, so buttons below the frame's first level
        // are also scrolled to.
        for (auto* button : fixtures::BuiltWindow::frame(tab)->findChildren<QPushButton*>()) {
            page->ensureWidgetVisible(button, 0, 0);
            QApplication::processEvents();
            // The button's rectangle in the root's coordinates; contains() wants the whole of it
            // inside, so a button cut off at an edge fails.
            const QRect shown(button->mapTo(app::root, QPoint(0, 0)), button->size());
            EXPECT_TRUE(app::root->rect().contains(shown)) << described(button);
        }
    }
}

} // namespace
