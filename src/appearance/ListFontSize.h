#pragma once

namespace kaede {

// The list font dialog "リストのフォント設定": the size its scroll bar offers, 9 to 30 points.
class ListFontSize {
public:
    static constexpr int kSmallest = 9;
    static constexpr int kLargest = 30;

    // Where the scroll bar starts for lists of this size: rounded, and kept within the bar's
    // range, so that a list set smaller or larger elsewhere still opens the dialog.
    static int startValue(double listPointSize);
};

} // namespace kaede
