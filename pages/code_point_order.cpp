#include "pages/code_point_order.h"

#include <QList>
#include <algorithm>

namespace pages {

bool code_point_less(const QString& left, const QString& right) {
    // UTF-16 code units order characters beyond U+FFFF before U+E000..U+FFFF; code points do not.
    const auto left_points = left.toUcs4();
    const auto right_points = right.toUcs4();
    return std::lexicographical_compare(left_points.begin(), left_points.end(),
                                        right_points.begin(), right_points.end());
}

} // namespace pages
