#pragma once

namespace kaede {

// The font-size bar of the settings pane: a press at X (twips from its left edge) chooses a size
// from 9 to 20 points in steps as wide as the bar allows, and draws the indicator line to match.
class FontSizeBar {
public:
    static constexpr int kDesignWidth = 2055;
    static constexpr int kSmallest = 9;
    static constexpr int kLargest = 20;
    // The line's height inside the bar, in twips.
    static constexpr int kLineY = 15;

    // The width of one size step for a bar of this width: (width - 135) / 13, rounded.
    static int step(int barWidth);
    static int sizeAt(double x, int step);
    // Where the indicator ends after a press at X.
    static double lineEndAt(double x);
    // The height of the song list after a press: the pane's height less 1000 twips.
    static int listHeight(int paneHeight) { return paneHeight - 1000; }
};

} // namespace kaede
