// The rules of the browser pane without a window: the steps after a completed page, the folder
// and add menus, the home address, pictures fitted to the pane, and pages that cannot be read.
#include "browser/BrowserPaneAddresses.h"
#include "browser/BrowserPaneController.h"
#include "browser/FakeBrowserComponent.h"
#include "browser/InternetShortcut.h"
#include "browser/PaneTexts.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
using kaede::test::FakeBrowserComponent;

namespace {

// Program folder passed as the second member of Paths; the manual's address is built from it and
// the readme file name.
const QString kProgram = QStringLiteral("/program");
const QString kRegistrationPage = QStringLiteral("/program/settings/registration-list.htm");

// goToNextLink reports the patrolling flag. While it is true, goHome only stops the browser, and
// once it is false goHome navigates home. started counts patrolPageShown calls, and tipText is
// what homeLabelMoveTip shows while it is not empty.
struct TestPatrol final : PatrolRoute {
    bool goToNextLink() override { return patrolling; }
    QString tip() const override { return tipText; }
    void patrolPageShown() override { ++started; }
    void stop() override { patrolling = false; }
    bool patrolling = false;
    QString tipText;
    int started = 0;
};

// Records the count the pane asks for in asked, which is mutable because bookmarkShortcuts is
// const, and returns at most that many shortcuts from the front of the list.
struct TestBookmarks final : BookmarkSource {
    QList<BrowserPaneBookmarks::Shortcut> bookmarkShortcuts(int count) const override
    {
        asked = count;
        return shortcuts.mid(0, count);
    }
    QList<BrowserPaneBookmarks::Shortcut> shortcuts;
    mutable int asked = 0;
};

} // namespace

class BrowserPaneControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void setsTheBodyStyleOfEveryPage_data();
    void setsTheBodyStyleOfEveryPage();
    void fitsAPictureToTheVisibleArea_data();
    void fitsAPictureToTheVisibleArea();
    void titlesPicturesAndShortcutsByTheirFileName_data();
    void titlesPicturesAndShortcutsByTheirFileName();
    void runsTheRegistrationStepOnTheRegistrationPage();
    void marksTheManualOnce();
    void takesAFolderViewAsTheFolderShown();
    void goesOnWhenTheTitleCannotBeRead();
    void offersOneLevelUp_data();
    void offersOneLevelUp();
    void copiesTheUrl_data();
    void copiesTheUrl();
    void goesHomeOrToTheNextPatrolLink();
    void bringsThePaneToTheFrontForItsMenuCommands();
    void navigatesToTheClipboardText();
    void waitsForTheBrowserBeforeNavigating();
    void takesADroppedPathAsHome_data();
    void takesADroppedPathAsHome();
    void setsTheCurrentPageAsHome_data();
    void setsTheCurrentPageAsHome();
    void restoresTheDefaultHome();
    void showsTheFolderOfASong_data();
    void showsTheFolderOfASong();
    void offersUpToEightBookmarks();
    void offersPatrolOnlyForPagesWhenWired();
    void makesAShortcutOfTheCurrentPage();
    void tellsThePatrolInTheHomeTip();

private:
    // Completes a page in the fake browser and fails the test unless the pane reports
    // pageCompleted within two seconds.
    void complete(const FakeBrowserComponent::Page &page);
    // Builds a page with only an address and a title, as an ordinary web page, and completes it
    // through complete.
    void completeWeb(const QString &url, const QString &title);

    std::unique_ptr<kaede::test::FakeServices> m_services;
    LastRunFile::Values m_lastRun;
    // The tests change m_lastRun after the pane is built and check it after pane calls, so they
    // rely on the pane reading and writing these values itself.
    std::unique_ptr<BrowserPaneController> m_pane;
    std::unique_ptr<FakeBrowserComponent> m_browser;
};

// Gives every test fresh fakes and last-run values, with a home address and scroll bars shown
// ("0").
void BrowserPaneControllerTest::init()
{
    m_services = std::make_unique<kaede::test::FakeServices>();
    m_lastRun = {};
    m_lastRun.homeAddress = QStringLiteral("/home/user/start.htm");
    m_lastRun.hideScrollBars = QStringLiteral("0");
    m_pane = std::make_unique<BrowserPaneController>(
        m_services->services, m_lastRun, BrowserPaneController::Paths{kRegistrationPage, kProgram});
    m_browser = std::make_unique<FakeBrowserComponent>();
    m_pane->attach(m_browser.get());
    // Attaching already sends the pane home (see waitsForTheBrowserBeforeNavigating), so the
    // records are cleared to leave each test only its own navigations and calls.
    m_browser->navigations.clear();
    m_browser->calls.clear();
}

void BrowserPaneControllerTest::cleanup()
{
    // The pane goes first, so it never outlives the browser it was attached to.
    m_pane.reset();
    m_browser.reset();
}

void BrowserPaneControllerTest::complete(const FakeBrowserComponent::Page &page)
{
    // The spy exists before the page completes, so a pageCompleted emitted at once is not missed.
    QSignalSpy done(m_pane.get(), &BrowserPaneController::pageCompleted);
    m_browser->complete(page);
    QVERIFY(done.wait(2000));
}

void BrowserPaneControllerTest::completeWeb(const QString &url, const QString &title)
{
    FakeBrowserComponent::Page page;
    page.url = url;
    page.title = title;
    complete(page);
}

void BrowserPaneControllerTest::setsTheBodyStyleOfEveryPage_data()
{
    // hideScrollBars is the last-run text value, and overflow is the style expected on the page
    // body for it.
    QTest::addColumn<QString>("hideScrollBars");
    QTest::addColumn<QString>("overflow");
    QTest::newRow("scroll bars shown") << "0" << browserTexts::pane::overflowNormal();
    QTest::newRow("scroll bars hidden") << "1" << browserTexts::pane::overflowHidden();
    // A value that is neither "0" nor "1" falls back to scroll bars shown.
    QTest::newRow("unreadable value") << "x" << browserTexts::pane::overflowNormal();
}

void BrowserPaneControllerTest::setsTheBodyStyleOfEveryPage()
{
    QFETCH(QString, hideScrollBars);
    QFETCH(QString, overflow);
    m_lastRun.hideScrollBars = hideScrollBars;
    completeWeb("https://example.invalid/", "Example");
    const QString expected = "body " + overflow + " " + browserTexts::pane::noBorder() + " " +
                             browserTexts::pane::noMargin();
    // A completed web page gets exactly one call: the body style with overflow, no border and no
    // margin, joined by spaces.
    QCOMPARE(m_browser->calls, QStringList{expected});
}

void BrowserPaneControllerTest::fitsAPictureToTheVisibleArea_data()
{
    // Each row gives a picture size, the browser's client size and the zoom expected from fitting
    // one into the other.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("zoom");
    // 400×100 is wide: 800/400 gives 2.0, and the height becomes 200, which fits in 600.
    QTest::newRow("wide, fitted to the width") << QSize(400, 100) << QSize(800, 600) << 2.0;
    // Fitting 400×300 to the width gives 2.0, so the height would be 600 in a 300 client; the
    // height decides instead, and 300/300 gives 1.0.
    QTest::newRow("wide, too tall at that width") << QSize(400, 300) << QSize(800, 300) << 1.0;
    // Fitting 200×200 to the width gives 500/200 = 2.5, so the height would be 500 in a 400
    // client; the height decides, and 400/200 gives 2.0.
    QTest::newRow("square counts as wide") << QSize(200, 200) << QSize(500, 400) << 2.0;
    // 100×300 is tall: 600/300 gives 2.0, and the width becomes 200, which fits in 800.
    QTest::newRow("tall, fitted to the height") << QSize(100, 300) << QSize(800, 600) << 2.0;
    // Fitting 300×400 to the height gives 800/400 = 2.0, so the width would be 600 in a 150
    // client; the width decides, and 150/300 gives 0.5.
    QTest::newRow("tall, too wide at that height") << QSize(300, 400) << QSize(150, 800) << 0.5;
}

void BrowserPaneControllerTest::fitsAPictureToTheVisibleArea()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, client);
    QFETCH(double, zoom);
    // The zoom comes from imageSize and clientSize set on the fake, not from the size written in
    // the title.
    m_browser->imageSize = picture;
    m_browser->clientSize = client;
    completeWeb("file:///home/user/photo.jpg", "photo.jpg (400×100)");
    QVERIFY(m_browser->calls.contains("background " + browserTexts::pane::pictureBackground()));
    // The zoom is waited for with QTRY because it may arrive after pageCompleted.
    QTRY_COMPARE(m_browser->zooms.size(), 1);
    QCOMPARE(m_browser->zooms.first(), zoom);
    QVERIFY(m_pane->showsPicture());

    // The same fit on demand, as when the pane's tab is chosen again.
    m_browser->zooms.clear();
    m_pane->fitPicture();
    QTRY_COMPARE(m_browser->zooms, QList<double>{zoom});
}

void BrowserPaneControllerTest::titlesPicturesAndShortcutsByTheirFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<QString>("title");
    // Ordinary pages keep the document title; pictures and shortcut files are titled by the last
    // segment of their address.
    QTest::newRow("page") << "https://a.invalid/x.htm" << false << "Document title";
    QTest::newRow("picture") << "https://a.invalid/p/cat.PNG" << true << "cat.PNG";
    QTest::newRow("shortcut") << "file:///home/u/link.url" << false << "link.url";
    // The tests are on the text as written: ".Jpg" is no picture.
    QTest::newRow("other case") << "https://a.invalid/cat.Jpg" << false << "Document title";
}

void BrowserPaneControllerTest::titlesPicturesAndShortcutsByTheirFileName()
{
    QFETCH(QString, url);
    QFETCH(bool, fitted);
    QFETCH(QString, title);
    // Gives rows that are pictures a size to fit.
    m_browser->imageSize = QSize(10, 10);
    completeWeb(url, "Document title");
    QCOMPARE(m_pane->currentTitle(), title);
    // Entry 1 is the page just completed, the only completion since init.
    QCOMPARE(m_pane->history().entry(1).title, title);
    QCOMPARE(m_browser->calls.contains("background " + browserTexts::pane::pictureBackground()),
             fitted);
}

void BrowserPaneControllerTest::runsTheRegistrationStepOnTheRegistrationPage()
{
    QSignalSpy steps(m_pane.get(), &BrowserPaneController::registrationPageLoaded);
    completeWeb("https://a.invalid/", "Other");
    QCOMPARE(steps.size(), 0);
    completeWeb("file://" + kRegistrationPage, "list");
    QCOMPARE(steps.size(), 1);
    // The signal hands over the attached browser component, so whatever answers it can work on
    // that page.
    QCOMPARE(steps[0][0].value<BrowserComponent *>(),
             static_cast<BrowserComponent *>(m_browser.get()));
}

void BrowserPaneControllerTest::marksTheManualOnce()
{
    QSignalSpy readme(m_pane.get(), &BrowserPaneController::readmeShown);
    const QString manual = "file://" + kProgram + "/" + browserTexts::pane::readmeFile();
    completeWeb(manual, "manual");
    // The same manual with a fragment counts as the manual again.
    completeWeb(manual + "#section", "manual");
    QCOMPARE(readme.size(), 2);
    // The flag in readmeShown is true only when the manual is entered, not when it is shown again
    // without leaving it.
    QCOMPARE(readme[0][0].toBool(), true); // laid out the first time only
    QCOMPARE(readme[1][0].toBool(), false);
    QVERIFY(m_pane->readmeMark());
    completeWeb("https://a.invalid/", "Other");
    QVERIFY(!m_pane->readmeMark());
    completeWeb(manual, "manual");
    // After another page has been shown, the manual is entered afresh and the flag is true again.
    QCOMPARE(readme.last()[0].toBool(), true);
}

void BrowserPaneControllerTest::takesAFolderViewAsTheFolderShown()
{
    QSignalSpy ruleFolder(m_pane.get(), &BrowserPaneController::folderLoaded);
    QSignalSpy done(m_pane.get(), &BrowserPaneController::pageCompleted);
    // completeFolder takes the folder shown and the focused item in it.
    m_browser->completeFolder("/music/jazz", "/music/jazz/a.mp3");
    QVERIFY(done.wait(2000));
    QCOMPARE(ruleFolder.size(), 1);
    // The folder is the second argument of folderLoaded.
    QCOMPARE(ruleFolder[0][1].toString(), QString("/music/jazz"));
    QVERIFY(m_pane->folderViewMark());
    QCOMPARE(m_pane->currentLocation(), QString("/music/jazz"));
    // A folder's history title is the last segment of its path.
    QCOMPARE(m_pane->history().entry(1), (PageHistory::Entry{"/music/jazz", "jazz"}));
    // A folder without items is the folder itself.
    m_browser->completeFolder("/music/empty", QString());
    QVERIFY(done.wait(2000));
    QCOMPARE(m_pane->currentLocation(), QString("/music/empty"));
    completeWeb("https://a.invalid/", "Other");
    QVERIFY(!m_pane->folderViewMark());
}

void BrowserPaneControllerTest::goesOnWhenTheTitleCannotBeRead()
{
    FakeBrowserComponent::Page page;
    page.url = "https://a.invalid/broken/page.htm";
    page.title = "Engine title";
    // An unreadable page stands in for one whose title and document cannot be read.
    page.readable = false;
    complete(page);
    QCOMPARE(m_pane->currentLocation(), page.url);
    // Instead of the engine's title, the pane falls back to the file name at the end of the
    // address.
    QCOMPARE(m_pane->currentTitle(), QString("page.htm"));
    QVERIFY(m_browser->calls.contains("body " + browserTexts::pane::overflowNormal() + " " +
                                      browserTexts::pane::noBorder() + " " +
                                      browserTexts::pane::noMargin()));
    // The failure is quiet: the body style is still set and no message is shown.
    QVERIFY(m_services->prompter.messages.isEmpty());
    completeWeb("https://a.invalid/next.htm", "Next");
    // The broken page still took a history entry, so the next page makes two.
    QCOMPARE(m_pane->history().count(), 2);
    QCOMPARE(m_pane->currentTitle(), QString("Next"));
}

void BrowserPaneControllerTest::offersOneLevelUp_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // target is the folder one level above the folder shown; when it is empty, goOneLevelUp beeps
    // and does not navigate.
    QTest::addColumn<QString>("target"); // empty: beeps
    // Folder shown "/music" has parent "/".
    QTest::newRow("song in a folder of the root") << "/music/a.mp3" << true << true << "/";
    QTest::newRow("deeper") << "/music/jazz/b.mp3" << true << true << "/music";
    // folderOf("/music/jazz") is "/music", so the step up is still "/".
    QTest::newRow("sub-folder focused") << "/music/jazz" << true << true << "/";
    // The folder shown is the root, which has no parent: the item is offered but disabled.
    QTest::newRow("item of the root") << "/a.mp3" << true << false << "";
    // With no focused item the command is hidden altogether.
    QTest::newRow("no focused item") << "" << false << false << "";
}

void BrowserPaneControllerTest::offersOneLevelUp()
{
    QFETCH(QString, focused);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, target);
    QSignalSpy done(m_pane.get(), &BrowserPaneController::pageCompleted);
    // The folder shown is derived from the focused item, as the real browser would report it.
    m_browser->completeFolder(BrowserPaneAddresses::folderOf(focused), focused);
    QVERIFY(done.wait(2000));
    const BrowserPaneController::FolderMenuState menu = m_pane->prepareFolderMenu();
    QCOMPARE(menu.oneLevelUpVisible, visible);
    QCOMPARE(menu.oneLevelUpEnabled, enabled);
    // Called even when the command is disabled, to check that the pane beeps instead of
    // navigating.
    m_pane->goOneLevelUp();
    QCOMPARE(m_browser->navigations, target.isEmpty() ? QStringList() : QStringList{target});
    QCOMPARE(m_services->beeper.count, target.isEmpty() ? 1 : 0);
}

void BrowserPaneControllerTest::copiesTheUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("copied");
    QTest::newRow("local page") << "file:///C:/x.htm"
                                << "/C:/x.htm";
    QTest::newRow("web page") << "https://a.invalid/file://x"
                              << "https://a.invalid/file://x";
    QTest::newRow("other case kept") << "FILE:///x.htm"
                                     << "FILE:///x.htm";
}

void BrowserPaneControllerTest::copiesTheUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, copied);
    // Seeded with other text to show that the copy replaced it.
    m_services->clipboard.content = "old";
    completeWeb(url, "t");
    m_pane->copyUrl();
    QCOMPARE(m_services->clipboard.content, copied);
}

void BrowserPaneControllerTest::goesHomeOrToTheNextPatrolLink()
{
    m_pane->goHome();
    // Going home stops the current load first, then navigates to the home address.
    QCOMPARE(m_browser->calls, (QStringList{"stop", "navigate " + m_lastRun.homeAddress}));
    TestPatrol patrol;
    patrol.patrolling = true;
    m_pane->setPatrolRoute(&patrol);
    // An alias to the route's flag, so the patrol can be ended while the pane still holds the
    // route.
    bool &patrolling = patrol.patrolling;
    m_browser->calls.clear();
    m_pane->goHome();
    // While the route says it moved on to its next link, the pane does not go home.
    QCOMPARE(m_browser->calls, QStringList{"stop"});
    patrolling = false;
    m_pane->goHome();
    QCOMPARE(m_browser->navigations.last(), m_lastRun.homeAddress);
}

void BrowserPaneControllerTest::bringsThePaneToTheFrontForItsMenuCommands()
{
    QSignalSpy front(m_pane.get(), &BrowserPaneController::paneShowRequested);
    m_pane->showHome();
    m_pane->refresh();
    m_pane->stop();
    // Each of the three commands asks once for the pane to be brought to the front.
    QCOMPARE(front.size(), 3);
    QCOMPARE(m_browser->calls,
             (QStringList{"navigate " + m_lastRun.homeAddress, "refresh", "stop"}));
}

void BrowserPaneControllerTest::navigatesToTheClipboardText()
{
    m_services->clipboard.content = "https://clip.invalid/";
    m_pane->navigateToClipboard();
    QCOMPARE(m_browser->navigations, QStringList{"https://clip.invalid/"});
}

void BrowserPaneControllerTest::waitsForTheBrowserBeforeNavigating()
{
    // A pane with no browser attached yet; the commands below must wait until attach.
    BrowserPaneController pane(m_services->services, m_lastRun, {kRegistrationPage, kProgram});
    pane.navigate("/music/a");
    pane.showFolderOfFile("/music/b/song.mp3");
    FakeBrowserComponent browser;
    pane.attach(&browser);
    // The browser is put into its silent mode when it is attached.
    QVERIFY(browser.silent);
    // Only the latest address is loaded; the start-up trip home is not needed any more.
    QCOMPARE(browser.navigations, QStringList{"/music/b"});

    BrowserPaneController fresh(m_services->services, m_lastRun, {kRegistrationPage, kProgram});
    FakeBrowserComponent other;
    fresh.attach(&other);
    // With nothing queued, attaching loads the home address.
    QCOMPARE(other.navigations, QStringList{m_lastRun.homeAddress});
}

void BrowserPaneControllerTest::takesADroppedPathAsHome_data()
{
    QTest::addColumn<bool>("dropFolder");
    QTest::newRow("folder") << true;
    QTest::newRow("file") << false;
}

void BrowserPaneControllerTest::takesADroppedPathAsHome()
{
    QFETCH(bool, dropFolder);
    QTemporaryDir dir;
    const QString folder = dir.filePath("songs");
    QVERIFY(QDir().mkpath(folder));
    // The file must exist so that the drop of a file has something real to point to.
    kaede::test::writeBytes(folder + "/a.mp3", "x");
    QSignalSpy changed(m_pane.get(), &BrowserPaneController::homeAddressChanged);
    // Only the first dropped path counts; for a file, its folder becomes home.
    m_pane->dropOnAddressBox({dropFolder ? folder : folder + "/a.mp3", dir.path()});
    QCOMPARE(m_lastRun.homeAddress, folder);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_browser->navigations, QStringList{folder});
    // An empty drop leaves the home address as it was.
    m_pane->dropOnAddressBox({});
    QCOMPARE(m_lastRun.homeAddress, folder);
}

void BrowserPaneControllerTest::setsTheCurrentPageAsHome_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("home");
    QTest::newRow("local page") << false << "file:///home/u/page.htm"
                                << "/home/u/page.htm";
    QTest::newRow("web page") << false << "https://a.invalid/"
                              << "https://a.invalid/";
    // A folder becomes home by its path as it is.
    QTest::newRow("folder") << true << "/music/jazz"
                            << "/music/jazz";
}

void BrowserPaneControllerTest::setsTheCurrentPageAsHome()
{
    QFETCH(bool, folder);
    QFETCH(QString, url);
    QFETCH(QString, home);
    QSignalSpy done(m_pane.get(), &BrowserPaneController::pageCompleted);
    if (folder)
        m_browser->completeFolder(url, url + "/a.mp3");
    else
        m_browser->completeWeb(url, "t");
    QVERIFY(done.wait(2000));
    QSignalSpy changed(m_pane.get(), &BrowserPaneController::homeAddressChanged);
    m_pane->setCurrentPageAsHome();
    // homeAddressChanged is waited for, so the change may come through the event loop.
    QVERIFY(changed.wait(2000));
    QCOMPARE(m_lastRun.homeAddress, home);
    QCOMPARE(changed[0][0].toString(), home);
}

void BrowserPaneControllerTest::restoresTheDefaultHome()
{
    m_pane->restoreDefaultHome();
    // The default home is the registration page, and the pane goes there at once.
    QCOMPARE(m_lastRun.homeAddress, kRegistrationPage);
    QCOMPARE(m_browser->navigations, QStringList{kRegistrationPage});
}

void BrowserPaneControllerTest::showsTheFolderOfASong_data()
{
    QTest::addColumn<QString>("song");
    QTest::addColumn<QString>("folder");
    QTest::newRow("in a folder") << "/music/jazz/a.mp3"
                                 << "/music/jazz";
    // A song in the root shows "/", not an empty folder.
    QTest::newRow("in the root") << "/a.mp3"
                                 << "/";
}

void BrowserPaneControllerTest::showsTheFolderOfASong()
{
    QFETCH(QString, song);
    QFETCH(QString, folder);
    m_pane->showFolderOfFile(song);
    QCOMPARE(m_browser->navigations, QStringList{folder});
}

void BrowserPaneControllerTest::offersUpToEightBookmarks()
{
    // Without a bookmark source the menu has no bookmarks.
    QCOMPARE(m_pane->prepareFolderMenu().bookmarks.size(), 0);
    TestBookmarks source;
    for (int i = 0; i < 9; ++i)
        source.shortcuts.append(
            {QString("https://b%1.invalid/").arg(i), QString("Mark %1").arg(i)});
    m_pane->setBookmarkSource(&source);
    const auto bookmarks = m_pane->prepareFolderMenu().bookmarks;
    // Out of nine shortcuts the pane asks for eight and shows all it gets; index 7 is the eighth.
    QCOMPARE(source.asked, 8);
    QCOMPARE(bookmarks.size(), 8);
    QCOMPARE(bookmarks[7], (BrowserPaneBookmarks::Shortcut{"https://b7.invalid/", "Mark 7"}));
    // openBookmark takes a zero-based index into the list, so 2 opens the third shortcut, b2.
    m_pane->openBookmark(2);
    QCOMPARE(m_browser->navigations, QStringList{"https://b2.invalid/"});

    source.shortcuts = {{"https://x.invalid/", "X"}};
    // The menu is built anew each time from what the source returns.
    QCOMPARE(m_pane->prepareFolderMenu().bookmarks, source.shortcuts);
    // Index 1 is past the single bookmark, so nothing is opened and the count of navigations stays
    // at one.
    m_pane->openBookmark(1); // no such item
    QCOMPARE(m_browser->navigations.size(), 1);
}

void BrowserPaneControllerTest::offersPatrolOnlyForPagesWhenWired()
{
    completeWeb("https://a.invalid/", "A");
    // Patrol is not offered without a route.
    QVERIFY(!m_pane->prepareFolderMenu().patrolVisible);
    TestPatrol patrol;
    m_pane->setPatrolRoute(&patrol);
    QVERIFY(m_pane->prepareFolderMenu().patrolVisible);
    m_pane->patrolThisPage();
    QCOMPARE(patrol.started, 1);
    QSignalSpy done(m_pane.get(), &BrowserPaneController::pageCompleted);
    m_browser->completeFolder("/music", "/music/a.mp3");
    QVERIFY(done.wait(2000));
    // A folder view hides patrol even when a route is set.
    QVERIFY(!m_pane->prepareFolderMenu().patrolVisible);
}

void BrowserPaneControllerTest::makesAShortcutOfTheCurrentPage()
{
    QTemporaryDir desktop;
    m_services->desktop.folder = desktop.path();
    completeWeb("https://news.invalid/today", "Top: News/Sports?");
    m_pane->createShortcutOfCurrentPage();
    // The shortcut's name comes from the page title, cleaned by InternetShortcut::fileNameFor.
    const QString file = desktop.filePath(InternetShortcut::fileNameFor("Top: News/Sports?"));
    // The file may be written after the call returns, hence the QTRY.
    QTRY_VERIFY(QFile::exists(file));
    QCOMPARE(kaede::test::readBytes(file),
             InternetShortcut::fileText("https://news.invalid/today"));

    // A folder has no document: nothing is written.
    QSignalSpy done(m_pane.get(), &BrowserPaneController::pageCompleted);
    m_browser->completeFolder("/music", "/music/a.mp3");
    QVERIFY(done.wait(2000));
    m_pane->createShortcutOfCurrentPage();
    // Gives a late write time to show up before the files are counted; only the first shortcut may
    // be there.
    QTest::qWait(20);
    QCOMPARE(QDir(desktop.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void BrowserPaneControllerTest::tellsThePatrolInTheHomeTip()
{
    // Without a route the default tip is shown.
    QCOMPARE(m_pane->homeLabelMoveTip(), browserTexts::pane::homeLabelMoveTip());
    TestPatrol route;
    route.tipText = "patrolling 3/10";
    m_pane->setPatrolRoute(&route);
    QCOMPARE(m_pane->homeLabelMoveTip(), route.tipText);
    route.tipText.clear();
    // A route with an empty tip falls back to the default tip.
    QCOMPARE(m_pane->homeLabelMoveTip(), browserTexts::pane::homeLabelMoveTip());
}

// The pane logic needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(BrowserPaneControllerTest)
#include "tst_browserpanecontroller.moc"
