#include "app/select_file_button.h"

#include "app/handlers.h"

#include <QPixmap>
#include <QPushButton>

namespace app {

QPushButton* make_select_file_button(QWidget* frame, void (*opener)()) {
    auto* button = new QPushButton("Select File", frame);
    if (!open_image.isNull()) {
        button->setText(QString());
        button->setAccessibleName("Select File");
        button->setIcon(QIcon(QPixmap::fromImage(open_image)));
        button->setIconSize(open_image.size());
    }
    button->setFlat(true);
    // A thin frame shows where the keyboard focus is; it is there unseen when it is elsewhere.
    button->setStyleSheet("QPushButton { border: 1px solid transparent; padding: 0px; }"
                          "QPushButton:focus { border: 1px solid black; }");
    connect_handler(button, opener);
    return button;
}

} // namespace app
