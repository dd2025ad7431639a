// The browser pane as the user meets it, on the real engine: the engine made at the first show,
// three local pages walked back and forward with the arrows and their menus, the labels' signals
// and drops, the home address box.
#include "browser/BrowserComponent.h"
#include "browser/PaneTexts.h"
#include "browser/RegistrationTexts.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserPaneMenus.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kaede;

namespace {

// Milliseconds each wait allows the real engine to finish a page load; a slower load makes
// waitForPage return false and the check fail.
constexpr int kLoadTimeout = 20000;

// Builds the plain path of a test page: KAEDE_TEST_DATA is a string literal joined to "/browser/"
// at compile time, so "page2.html" gives the data folder's browser/page2.html.
QString dataPage(const QString &name)
{
    return QStringLiteral(KAEDE_TEST_DATA "/browser/") + name;
}

// pageCompleted reports loaded pages as file URLs, so a page path is put in that form before
// comparing; folder views are compared by plain path instead.
QString fileUrl(const QString &name)
{
    return QUrl::fromLocalFile(dataPage(name)).toString();
}

// Hidden actions are skipped, so a menu comparison sees only the items the user would see, in menu
// order.
QStringList visibleCaptions(const QList<QAction *> &items)
{
    QStringList captions;
    for (QAction *item : items) {
        if (item->isVisible())
            captions << item->text();
    }
    return captions;
}

// Acts out a drag of local files onto the widget: an enter event and then a drop, both at its
// centre and with the same mime data. sendEvent delivers synchronously, so any signal the drop
// raises has been emitted when this returns, and the stack mime data only has to outlast these two
// calls.
void dropFiles(QWidget *target, const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    // QDragEnterEvent takes an integer point and QDropEvent a floating one, hence one centre used
    // in both forms.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace

// Each slot runs on a fresh pane built by init and destroyed by cleanup, while the temporary
// folder lasts as long as the test object.
class BrowserPaneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void makesTheEngineAtTheFirstShowOnly();
    void walksThreePagesWithTheArrowsAndTheirMenus();
    void reportsTheSideLabels();
    void passesDropsInTheirOrder();
    void keepsTheHomeAddressInTheBox();
    void asksForTheColourMenuWhileColourSettingIsOn();
    void staysUsableAfterAnAddressThatDoesNotExist();
    void showsTheFolderOfASongWithOneLevelUpOffered();

private:
    // Waits for the next pageCompleted and, when a location is given, checks that the latest one
    // reported it; an empty location accepts whatever finished.
    bool waitForPage(const QString &location = {});
    // A press and a release with no movement between, which is what a label button needs to act as
    // clicked.
    void click(ButtonLabel *label, Qt::MouseButton button = Qt::LeftButton);

    QTemporaryDir m_dir;
    std::unique_ptr<kaede::test::FakeServices> m_services;
    std::unique_ptr<SettingsFolder> m_settings;
    // The pane works on this by reference: typing in the address box changes homeAddress here and
    // refreshHomeAddress reads it back, so it must outlive the pane.
    LastRunFile::Values m_lastRun;
    std::unique_ptr<BrowserPane> m_pane;
};

// Before each slot: new services, a settings folder inside the temporary directory, a last run
// whose home is page1, and a pane sized but not shown, so no engine exists yet.
void BrowserPaneTest::init()
{
    m_services = std::make_unique<kaede::test::FakeServices>();
    m_settings = std::make_unique<SettingsFolder>(m_dir.filePath("settings"), m_dir.path());
    m_lastRun = {};
    m_lastRun.homeAddress = dataPage("page1.html");
    m_pane = std::make_unique<BrowserPane>(m_services->services, *m_settings, m_lastRun);
    m_pane->resize(600, 400);
}

// The pane goes first, before the next init replaces the services and settings it was built on.
void BrowserPaneTest::cleanup()
{
    m_pane.reset();
}

bool BrowserPaneTest::waitForPage(const QString &location)
{
    // The spy is made inside the call, so only completions after it count; a page that finished
    // earlier would make the wait time out.
    QSignalSpy done(&m_pane->controller(), &BrowserPaneController::pageCompleted);
    if (!done.wait(kLoadTimeout))
        return false;
    // The first argument of the latest emission is the reported location.
    return location.isEmpty() || done.last().first().toString() == location;
}

void BrowserPaneTest::click(ButtonLabel *label, Qt::MouseButton button)
{
    QTest::mousePress(label, button);
    QTest::mouseRelease(label, button);
}

void BrowserPaneTest::makesTheEngineAtTheFirstShowOnly()
{
    // Before the first show the pane has no engine.
    QVERIFY(!m_pane->browser());
    m_pane->controller().navigate(dataPage("page2.html")); // asked for before the first show
    QVERIFY(!m_pane->browser());
    QSignalSpy created(m_pane.get(), &BrowserPane::browserCreated);
    // Showing creates the engine once and synchronously, so the spy already holds one emission
    // when show returns.
    m_pane->show();
    QCOMPARE(created.size(), 1);
    QVERIFY(m_pane->browser());
    // The engine's widget is a child of the pane under the object name "IE1".
    QVERIFY(m_pane->findChild<QWidget *>("IE1"));
    // The address asked for before the show is loaded instead of the home page, page1.
    QVERIFY(waitForPage(fileUrl("page2.html")));
    BrowserComponent *first = m_pane->browser();
    // Hiding and showing again reuses the same engine and emits no second browserCreated.
    m_pane->hide();
    m_pane->show();
    QCOMPARE(m_pane->browser(), first);
    QCOMPARE(created.size(), 1);
}

void BrowserPaneTest::walksThreePagesWithTheArrowsAndTheirMenus()
{
    // The first show loads the home page, page1, and two navigations follow, giving three history
    // entries.
    m_pane->show();
    QVERIFY(waitForPage(fileUrl("page1.html")));
    m_pane->controller().navigate(dataPage("page2.html"));
    QVERIFY(waitForPage(fileUrl("page2.html")));
    m_pane->controller().navigate(dataPage("page3.html"));
    QVERIFY(waitForPage(fileUrl("page3.html")));
    ButtonLabel *back = m_pane->backArrow();
    ButtonLabel *forward = m_pane->forwardArrow();
    // On the last page only going back is possible.
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    click(back, Qt::RightButton);
    // A right click opens the back menu, listing earlier pages by title with the nearest first:
    // page2, then page1.
    QCOMPARE(visibleCaptions(m_pane->menus().backItems), (QStringList{"ページ二", "ページ一"}));
    // The popup is hidden so it does not take the clicks that follow.
    m_pane->menus().back->hide();

    click(back);
    QVERIFY(waitForPage(fileUrl("page2.html")));
    QVERIFY(forward->isEnabled());
    click(back);
    QVERIFY(waitForPage(fileUrl("page1.html")));
    QVERIFY(!back->isEnabled());
    // Going back moves within the history without dropping entries, so all three remain.
    QCOMPARE(m_pane->controller().history().count(), 3);

    click(forward, Qt::RightButton);
    // The forward menu also lists the nearest first: page2, then page3.
    QCOMPARE(visibleCaptions(m_pane->menus().forwardItems), (QStringList{"ページ二", "ページ三"}));
    m_pane->menus().forward->hide();

    click(forward);
    QVERIFY(waitForPage(fileUrl("page2.html")));
    QVERIFY(back->isEnabled());
    QVERIFY(forward->isEnabled());
    // The forward menu's first item goes to the next page, here the last one.
    click(forward, Qt::RightButton);
    // The popup is closed before its item is triggered, so the action works without the menu
    // showing.
    m_pane->menus().forward->hide();
    m_pane->menus().forwardItems[0]->trigger();
    QVERIFY(waitForPage(fileUrl("page3.html")));
    QVERIFY(!forward->isEnabled());
    // current() counts from one: the third of three pages gives 3.
    QCOMPARE(m_pane->controller().history().current(), 3);
    QCOMPARE(m_pane->controller().history().count(), 3);
}

void BrowserPaneTest::reportsTheSideLabels()
{
    m_pane->show();
    QSignalSpy addReleased(m_pane.get(), &BrowserPane::addLabelReleased);
    QSignalSpy addRight(m_pane.get(), &BrowserPane::addLabelRightPressed);
    QSignalSpy replaceReleased(m_pane.get(), &BrowserPane::replaceLabelReleased);
    QSignalSpy replaceRight(m_pane.get(), &BrowserPane::replaceLabelRightPressed);
    ButtonLabel *add = m_pane->addLabel();
    QCOMPARE(add->text(), browserTexts::pane::addLabelCaption());
    QCOMPARE(m_pane->replaceLabel()->text(), browserTexts::pane::replaceLabelCaption());
    QCOMPARE(add->toolTip(), browserTexts::pane::sideLabelTip());

    QTest::mousePress(add, Qt::LeftButton);
    // A left press enlarges the label font from 12 to 16 points and emits nothing yet; only the
    // release restores 12 and emits addLabelReleased.
    QCOMPARE(add->font().pointSizeF(), 16.0);
    QCOMPARE(addReleased.size(), 0);
    QTest::mouseRelease(add, Qt::LeftButton);
    QCOMPARE(add->font().pointSizeF(), 12.0);
    QCOMPARE(addReleased.size(), 1);

    QTest::mousePress(add, Qt::RightButton);
    // A right press signals at the press itself, without waiting for a release.
    QCOMPARE(addRight.size(), 1);
    // The add menu appears after the press returns, hence the retrying check.
    QTRY_VERIFY(m_pane->menus().add->isVisible());
    m_pane->menus().add->hide();

    click(m_pane->replaceLabel());
    click(m_pane->replaceLabel(), Qt::RightButton);
    // A left click and a right click on the replace label give one signal of each kind.
    QCOMPARE(replaceReleased.size(), 1);
    QCOMPARE(replaceRight.size(), 1);
}

void BrowserPaneTest::passesDropsInTheirOrder()
{
    m_pane->show();
    QSignalSpy added(m_pane.get(), &BrowserPane::addLabelDropped);
    QSignalSpy replaced(m_pane.get(), &BrowserPane::replaceLabelDropped);
    QSignalSpy home(m_pane.get(), &BrowserPane::homeLabelDropped);
    // The paths need not exist and the last is a folder; the labels pass them on all the same.
    const QStringList paths{"/music/b.mp3", "/music/a.mp3", "/music/pictures"};
    dropFiles(m_pane->addLabel(), paths);
    dropFiles(m_pane->replaceLabel(), paths.mid(1));
    dropFiles(m_pane->homeLabel(), paths.mid(2));
    QCOMPARE(added.size(), 1);
    // The whole list arrives in one emission in the order dropped, b.mp3 before a.mp3, not sorted.
    QCOMPARE(added[0][0].toStringList(), paths);
    QCOMPARE(replaced[0][0].toStringList(), paths.mid(1));
    QCOMPARE(home[0][0].toStringList(), paths.mid(2));

    // Text dragged from elsewhere is no drop of files.
    QMimeData text;
    text.setText("just words");
    // A drop whose mime data holds only text, sent without a drag enter, raises no
    // addLabelDropped.
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pane->addLabel(), &drop);
    QCOMPARE(added.size(), 1);
}

void BrowserPaneTest::keepsTheHomeAddressInTheBox()
{
    QLineEdit *box = m_pane->addressBox();
    QCOMPARE(box->objectName(), QString("アドレスボックス"));
    // Before any show the box already holds the home address from the last run.
    QCOMPARE(box->text(), m_lastRun.homeAddress);
    QCOMPARE(m_pane->fullPathLabel()->text(), browserTexts::pane::fullPathLabelCaption());
    box->clear();
    // Each typed character updates the last run, so after clearing and typing the box, homeAddress
    // reads "/typed".
    QTest::keyClicks(box, "/typed");
    QCOMPARE(m_lastRun.homeAddress, QString("/typed"));

    m_lastRun.homeAddress = "/loaded/later";
    // refreshHomeAddress copies the last run's home address back into the box.
    m_pane->refreshHomeAddress();
    QCOMPARE(box->text(), QString("/loaded/later"));

    m_pane->show();
    QVERIFY(waitForPage());
    // Dropping two pages of one folder on the box makes that folder, without a trailing slash, the
    // home address and the box text, and the pane loads it.
    dropFiles(box, {dataPage("page3.html"), dataPage("page1.html")});
    QCOMPARE(m_lastRun.homeAddress, QStringLiteral(KAEDE_TEST_DATA "/browser"));
    QCOMPARE(box->text(), m_lastRun.homeAddress);
    QVERIFY(waitForPage(m_lastRun.homeAddress)); // the folder is shown

    // Restoring the default home puts the registration page file of the settings folder in the
    // box.
    m_pane->restoreDefaultHome();
    QCOMPARE(box->text(), m_settings->filePath(browserTexts::registration::pageFile()));
}

void BrowserPaneTest::asksForTheColourMenuWhileColourSettingIsOn()
{
    m_pane->show();
    // ColourMode is parented to the pane; while it is on, right presses on these controls request
    // the colour menu instead of opening their own menus.
    ColourMode colourMode(m_pane.get());
    QSignalSpy colour(&colourMode, &ColourMode::colourMenuRequested);
    colourMode.setOn(true);
    QTest::mousePress(m_pane->homeLabel(), Qt::RightButton);
    QTest::mousePress(m_pane->fullPathLabel(), Qt::RightButton);
    QTest::mousePress(m_pane->addressBox(), Qt::RightButton);
    QContextMenuEvent boxMenu(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    // The box's context menu event is accepted, so sendEvent returns true, yet no menu is shown.
    QVERIFY(QCoreApplication::sendEvent(m_pane->addressBox(), &boxMenu)); // taken, not shown
    QTest::mousePress(m_pane->backArrow(), Qt::RightButton);
    QTest::mouseRelease(m_pane->backArrow(), Qt::RightButton);
    QVERIFY(!m_pane->menus().folder->isVisible());
    QVERIFY(!m_pane->menus().homeText->isVisible());
    QVERIFY(!m_pane->menus().back->isVisible());
    // The first argument of each request is collected in emission order; these presses give four
    // requests in all.
    QList<int> slots;
    for (const QList<QVariant> &request : colour)
        slots.append(request.at(0).toInt());
    QCOMPARE(slots, (QList<int>{45, 41, 43, 92}));

    colourMode.setOn(false);
    QTest::mousePress(m_pane->homeLabel(), Qt::RightButton);
    // With the mode off, a right press on the home label opens the folder menu again and adds no
    // request.
    QTRY_VERIFY(m_pane->menus().folder->isVisible());
    m_pane->menus().folder->hide();
    QCOMPARE(colour.size(), 4);
}

void BrowserPaneTest::staysUsableAfterAnAddressThatDoesNotExist()
{
    m_pane->show();
    QVERIFY(waitForPage(fileUrl("page1.html")));
    // An address that does not exist still ends in a completed load, so a wait for any page
    // succeeds.
    m_pane->controller().navigate("/no/such/place/page.htm");
    QVERIFY(waitForPage());
    m_pane->controller().navigate(dataPage("page2.html"));
    QVERIFY(waitForPage(fileUrl("page2.html")));
    // The next navigation loads normally and its title is read back, and no message reached the
    // user.
    QCOMPARE(m_pane->controller().currentTitle(), QString("ページ二"));
    QVERIFY(m_services->prompter.messages.isEmpty());
}

void BrowserPaneTest::showsTheFolderOfASongWithOneLevelUpOffered()
{
    m_pane->show();
    QVERIFY(waitForPage(fileUrl("page1.html")));
    // Showing the folder of a file loads the folder that holds it, reported by its plain path, and
    // sets the folder view mark.
    m_pane->showFolderOfFile(dataPage("page1.html"));
    const QString folder = QStringLiteral(KAEDE_TEST_DATA "/browser");
    QVERIFY(waitForPage(folder));
    QVERIFY(m_pane->controller().folderViewMark());
    QTest::mousePress(m_pane->homeLabel(), Qt::RightButton);
    QTRY_VERIFY(m_pane->menus().folder->isVisible());
    // In folder view the home label's menu offers one level up, enabled, and hides the patrol
    // item.
    QVERIFY(m_pane->menus().oneLevelUp->isVisible());
    QVERIFY(m_pane->menus().oneLevelUp->isEnabled());
    QVERIFY(!m_pane->menus().patrol->isVisible());
    m_pane->menus().folder->hide();
    m_pane->menus().oneLevelUp->trigger();
    // One level up from the browser folder loads the test data folder itself.
    QVERIFY(waitForPage(QStringLiteral(KAEDE_TEST_DATA)));
}

QTEST_MAIN(BrowserPaneTest)
#include "tst_browserpane.moc"
