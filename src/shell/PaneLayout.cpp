#include "shell/PaneLayout.h"

namespace kaede {

namespace {

// Heights follow the window unless it is very low; then every pane is a strip.
constexpr int kLowWindowHeight = 1800;
constexpr int kLowPaneHeight = 900;

} // namespace

PaneLayout::Frames PaneLayout::normal(int width, int height)
{
    Frames frames;
    const bool low = height <= kLowWindowHeight;
    const int heights[PaneCount] = {low ? kLowPaneHeight : height - 900,
                                    low ? kLowPaneHeight : height - 1000,
                                    low ? kLowPaneHeight : kSettingsAllPanesHeight};
    const int widths[PaneCount] = {width - 500, width - 500, kSettingsWidth};
    for (int pane = 0; pane < PaneCount; ++pane)
        frames.pane[pane] = QRect(kPaneLeft, kPaneTop, widths[pane], heights[pane]);
    return frames;
}

PaneLayout::Frames PaneLayout::allPanes(int width, int height, bool swapped)
{
    Frames frames;
    const QRect settings(kPaneLeft, kPaneTop, kSettingsWidth, kSettingsAllPanesHeight);
    // Right of the settings pane, and below it (120 + settings height + 120 + 240 = 7695).
    const QRect right(kSettingsWidth + 465, kPaneTop, width - 7015, height - 1000);
    const QRect below(kPaneLeft, 7695, kSettingsWidth, height - 8315);
    frames.pane[SettingsPane] = settings;
    frames.pane[swapped ? BrowserPane : SongListPane] = right;
    frames.pane[swapped ? SongListPane : BrowserPane] = below;
    return frames;
}

} // namespace kaede
