#include "app/select_file_button.h"

#include "app/handlers.h"
#include "app_core/texts.h"

#include <QPixmap>
#include <QPushButton>

namespace app {

QPushButton* make_select_file_button(QWidget* frame, void (*opener)(), const QString& tip) {
    auto* button = new QPushButton(Texts::tr("Select File"), frame);
    button->setObjectName(select_file_object_name);
    button->setToolTip(tip);
    if (!open_image.isNull()) {
        button->setText(QString());
        button->setAccessibleName(Texts::tr("Select File"));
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
