/*
 * Turns a list's point size into the starting value of the dialog's scroll bar.
 */
#include "appearance/ListFontSize.h"

#include <algorithm>
#include <cmath>

namespace kaede {

int ListFontSize::startValue(double listPointSize)
{
    if (!std::isfinite(listPointSize))
        return kSmallest;
    // Worked: 8.4 rounds to 8, then clamps to 9; 31.6 rounds to 32, then 30.
    const int rounded = static_cast<int>(std::lround(listPointSize));
    return std::clamp(rounded, kSmallest, kLargest);
}

} // namespace kaede
