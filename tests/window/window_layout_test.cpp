/*
 * Goes through the tabs of the built window and checks that no two visible widgets of a tab's
 * frame overlap, first while it is empty and again after files have been chosen. The script
 * answers the file dialogs, so a click on a select-file button gets its files without a user.
 * Geometry is read only after settle() has run the layout, and the place of each select-file
 * button is noted before the clicks and compared after them.
 */
#include "app/dialog_seam.h"
#include "app/select_file_button.h"
#include "built_window.h"
#include "tests/support/pdf_fixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Gives failures a readable name, such as QLabel 'Pages'. A button without text is named by its
// accessible name, and a widget that is neither label nor button gets empty quotes.
std::string name_of(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text().isEmpty() ? button->accessibleName() : button->text();
    return (widget->metaObject()->className() + QString(" '") + text + "'").toStdString();
}

// Takes direct children only, because geometry() is relative to the parent and rectangles under
// different parents cannot be compared. isVisibleTo() asks whether the widget would show if the
// frame did, so the frame itself need not be on screen.
std::vector<QWidget*> shown_widgets(QWidget* frame) {
    std::vector<QWidget*> widgets;
    for (auto* widget : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isVisibleTo(frame))
            widgets.push_back(widget);
    return widgets;
}

// Every pair of the frame's widgets that cover each other, named.
std::vector<std::string> overlaps(QWidget* frame) {
    const auto widgets = shown_widgets(frame);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const std::string pair = name_of(widgets[i]) + " / " + name_of(widgets[j]);
            // Widgets that merely touch do not count: one at x = 0 with width 10 covers pixels 0
            // to 9, so a neighbour starting at 10 shares none with it.
            if (widgets[i]->geometry().intersects(widgets[j]->geometry()))
                found.push_back(pair);
        }
    return found;
}

// Searches every level below the frame, unlike shown_widgets(), so buttons nested in containers
// are found too.
std::vector<QPushButton*> select_file_buttons(QWidget* frame) {
    std::vector<QPushButton*> buttons;
    for (auto* button : frame->findChildren<QPushButton*>())
        if (button->objectName() == app::select_file_object_name)
            buttons.push_back(button);
    return buttons;
}

// Applies pending layout changes at once and then handles queued events; without this geometry()
// could still give the old places. The frame must have a layout.
void settle(QWidget* frame) {
    frame->layout()->activate();
    QApplication::processEvents();
}

struct WindowLayout : testing::Test {
    static inline QTemporaryDir folder;
    static inline QString source;

    static void SetUpTestSuite() {
        // A long name and a page count of four digits, as an office user's report has.
        source = folder.filePath("Quarterly_report_of_the_regional_office_with_all_appendices_"
                                 "and_the_signed_minutes_of_the_board_meeting_2025.pdf");
        fixtures::write_file(source, fixtures::labelled_pdf(2000));
    }

    fixtures::BuiltWindow window;
};

TEST_F(WindowLayout, NoTwoWidgetsCoverEachOtherAndSelectFileIconsStayPutWhenFilled) {
    app::seam::Script script;
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab) {
        const std::string caption = app::pdf_tab->tabText(tab).toStdString();
        QWidget* frame = fixtures::BuiltWindow::frame(tab);
        app::pdf_tab->setCurrentIndex(tab);
        settle(frame);
        EXPECT_EQ(overlaps(frame), std::vector<std::string>{}) << caption << ", empty";

        std::map<QPushButton*, QRect> empty_places;
        for (auto* button : select_file_buttons(frame))
            empty_places[button] = button->geometry();
        for (auto* button : select_file_buttons(frame)) {
            // Both kinds of answer are queued, so the click works whether the button asks for one
            // file or for several.
            script.answer_file(source);
            script.answer_files({source, source});
            button->click();
        }
        settle(frame);
        EXPECT_TRUE(script.boxes.empty()) << caption;
        EXPECT_EQ(overlaps(frame), std::vector<std::string>{}) << caption << ", filled";
        for (const auto& [button, place] : empty_places)
            EXPECT_EQ(button->geometry(), place) << caption;
        // Answers left unused here must not reach the buttons of the next tab.
        script.file_answers.clear();
        script.files_answers.clear();
    }
}

} // namespace
