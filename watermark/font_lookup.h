#pragma once

#include <QString>
#include <string>

namespace watermark {

struct FontFile {
    std::string path;
    int index = 0; // face within a collection
};

// The bold sans-serif font that fontconfig ranks best for drawing `text` (its characters
// count before the family). Throws std::runtime_error when fontconfig finds none.
FontFile find_bold_sans_font(const QString& text);

} // namespace watermark
