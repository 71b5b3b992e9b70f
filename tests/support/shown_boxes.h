#pragma once

#include "app/dialog_seam.h"

#include <string>
#include <vector>

namespace fixtures {

// Every box a script recorded, as "info: title / message" or "error: title / message".
inline std::vector<std::string> shown_boxes(const app::seam::Script& script) {
    std::vector<std::string> boxes;
    for (const auto& box : script.boxes) {
        const char* kind = box.kind == app::seam::BoxKind::error ? "error: " : "info: ";
        boxes.push_back(kind + (box.title + " / " + box.message).toStdString());
    }
    return boxes;
}

} // namespace fixtures
