/*
 * Sends keys to the active window and looks at where the focus goes, which dialogs open and how a
 * focused button is drawn. The tests make a page current before they use its widgets, because a
 * widget on a hidden page cannot take the focus. A Script counts the file dialogs, and pictures
 * taken of a button without and with the focus show how much of it changes.
 */
#include "app/dialog_seam.h"
#include "app/select_file_button.h"
#include "built_window.h"
#include "watermark/watermark_multiple.h"
#include "watermark/watermark_pages.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

struct WindowKeys : testing::Test {
    fixtures::BuiltWindow window;

    void SetUp() override {
        app::root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app::root));
    }
};

TEST_F(WindowKeys, TabLeavesTheColourSwatchForSelectColourOnBothWatermarkTabs) {
    for (QTextEdit* swatch :
         {watermark::watermark_pages::colorbox, watermark::watermark_multiple::colorboxM}) {
        app::pdf_tab->setCurrentIndex(app::tab_of(swatch));
        swatch->setFocus();
        // A QTextEdit normally inserts a tab character on this key. The empty text and the moved
        // focus together show that the key was used to leave the swatch.
        QTest::keyClick(swatch, Qt::Key_Tab);
        EXPECT_TRUE(swatch->toPlainText().isEmpty());
        auto* next = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->text(), "Select Color");
    }
}

TEST_F(WindowKeys, ReturnAndKeypadEnterPressTheFocusedButton) {
    app::seam::Script script;
    int pressed = 0;
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        app::pdf_tab->setCurrentIndex(tab);
        for (auto* button : fixtures::BuiltWindow::frame(tab)->findChildren<QPushButton*>()) {
            // Just the file pickers are pressed, because each press of one is expected to open
            // exactly one dialog, which can be counted.
            if (button->objectName() != app::select_file_object_name)
                continue;
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            // Return and the keypad's Enter are different keys in Qt, so each is sent by itself.
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            pressed += 2;
            // The count is checked after each button, so a failure points to the tab: after the
            // third picker six dialogs are expected.
            EXPECT_EQ(script.file_dialogs.size(), static_cast<std::size_t>(pressed))
                << app::pdf_tab->tabText(tab).toStdString();
        }
    }
    EXPECT_GE(pressed, 2 * 10);
}

// How many pixels of the button's picture the keyboard focus changes.
int pixels_focus_changes(QPushButton* button) {
    // The focus is taken away first, in case the button already has it; otherwise the two pictures
    // could be equal.
    button->clearFocus();
    const QImage without = button->grab().toImage();
    button->setFocus();
    const QImage with = button->grab().toImage();
    int changed = 0;
    // The comparison adds 1 for each pixel that differs. Both pictures are read at the same
    // points, so the button must not change its size with the focus.
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    return changed;
}

TEST_F(WindowKeys, TheFocusedColouredButtonWearsAFullFrame) {
    int coloured = 0;
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        app::pdf_tab->setCurrentIndex(tab);
        for (auto* button : fixtures::BuiltWindow::frame(tab)->findChildren<QPushButton*>()) {
            if (!button->styleSheet().contains("background-color"))
                continue;
            ++coloured;
            // The outline of a 100 by 30 button counts as 260, while a frame one pixel wide has
            // 256 pixels because the corners are shared. A thin frame alone is therefore just too
            // little.
            const int outline = 2 * (button->width() + button->height());
            EXPECT_GE(pixels_focus_changes(button), outline) << button->text().toStdString();
        }
    }
    EXPECT_GE(coloured, 10);
}

} // namespace
