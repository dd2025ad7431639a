#include "shell/WindowPlacement.h"

#include <algorithm>

namespace kaede {

namespace {

// `value` within [low, high], with high winning when the range is empty.
qint64 bounded(qint64 value, qint64 low, qint64 high)
{
    return std::min(std::max(value, low), high);
}

} // namespace

QRect WindowPlacement::clamped(const QPoint &wantedTopLeft, const QSize &wantedSize,
                               const QRect &available, const QSize &minimum)
{
    // Worked out in 64 bits: the sums of extreme values do not fit an int.
    const qint64 width = bounded(wantedSize.width(), minimum.width(), available.width());
    const qint64 height = bounded(wantedSize.height(), minimum.height(), available.height());
    const qint64 left =
        bounded(wantedTopLeft.x(), available.x(), available.x() + available.width() - width);
    const qint64 top =
        bounded(wantedTopLeft.y(), available.y(), available.y() + available.height() - height);
    return QRect(int(left), int(top), int(width), int(height));
}

} // namespace kaede
