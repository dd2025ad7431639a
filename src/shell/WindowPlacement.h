#pragma once

#include <QRect>
#include <QSize>

namespace kaede {

// Where the main window may go: a restored geometry ("一般.txt" may hold anything, from 0 to
// 2147483647) is kept on the available screen area, at least as large as a usable minimum and at
// most as large as that area. Pixels throughout.
class WindowPlacement {
public:
    // Position and size apart: a QRect of extreme values cannot even be formed.
    static QRect clamped(const QPoint &wantedTopLeft, const QSize &wantedSize,
                         const QRect &available, const QSize &minimum);
};

} // namespace kaede
