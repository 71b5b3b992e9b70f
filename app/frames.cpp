/*
 * Finds a widget's tab by climbing its parents to a notebook page, and a tab's frame by unwrapping
 * the page's scroll area.
 */
#include "app/frames.h"

#include <QScrollArea>
#include <QTabWidget>

namespace app {

int tab_of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (const int tab = pdf_tab->indexOf(const_cast<QWidget*>(widget)); tab >= 0)
            return tab;
    return -1;
}

QWidget* frame_of_tab(int tab) {
    return static_cast<QScrollArea*>(pdf_tab->widget(tab))->widget();
}

} // namespace app
