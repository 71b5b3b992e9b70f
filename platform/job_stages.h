#pragma once

#include "platform/progress.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace platform {

// One bar over a job made of stretches (each file's pages, the writing): a stretch's reports
// fill only its own part of the bar, from `from` to `to` thousandths, so the bar never starts
// again at 0 when the next stretch begins. Texts pass unchanged; a stretch of unknown length
// stands at its start.
inline Progress share_of(const Progress& whole, qint64 from, qint64 to) {
    return whole.reporting_to([whole, from, to](const QString& text, qint64 done, qint64 total) {
        const qint64 within =
            total > 0 ? (to - from) * std::clamp<qint64>(done, 0, total) / total : 0;
        whole.report(text, from + within, 1000);
    });
}

// Stretch `index` of `count` equal ones.
inline Progress stage_of(const Progress& whole, qint64 index, qint64 count) {
    return share_of(whole, 1000 * index / count, 1000 * (index + 1) / count);
}

} // namespace platform
