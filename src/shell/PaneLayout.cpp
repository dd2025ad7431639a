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

PaneLayout::SongListControls PaneLayout::songListControls(int width, int height, bool allPanes,
                                                          bool swapped,
                                                          const SongListControls &design)
{
    SongListControls c = design;
    const int buttonsWidth = design.buttons.width();
    if (!allPanes) {
        const bool low = height <= kLowWindowHeight;
        c.list.setSize(QSize(width - 800, low ? 800 : height - 1700));
        c.bar.moveTop(height - 1540);
        c.bar.setWidth(c.list.width());
        c.buttons.moveTop(height - 1300);
        c.title.moveTop(height - 1300);
        c.title.setWidth(c.list.width() - 2880);
        if (swapped)
            c.title.moveLeft(kSettingsWidth - buttonsWidth - 300);
        return c;
    }
    const QRect frame = PaneLayout::allPanes(width, height, swapped).pane[SongListPane];
    c.list.setSize(QSize(swapped ? 5615 : frame.width() - 400, frame.height() - 1000));
    c.bar.moveTop(c.list.height() + 300);
    c.bar.setWidth(c.list.width());
    c.buttons.moveTop(c.list.height() + 560);
    c.title.moveTop(c.list.height() + 560);
    if (swapped) {
        c.title.setWidth(c.list.width() - 2900);
    } else {
        c.title.setWidth(c.list.width() - buttonsWidth - 160);
        c.title.moveLeft(kSettingsWidth - buttonsWidth - 300);
    }
    return c;
}

} // namespace kaede
