/*
 * Checks the group rule in OptionGroups: clicking a box can clear the other boxes of its group,
 * and unchecking the only checked box in a group checks that group's fallback instead. In each
 * data row, every box is set from a list, one box is clicked to its opposite state, and the
 * checked boxes are compared in enum order. A second test shows that clicks are refused while
 * starting. A last test spot-checks PaneLayout with figures also used in tst_panelayout.
 */
#include "shell/OptionGroups.h"
#include "shell/PaneLayout.h"

#include <QTest>

using namespace kaede;
using Box = OptionGroups::Box;

// Lets QTest store a QList<Box> in a data column.
Q_DECLARE_METATYPE(QList<Box>)

class TestOptionGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickAppliesTheGroupRule_data()
    {
        QTest::addColumn<QList<Box>>("checkedBefore");
        QTest::addColumn<Box>("clicked");
        QTest::addColumn<QList<Box>>("checkedAfter");
        // Clicking the checked NormalPlay asks to uncheck it, but as the fallback it stays
        // checked.
        QTest::newRow("checked fallback stays checked")
            << QList<Box>{OptionGroups::NormalPlay} << OptionGroups::NormalPlay
            << QList<Box>{OptionGroups::NormalPlay};
        QTest::newRow("random clears the other modes")
            << QList<Box>{OptionGroups::NormalPlay, OptionGroups::RepeatOne,
                          OptionGroups::RepeatAll}
            << OptionGroups::Random << QList<Box>{OptionGroups::Random};
        // RepeatAll was the only mode checked, so unchecking it falls back to NormalPlay.
        QTest::newRow("unchecking the only box checks the fallback")
            << QList<Box>{OptionGroups::RepeatAll} << OptionGroups::RepeatAll
            << QList<Box>{OptionGroups::NormalPlay};
        QTest::newRow("start-up view fallback")
            << QList<Box>{OptionGroups::StartInTray} << OptionGroups::StartInTray
            << QList<Box>{OptionGroups::StartInSongList};
        QTest::newRow("resume group")
            << QList<Box>{OptionGroups::ResumeAtStart} << OptionGroups::NeverResume
            << QList<Box>{OptionGroups::NeverResume};
        // PlayOnDrop belongs to no group, so unchecking it leaves nothing checked.
        QTest::newRow("single boxes only hold their value")
            << QList<Box>{OptionGroups::PlayOnDrop} << OptionGroups::PlayOnDrop << QList<Box>{};
    }
    void clickAppliesTheGroupRule()
    {
        QFETCH(QList<Box>, checkedBefore);
        QFETCH(Box, clicked);
        QFETCH(QList<Box>, checkedAfter);
        // OptionGroups works on the values of this LastRunFile, so the checks below can read the
        // box states either from options or from lastRun.values().
        LastRunFile lastRun("/p", "/", 148);
        OptionGroups options(lastRun.values());
        // Box(i) for 0 to BoxCount - 1 relies on the boxes being numbered contiguously from zero.
        for (int i = 0; i < OptionGroups::BoxCount; ++i)
            options.setChecked(Box(i), checkedBefore.contains(Box(i)));
        // The new state is the opposite of the current one, as a real click would give; click
        // returns true when the rule was applied.
        QVERIFY(options.click(clicked, !options.isChecked(clicked)));
        QList<Box> checked;
        // Boxes are collected in enum order, so checkedAfter must list them in that order.
        for (int i = 0; i < OptionGroups::BoxCount; ++i) {
            if (options.isChecked(Box(i)))
                checked.append(Box(i));
        }
        QCOMPARE(checked, checkedAfter);
    }

    void clicksAreIgnoredWhileStarting()
    {
        LastRunFile lastRun("/p", "/", 148);
        OptionGroups options(lastRun.values());
        // Together with repeatAll, which the check below shows is already set in the values, this
        // leaves two play modes checked.
        options.setChecked(OptionGroups::RepeatOne, true); // two modes set, as loaded
        options.setStarting(true);
        // While starting, click returns false and applies no rule, so both modes stay and random
        // stays off.
        QVERIFY(!options.click(OptionGroups::Random, true));
        QVERIFY(lastRun.values().repeatAll && lastRun.values().repeatOne);
        QVERIFY(!lastRun.values().random);
    }

    void paneLayout()
    {
        // A low window gets strips; one twip higher follows the window.
        QCOMPARE(PaneLayout::normal(9000, 1800).pane[0].height(), 900);
        // Above 1800 the song pane follows the window: 1801 - 900 = 901.
        QCOMPARE(PaneLayout::normal(9000, 1801).pane[0].height(), 901);
        QCOMPARE(PaneLayout::normal(9000, 1800).pane[2].height(), 900);

        // Swapping exchanges the browser and song list rectangles and leaves the settings pane in
        // place; the song list is 20000 - 7015 = 12985 wide.
        const auto a = PaneLayout::allPanes(20000, 12000, false);
        QCOMPARE(a.pane[PaneLayout::BrowserPane], QRect(120, 7695, 6015, 3685));
        QCOMPARE(a.pane[PaneLayout::SongListPane], QRect(6480, 360, 20000 - 7015, 11000));
        const auto b = PaneLayout::allPanes(20000, 12000, true);
        QCOMPARE(b.pane[PaneLayout::BrowserPane], QRect(6480, 360, 20000 - 7015, 11000));
        QCOMPARE(b.pane[PaneLayout::SongListPane], a.pane[PaneLayout::BrowserPane]);
        QCOMPARE(a.pane[PaneLayout::SettingsPane], QRect(120, 360, 6015, 7215));
        QCOMPARE(b.pane[PaneLayout::SettingsPane], a.pane[PaneLayout::SettingsPane]);
    }
};

// No widgets are made, so no QApplication is needed.
QTEST_GUILESS_MAIN(TestOptionGroups)
#include "tst_optiongroups.moc"
