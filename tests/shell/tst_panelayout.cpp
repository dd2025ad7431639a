// Where the panes and their controls go for a window of a given size, alone and in the two
// all-panes arrangements.
#include "shell/PaneLayout.h"

#include <QTest>

using namespace kaede;

Q_DECLARE_METATYPE(QRect)

namespace {

// Width of the song list's buttons in songDesign, also passed to browserControls as the buttons
// width; the title expectation in arrangement A uses it: 6015 - 2775 - 300 = 2940.
constexpr int kButtonsWidth = 2775;

// Design rectangles for the song list, bar, buttons and title, in that order, which
// songListControls scales to the window.
PaneLayout::SongListControls songDesign()
{
    return {QRect(120, 240, 5595, 3240), QRect(120, 3520, 5595, 150),
            QRect(120, 3760, kButtonsWidth, 300), QRect(3060, 3760, 2715, 300)};
}

} // namespace

class PaneLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A window 1800 twips high or lower gets panes 900 high and a list 800 high; one twip more
    // and the heights follow the window.
    void aLowWindowGetsStrips_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("songPane");
        QTest::addColumn<int>("browserPane");
        QTest::addColumn<int>("settingsPane");
        // At 1801 the song pane is H - 900 = 901, the browser pane is H - 1000 = 801 and the
        // settings pane jumps to its fixed 7215; at 8565 these are 7665, 7565 and 7215.
        QTest::newRow("1800") << 1800 << 900 << 900 << 900;
        QTest::newRow("1801") << 1801 << 901 << 801 << 7215;
        QTest::newRow("8565") << 8565 << 7665 << 7565 << 7215;
    }

    void aLowWindowGetsStrips()
    {
        QFETCH(int, height);
        QFETCH(int, songPane);
        QFETCH(int, browserPane);
        QFETCH(int, settingsPane);
        // A window 12750 wide gives panes 12250 = 12750 - 500 wide at (120, 360); the settings
        // pane keeps its width of 6015.
        const PaneLayout::Frames frames = PaneLayout::normal(12750, height);
        QCOMPARE(frames.pane[PaneLayout::SongListPane], QRect(120, 360, 12250, songPane));
        QCOMPARE(frames.pane[PaneLayout::BrowserPane], QRect(120, 360, 12250, browserPane));
        QCOMPARE(frames.pane[PaneLayout::SettingsPane], QRect(120, 360, 6015, settingsPane));
        const PaneLayout::SongListControls songs =
            PaneLayout::songListControls(12750, height, false, false, songDesign());
        // The list height is fixed only in the strip case; its width, 12750 - 800 = 11950, holds
        // in every row.
        if (height <= 1800)
            QCOMPARE(songs.list.height(), 800);
        QCOMPARE(songs.list.width(), 12750 - 800);
    }

    // Arrangement A with H = 12000: the browser below the settings pane, 3685 high, its browser
    // 2885 high and 4800 wide; arrangement B: the browser right, W - 7015 wide and 11000 high.
    void theTwoArrangements()
    {
        const int w = 20000;
        const int h = 12000;
        // In A the browser pane starts at 7695 = 360 + 7215 + 120, just below the settings pane;
        // the song list pane is 12000 - 1000 = 11000 high.
        const PaneLayout::Frames a = PaneLayout::allPanes(w, h, false);
        QCOMPARE(a.pane[PaneLayout::BrowserPane], QRect(120, 7695, 6015, 3685));
        QCOMPARE(a.pane[PaneLayout::SongListPane], QRect(6480, 360, w - 7015, 11000));
        const PaneLayout::BrowserControls inA = PaneLayout::browserControls(w, h, true, false, 0);
        // The browser is 2885 = 3685 - 800 high; the arrow strip starts at 4800 + 200 = 5000 and
        // the buttons at 2885 + 400 = 3285.
        QCOMPARE(inA.browser.size(), QSize(4800, 2885));
        QCOMPARE(inA.arrowStrip.left(), 5000);
        QCOMPARE(inA.buttons.top(), 2885 + 400);

        const PaneLayout::Frames b = PaneLayout::allPanes(w, h, true);
        QCOMPARE(b.pane[PaneLayout::BrowserPane], QRect(6480, 360, w - 7015, 11000));
        QCOMPARE(b.pane[PaneLayout::SongListPane], QRect(120, 7695, 6015, 3685));
        const PaneLayout::BrowserControls inB = PaneLayout::browserControls(w, h, true, true, 0);
        // In B the browser is 20000 - 7015 - 1200 = 11785 wide and 11000 - 1000 = 10000 high, so
        // the arrow strip starts at 11985.
        QCOMPARE(inB.browser.size(), QSize(w - 7015 - 1200, 10000));
        QCOMPARE(inB.arrowStrip.left(), w - 7015 - 1200 + 200);

        // Switching keeps the settings pane where it is.
        QCOMPARE(a.pane[PaneLayout::SettingsPane], QRect(120, 360, 6015, 7215));
        QCOMPARE(b.pane[PaneLayout::SettingsPane], a.pane[PaneLayout::SettingsPane]);
    }

    void theSongListInEachArrangement()
    {
        const PaneLayout::SongListControls a =
            PaneLayout::songListControls(20000, 12000, true, false, songDesign());
        // In A the list is 12985 - 400 = 12585 wide; the bar follows 300 below its bottom at
        // 10300, and the buttons at 10560.
        QCOMPARE(a.list.size(), QSize(20000 - 7015 - 400, 10000));
        QCOMPARE(a.bar.top(), 10300);
        QCOMPARE(a.buttons.top(), 10560);
        QCOMPARE(a.title.left(), 6015 - kButtonsWidth - 300);
        const PaneLayout::SongListControls b =
            PaneLayout::songListControls(20000, 12000, true, true, songDesign());
        // In B the song list sits in the small lower pane: 6015 - 400 = 5615 wide and 3685 - 1000
        // = 2685 high; the title is 5615 - 2900 = 2715 wide.
        QCOMPARE(b.list.size(), QSize(5615, 2685));
        QCOMPARE(b.title.width(), 5615 - 2900);
    }

    // In the pane of every view the controls stay inside the pane and apart.
    void controlsStayInsideTheirPane_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("allPanes");
        QTest::addColumn<bool>("swapped");
        // Three single-view sizes plus two all-panes sizes, each in A and B, make seven rows named
        // by size and arrangement.
        for (const QSize size : {QSize(6395, 5060), QSize(12750, 8565), QSize(28800, 16200)}) {
            QTest::addRow("single %dx%d", size.width(), size.height())
                << size.width() << size.height() << false << false;
        }
        for (const QSize size : {QSize(19200, 14400), QSize(28800, 16200)}) {
            for (const bool swapped : {false, true})
                QTest::addRow("all %dx%d%s", size.width(), size.height(), swapped ? " B" : " A")
                    << size.width() << size.height() << true << swapped;
        }
    }

    void controlsStayInsideTheirPane()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, allPanes);
        QFETCH(bool, swapped);
        const PaneLayout::Frames frames = allPanes ? PaneLayout::allPanes(width, height, swapped)
                                                   : PaneLayout::normal(width, height);
        // Controls are given in pane-local coordinates, so the area starts at the origin with the
        // pane's size; each control is checked for containment and against every earlier one for
        // overlap, and a failure names the indices in list order. A failing QVERIFY2 returns only
        // from the lambda, so the song list check still runs.
        const auto inside = [](const QRect &pane, const QList<QRect> &controls) {
            const QRect area(0, 0, pane.width(), pane.height());
            for (int i = 0; i < controls.size(); ++i) {
                QVERIFY2(area.contains(controls[i]), qPrintable(QString::number(i)));
                for (int j = 0; j < i; ++j)
                    QVERIFY2(!controls[i].intersects(controls[j]),
                             qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            }
        };
        const PaneLayout::BrowserControls browser =
            PaneLayout::browserControls(width, height, allPanes, swapped, kButtonsWidth);
        inside(frames.pane[PaneLayout::BrowserPane],
               {browser.browser, browser.arrowStrip, browser.homeLabel, browser.addLabel,
                browser.replaceLabel, browser.buttons});
        const PaneLayout::SongListControls songs =
            PaneLayout::songListControls(width, height, allPanes, swapped, songDesign());
        inside(frames.pane[PaneLayout::SongListPane],
               {songs.list, songs.bar, songs.buttons, songs.title});
    }

    void headerLabels()
    {
        // headerLabel takes a label and whether the window is maximized, and gives its visibility
        // and left edge.
        const auto place = PaneLayout::headerLabel;
        // The swap label shows only when maximized and the save-geometry label only when not;
        // action labels 0 and 1 stay hidden either way.
        QVERIFY(!place(PaneLayout::SwapLabel, false).visible);
        QVERIFY(place(PaneLayout::SwapLabel, true).visible);
        QCOMPARE(place(PaneLayout::ResetButton, false).left, 2880);
        QVERIFY(place(PaneLayout::SaveGeometryLabel, false).visible);
        QVERIFY(!place(PaneLayout::SaveGeometryLabel, true).visible);
        for (const bool maximized : {false, true}) {
            QVERIFY(!place(PaneLayout::ActionLabel0, maximized).visible);
            QVERIFY(!place(PaneLayout::ActionLabel1, maximized).visible);
        }
    }
};

QTEST_GUILESS_MAIN(PaneLayoutTest)
#include "tst_panelayout.moc"
