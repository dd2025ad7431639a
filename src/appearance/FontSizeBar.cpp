/*
 * Maps a press on the font-size bar to a point size and to the end of its indicator line, in
 * twips.
 */
#include "appearance/FontSizeBar.h"

#include <cmath>

namespace kaede {

int FontSizeBar::step(int barWidth)
{
    // Worked: the design width 2055 gives (2055 - 135) / 13 = 147.7, so a step of 148.
    return static_cast<int>(std::lround((barWidth - 135) / 13.0));
}

int FontSizeBar::sizeAt(double x, int step)
{
    if (step <= 0)
        return kSmallest;
    // Worked with step 148: x 400 gives k 2 and size 11; x below 296 gives 9; k 11 or more gives
    // 20.
    const double k = std::floor(x / step);
    if (k < 1)
        return kSmallest;
    if (k >= kLargest - kSmallest)
        return kLargest;
    return kSmallest + static_cast<int>(k);
}

double FontSizeBar::lineEndAt(double x)
{
    return 1320.0 * x / 1420.0;
}

} // namespace kaede
