#include "shell/PaneLayout.h"

#include <algorithm>

namespace kaede {

namespace {

// Heights follow the window unless it is very low; then every pane is a strip.
constexpr int kLowWindowHeight = 1800;
constexpr int kLowPaneHeight = 900;
// Between the song list and the progress bar under it.
constexpr int kListGap = 30;

// The browser's place in its pane and the column of labels on its right (twips).
constexpr int kBrowserLeft = 120;
constexpr int kBrowserTop = 240;
constexpr int kArrowWidth = 480;
constexpr int kArrowHeight = 375;
constexpr int kLabelGap = 60;
constexpr int kButtonsHeight = 300;

// Sizes that would come out negative in a very small window stay at nothing.
int atLeastNothing(int size)
{
    return size < 0 ? 0 : size;
}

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
        // The list ends above the progress bar, as a list of whole rows did; a window too low for
        // both keeps the strip of list it has.
        if (!low)
            c.list.setHeight(std::min(c.list.height(), c.bar.top() - kListGap - c.list.top()));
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

PaneLayout::BrowserControls PaneLayout::browserControls(int width, int height, bool allPanes,
                                                        bool swapped, int buttonsWidth)
{
    int browserWidth = width - 1800;
    int browserHeight = height - 1650;
    if (allPanes && !swapped) {
        browserWidth = 4800;
        browserHeight = height - 9115;
    } else if (allPanes) {
        const QRect frame = PaneLayout::allPanes(width, height, swapped).pane[BrowserPane];
        browserWidth = frame.width() - 1200;
        browserHeight = frame.height() - 1000;
    }
    browserWidth = atLeastNothing(browserWidth);
    browserHeight = atLeastNothing(browserHeight);
    // The second arrow stands 480 right of the first, which heads the column of labels.
    const int labelsLeft = allPanes ? browserWidth + 200 : width - 1500;
    const int labelsWidth = 2 * kArrowWidth;
    const int buttonsTop = allPanes ? browserHeight + 400 : height - 1330;

    BrowserControls c;
    c.browser = QRect(kBrowserLeft, kBrowserTop, browserWidth, browserHeight);
    c.arrowStrip = QRect(labelsLeft, kBrowserTop, labelsWidth, kArrowHeight);
    // The tall labels share the height beside the browser under the arrows: the home label one
    // part, the two that take drops two parts each.
    const int columnTop = kBrowserTop + kArrowHeight + kLabelGap;
    const int column = atLeastNothing(kBrowserTop + browserHeight - columnTop - 2 * kLabelGap);
    const int part = column / 5;
    c.homeLabel = QRect(labelsLeft, columnTop, labelsWidth, part);
    c.addLabel = QRect(labelsLeft, c.homeLabel.bottom() + 1 + kLabelGap, labelsWidth, 2 * part);
    c.replaceLabel =
        QRect(labelsLeft, c.addLabel.bottom() + 1 + kLabelGap, labelsWidth, column - 3 * part);
    c.buttons = QRect(kBrowserLeft, buttonsTop, buttonsWidth, kButtonsHeight);
    return c;
}

PaneLayout::HeaderPlace PaneLayout::headerLabel(HeaderLabel label, bool maximized)
{
    static constexpr HeaderPlace places[2][kHeaderLabelCount] = {
        // not maximized
        {{false, 240}, {true, 2880}, {false, 240}, {false, 960}, {true, 1800}},
        // maximized: "初期化" leaves room for the whole caption of the swap label
        {{true, 240}, {true, 2580}, {false, 3120}, {false, 3840}, {false, 4680}},
    };
    return places[maximized ? 1 : 0][label];
}

} // namespace kaede
