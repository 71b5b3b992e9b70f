#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace split_test {

// Each page of the PDF at `path` rendered by poppler's pdftoppm as a PPM image.
std::vector<QByteArray> rendered_pages(const QString& path);

} // namespace split_test
