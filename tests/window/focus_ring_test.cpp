/*
 * Compares pixels of the drawn window with the focus ring's colour to tell whether the control
 * holding the keyboard focus is marked. The tests make a control's page current, hand it the focus
 * with the Tab reason, confirm through QApplication that it arrived, and then sample a grab of the
 * root window. One test walks the pages and ends with the tab bar; the other takes the two colour
 * swatches, which must also ignore typing.
 */
#include "app/focus_ring.h"
#include "built_window.h"
#include "watermark/watermark_multiple.h"
#include "watermark/watermark_pages.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

struct FocusRing : testing::Test {
    fixtures::BuiltWindow window;

    // QApplication reports a focus widget only for an active window, so the tests wait here before
    // they move the focus.
    void SetUp() override {
        app::root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app::root));
    }
};

// Each channel may differ by up to 8, so a wanted red of 100 accepts 92 to 108.
bool near(QRgb seen, QRgb wanted) {
    return std::abs(qRed(seen) - qRed(wanted)) <= 8 &&
           std::abs(qGreen(seen) - qGreen(wanted)) <= 8 &&
           std::abs(qBlue(seen) - qBlue(wanted)) <= 8;
}

// The window as drawn, at the middle of the control's left and right edges, just outside it.
bool ringed(QWidget* control) {
    // The root is grabbed, not the control, because the sampled pixels lie outside the control.
    const QImage drawn = app::root->grab().toImage();
    const int middle = control->height() / 2;
    // Both points lie two pixels out: a control 100 wide covers x 0 to 99, and x -2 and 101 are
    // sampled.
    const QPoint left = control->mapTo(app::root, QPoint(-2, middle));
    const QPoint right = control->mapTo(app::root, QPoint(control->width() + 1, middle));
    return near(drawn.pixel(left), app::focus_ring_rgb) &&
           near(drawn.pixel(right), app::focus_ring_rgb);
}

TEST_F(FocusRing, EveryControlThatTakesTheFocusShowsIt) {
    int controls = 0;
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        app::pdf_tab->setCurrentIndex(tab);
        for (auto* control : fixtures::BuiltWindow::frame(tab)->findChildren<QWidget*>()) {
            // Widgets directly inside a combo box are passed over, so that an inner editor is not
            // expected to wear a ring of its own.
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() ||
                qobject_cast<QComboBox*>(control->parentWidget()))
                continue;
            control->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control);
            EXPECT_TRUE(ringed(control))
                << app::pdf_tab->tabText(tab).toStdString() << ": "
                << control->metaObject()->className() << " '"
                << control->property("text").toString().toStdString() << "'";
            ++controls;
        }
    }
    // A minimum count, so that the test cannot pass because the filter above skipped nearly
    // everything.
    EXPECT_GE(controls, 80);
    app::pdf_tab->tabBar()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ringed(app::pdf_tab->tabBar()));
}

TEST_F(FocusRing, TheColourSwatchTakesTheFocusButNoTyping) {
    for (QTextEdit* swatch :
         {watermark::watermark_pages::colorbox, watermark::watermark_multiple::colorboxM}) {
        app::pdf_tab->setCurrentIndex(app::tab_of(swatch));
        swatch->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), swatch);
        // The keys are sent while the swatch has the focus, so an empty text afterwards means that
        // it refused them.
        QTest::keyClicks(swatch, "red");
        EXPECT_TRUE(swatch->toPlainText().isEmpty());
        EXPECT_TRUE(ringed(swatch));
    }
}

} // namespace
