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
    button->setStyleSheet("QPushButton { border: 0px; padding: 0px; }");
    connect_handler(button, opener);
    return button;
}

} // namespace app
