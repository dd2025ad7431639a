// The pane's own page history: what is recorded, the arrows, the back and forward menus. Driven
// through the pane's rules with a browser that completes pages when the test says so.
#include "browser/BrowserPaneController.h"
#include "browser/FakeBrowserComponent.h"
#include "browser/PageHistory.h"
#include "support/FakeServices.h"

#include <QSignalSpy>
#include <QTest>

using namespace kaede;
using kaede::test::FakeBrowserComponent;

namespace {

// Addresses and titles for page i: page(3) is ".../3.htm" with title "Page 3", so a test can match
// entries by number.
QString page(int i)
{
    return QStringLiteral("https://example.invalid/%1.htm").arg(i);
}
QString title(int i)
{
    return QStringLiteral("Page %1").arg(i);
}

} // namespace

class PageHistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Before each test a new pane is attached to a new browser, so the history starts empty and
    // attaching navigates to the home address, page 0.
    void init();
    void cleanup();

    void theFirstPageBecomesEntryOne();
    void aPageReachedAgainIsNotRecordedTwice();
    void stopsRecordingAtEntry500();
    void stepsBackTwoThroughTheSecondBackItem();
    void aPressWithoutNavigationStillMarksTheNextPage_data();
    void aPressWithoutNavigationStillMarksTheNextPage();
    void aNewPageAfterSteppingBackDropsTheLaterEntries();
    void theBackArrowStaysOffAtTheFirstEntry();
    void aFailedForwardDisablesTheForwardArrow();
    void steppingForwardToTheLastEntryDisablesTheArrow();
    void theMenusShowAtMost21Titles();
    void theForwardMenuListsTheLaterEntries();
    void anItemWithoutTargetDoesNothing();
    void aReleaseOnTheHomeLabelClearsTheStep();
    void resetStartsOverFromThePageShown();

private:
    void completeWeb(int i);
    void completePages(int first, int last);

    std::unique_ptr<kaede::test::FakeServices> m_services;
    LastRunFile::Values m_lastRun;
    std::unique_ptr<BrowserPaneController> m_pane;
    std::unique_ptr<FakeBrowserComponent> m_browser;
};

void PageHistoryTest::init()
{
    m_services = std::make_unique<kaede::test::FakeServices>();
    m_lastRun = {};
    m_lastRun.homeAddress = page(0);
    m_pane = std::make_unique<BrowserPaneController>(
        m_services->services, m_lastRun,
        BrowserPaneController::Paths{"/program/settings/registration.htm", "/program"});
    m_browser = std::make_unique<FakeBrowserComponent>();
    m_pane->attach(m_browser.get());
}

void PageHistoryTest::cleanup()
{
    // The pane goes before the browser it was attached to.
    m_pane.reset();
    m_browser.reset();
}

// Completes page i in the fake browser and waits up to two seconds for the pane's pageCompleted,
// so the history is updated before the test reads it.
void PageHistoryTest::completeWeb(int i)
{
    QSignalSpy done(m_pane.get(), &BrowserPaneController::pageCompleted);
    m_browser->completeWeb(page(i), title(i));
    QVERIFY(done.wait(2000));
}

// Both ends are included: (1, 4) completes four pages.
void PageHistoryTest::completePages(int first, int last)
{
    for (int i = first; i <= last; ++i)
        completeWeb(i);
}

void PageHistoryTest::theFirstPageBecomesEntryOne()
{
    PageHistory &history = m_pane->history();
    // Positions count from 1; 0 means nothing has been recorded.
    QCOMPARE(history.current(), 0);
    QVERIFY(!history.backEnabled());
    QVERIFY(!history.forwardEnabled());
    QCOMPARE(m_browser->navigations, QStringList{page(0)}); // the start goes home

    completeWeb(0);
    QCOMPARE(history.current(), 1);
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.entry(1), (PageHistory::Entry{page(0), title(0)}));
    QVERIFY(!history.backEnabled());
    completeWeb(1);
    QCOMPARE(history.current(), 2);
    // Back turns on only once there is an earlier entry, here entry 1.
    QVERIFY(history.backEnabled());
}

void PageHistoryTest::aPageReachedAgainIsNotRecordedTwice()
{
    completePages(1, 2);
    // Completing the page already shown adds nothing; entry 3 stays empty.
    completeWeb(2);
    QCOMPARE(m_pane->history().current(), 2);
    QCOMPARE(m_pane->history().count(), 2);
    QCOMPARE(m_pane->history().entry(3), PageHistory::Entry{});
}

void PageHistoryTest::stopsRecordingAtEntry500()
{
    PageHistory history;
    // Two pages past the limit: the later ones are dropped rather than pushing out early entries.
    for (int i = 1; i <= PageHistory::kMaxEntries + 2; ++i)
        history.recordCompleted(page(i), title(i));
    QCOMPARE(history.current(), PageHistory::kMaxEntries);
    QCOMPARE(history.count(), PageHistory::kMaxEntries);
    QCOMPARE(history.entry(PageHistory::kMaxEntries).address, page(PageHistory::kMaxEntries));
    QCOMPARE(history.entry(PageHistory::kMaxEntries + 1), PageHistory::Entry{});
    QVERIFY(history.backEnabled());
}

void PageHistoryTest::stepsBackTwoThroughTheSecondBackItem()
{
    completePages(1, 4);
    m_pane->pressArrow(true); // the right press that opens the menu
    // The back menu lists the earlier entries newest first, so item 1 is page 2.
    const QStringList captions = m_pane->fillBackMenu();
    QCOMPARE(captions, (QStringList{title(3), title(2), title(1)}));
    m_browser->navigations.clear();
    m_pane->chooseBack(1);
    QCOMPARE(m_browser->navigations, QStringList{page(2)});
    // The position moves as soon as the step is chosen, before the page completes.
    QCOMPARE(m_pane->history().current(), 2);

    completeWeb(2);
    QCOMPARE(m_pane->history().count(), 4); // a history step records nothing
    QCOMPARE(m_pane->history().current(), 2);
    QVERIFY(m_pane->history().backEnabled());
    QVERIFY(m_pane->history().forwardEnabled());
    // The forward menu lists later entries oldest first.
    QCOMPARE(m_pane->fillForwardMenu(), (QStringList{title(3), title(4)}));
}

void PageHistoryTest::aPressWithoutNavigationStillMarksTheNextPage_data()
{
    QTest::addColumn<bool>("back");
    QTest::newRow("back arrow") << true;
    QTest::newRow("forward arrow") << false;
}

void PageHistoryTest::aPressWithoutNavigationStillMarksTheNextPage()
{
    QFETCH(bool, back);
    completePages(1, 2);
    // The press alone marks the next completion as a history step.
    m_pane->pressArrow(back); // pressed, then released outside: nothing navigates
    completeWeb(3);           // a link followed afterwards
    // Page 3 was taken as that step, so nothing is added; a back press leaves the forward arrow
    // on, a forward press does not.
    QCOMPARE(m_pane->history().count(), 2);
    QCOMPARE(m_pane->history().forwardEnabled(), back);
    completeWeb(4);
    QCOMPARE(m_pane->history().count(), 3);
    // The mark lasts one completion: page 4 is written at entry 3.
    QCOMPARE(m_pane->history().entry(3).address, page(4));
}

void PageHistoryTest::aNewPageAfterSteppingBackDropsTheLaterEntries()
{
    completePages(1, 4);
    // Each round is one back step, completing the page the browser went back to: 3, then 2.
    for (int step = 0; step < 2; ++step) {
        m_pane->pressArrow(true);
        m_pane->releaseBack();
        completeWeb(3 - step);
    }
    QCOMPARE(m_browser->calls.count("goBack"), 2);
    QCOMPARE(m_pane->history().current(), 2);
    QVERIFY(m_pane->history().forwardEnabled());

    // A new page after stepping back goes in at 3 and drops what came after.
    completeWeb(9);
    PageHistory &history = m_pane->history();
    QCOMPARE(history.current(), 3);
    QCOMPARE(history.count(), 3);
    QCOMPARE(history.entry(3).address, page(9));
    QCOMPARE(history.entry(4), PageHistory::Entry{});
    QVERIFY(!history.forwardEnabled());
    QCOMPARE(m_pane->fillForwardMenu(), QStringList());
}

void PageHistoryTest::theBackArrowStaysOffAtTheFirstEntry()
{
    completePages(1, 2);
    m_pane->pressArrow(true);
    m_pane->releaseBack();
    QCOMPARE(m_pane->history().current(), 1);
    // At entry 1 the back arrow is turned off as soon as the step is made.
    QVERIFY(!m_pane->history().backEnabled());
    completeWeb(1);
    QVERIFY(!m_pane->history().backEnabled());
    QVERIFY(m_pane->history().forwardEnabled());
    m_browser->calls.clear();
    // At the first entry a release calls no goBack and leaves the position at 1.
    m_pane->releaseBack(); // as if the disabled arrow had been released
    QVERIFY(!m_browser->calls.contains("goBack"));
    QCOMPARE(m_pane->history().current(), 1);
}

void PageHistoryTest::aFailedForwardDisablesTheForwardArrow()
{
    // The steps below leave the position at 1 with entries 2 and 3 ahead.
    completePages(1, 3);
    m_pane->pressArrow(true);
    m_pane->releaseBack();
    completeWeb(2);
    m_pane->pressArrow(true);
    m_pane->releaseBack();
    completeWeb(1);
    QVERIFY(m_pane->history().forwardEnabled());

    // The fake browser now answers goForward with failure.
    m_browser->forwardAnswer = false;
    m_pane->pressArrow(false);
    m_pane->releaseForward();
    QVERIFY(m_browser->calls.contains("goForward"));
    QVERIFY(!m_pane->history().forwardEnabled());
    // The call is still made and the position still moves to 2, but the forward arrow is turned
    // off.
    QCOMPARE(m_pane->history().current(), 2);
}

void PageHistoryTest::steppingForwardToTheLastEntryDisablesTheArrow()
{
    completePages(1, 3);
    m_pane->pressArrow(true);
    m_pane->releaseBack();
    completeWeb(2);
    QVERIFY(m_pane->history().forwardEnabled());
    m_pane->pressArrow(false);
    m_pane->releaseForward();
    QCOMPARE(m_pane->history().current(), 3);
    // Reaching the last entry turns forward off before the page completes.
    QVERIFY(!m_pane->history().forwardEnabled());
    completeWeb(3);
    // That completion counts as the step, so nothing is added.
    QCOMPARE(m_pane->history().count(), 3);
    QVERIFY(!m_pane->history().forwardEnabled());
}

void PageHistoryTest::theMenusShowAtMost21Titles()
{
    PageHistory history;
    for (int i = 1; i <= 30; ++i)
        history.recordCompleted(page(i), title(i));
    const QStringList back = history.fillBackMenu();
    // From entry 30 the menu runs 29 down to 9, so kMenuItems is 21 titles.
    QCOMPARE(back.size(), PageHistory::kMenuItems);
    QCOMPARE(back.first(), title(29));
    QCOMPARE(back.last(), title(9));
    QCOMPARE(history.menuTarget(20), page(9));
    // Index 20 is the last item, page 9; index 21 is past the menu and has no target.
    QCOMPARE(history.menuTarget(21), QString());
}

void PageHistoryTest::theForwardMenuListsTheLaterEntries()
{
    completePages(1, 5);
    QCOMPARE(m_pane->fillForwardMenu(), QStringList()); // nothing later
    m_pane->pressArrow(true);
    m_pane->fillBackMenu();
    // From entry 5 the back items are pages 4, 3, 2, 1, so item 3 is page 1.
    m_pane->chooseBack(3); // to page 1
    completeWeb(1);
    QCOMPARE(m_pane->history().current(), 1);
    QCOMPARE(m_pane->fillForwardMenu(), (QStringList{title(2), title(3), title(4), title(5)}));
    m_browser->navigations.clear();
    m_pane->pressArrow(false);
    // Item 0 is page 2, so item 2 is page 4.
    m_pane->chooseForward(2); // to page 4
    QCOMPARE(m_browser->navigations, QStringList{page(4)});
    QCOMPARE(m_pane->history().current(), 4);
    QVERIFY(m_pane->history().forwardEnabled());
    QCOMPARE(m_pane->fillForwardMenu(), QStringList{title(5)});
    m_pane->chooseForward(0); // to page 5, the last
    QCOMPARE(m_pane->history().current(), 5);
    QVERIFY(!m_pane->history().forwardEnabled());
}

void PageHistoryTest::anItemWithoutTargetDoesNothing()
{
    completePages(1, 2);
    QCOMPARE(m_pane->fillForwardMenu(), QStringList());
    m_browser->navigations.clear();
    // With nothing later, choosing item 0 navigates nowhere and sets no step.
    m_pane->chooseForward(0); // item 0 stays in the menu even when it has nowhere to go
    QVERIFY(m_browser->navigations.isEmpty());
    QCOMPARE(m_pane->history().current(), 2);
    QVERIFY(!m_pane->history().historyStep());
}

void PageHistoryTest::aReleaseOnTheHomeLabelClearsTheStep()
{
    completePages(1, 2);
    m_pane->pressArrow(false);
    // Releasing on the home label drops the mark, so page 3 is recorded as entry 3.
    m_pane->releaseHomeLabel();
    completeWeb(3);
    QCOMPARE(m_pane->history().count(), 3);
}

void PageHistoryTest::resetStartsOverFromThePageShown()
{
    completePages(1, 4);
    m_pane->pressArrow(true);
    m_pane->releaseBack();
    completeWeb(3);
    m_pane->resetHistory();
    PageHistory &history = m_pane->history();
    // The page shown, page 3, becomes entry 1 and the later entries are emptied.
    QCOMPARE(history.current(), 1);
    QCOMPARE(history.entry(1), (PageHistory::Entry{page(3), title(3)}));
    QCOMPARE(history.entry(2), PageHistory::Entry{});
    QCOMPARE(history.count(), 4); // the count is left as it was
    // With one entry left there is nothing earlier to list.
    QCOMPARE(m_pane->fillBackMenu(), QStringList());
}

QTEST_GUILESS_MAIN(PageHistoryTest)
#include "tst_pagehistory.moc"
