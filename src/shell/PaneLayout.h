#pragma once

#include <QRect>

namespace kaede {

// Where the three panes of the main window go, in twips, for a window of outer size W x H.
// The panes follow the window; the settings pane keeps its fixed width. In the all-panes view the
// settings pane sits top left and the other two are arranged around it, song list on the right
// (arrangement A) or browser on the right (arrangement B, the "swapped" one).
class PaneLayout {
public:
    enum Pane { SongListPane = 0, BrowserPane = 1, SettingsPane = 2, PaneCount = 3 };

    struct Frames {
        QRect pane[PaneCount];
    };

    static constexpr int kSettingsWidth = 6015;
    static constexpr int kSettingsAllPanesHeight = 7215;
    static constexpr int kPaneLeft = 120;
    static constexpr int kPaneTop = 360;

    // The controls of the song-list pane, inside the pane, in twips. Each rectangle keeps the left
    // and top it is given where the layout only sets sizes.
    struct SongListControls {
        QRect list;    // List1
        QRect bar;     // Picture1
        QRect buttons; // Picture3_0
        QRect title;   // 曲名ラベル
    };

    // The controls of the browser pane, inside the pane, in twips: the browser on the left, the
    // column of labels on its right (the arrows on their strip at the top, then the home label
    // and the two tall labels that take drops), the player buttons under the browser.
    struct BrowserControls {
        QRect browser;      // IE1
        QRect arrowStrip;   // 矢下ラベル, holding 矢印ラベル_0 and _1 side by side
        QRect homeLabel;    // ホームラベル
        QRect addLabel;     // 追加ラベル
        QRect replaceLabel; // 書換ラベル
        QRect buttons;      // Picture3_1
    };

    // The header labels of the settings pane, in the order of SettingsPane::HeaderLabel.
    enum HeaderLabel { SwapLabel, ResetButton, ActionLabel0, ActionLabel1, SaveGeometryLabel };
    static constexpr int kHeaderLabelCount = 5;
    struct HeaderPlace {
        bool visible;
        int left;
    };

    // The single-pane view: every pane stacked at one place, sized to the window.
    static Frames normal(int width, int height);
    // All three panes side by side; `swapped` puts the browser on the right.
    static Frames allPanes(int width, int height, bool swapped);
    // `design` holds the controls as built (their left edges, the button row's width).
    static SongListControls songListControls(int width, int height, bool allPanes, bool swapped,
                                             const SongListControls &design);
    // `buttonsWidth` is the width of the row of player buttons.
    static BrowserControls browserControls(int width, int height, bool allPanes, bool swapped,
                                           int buttonsWidth);
    // Where the header labels go on a maximized window and on a window that is not.
    static HeaderPlace headerLabel(HeaderLabel label, bool maximized);
};

} // namespace kaede
