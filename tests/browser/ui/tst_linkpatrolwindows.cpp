// The patrol as the user meets it, on the real engine: the folder menu's item gathers the links of
// a page and of its frame into the link collection window, the list is pruned there, OK starts
// the patrol and the home label walks the links in a circle; 保存 hands the links on to be saved
// as a bookmark list.
#include "browser/Browser.h"
#include "browser/BrowserComponent.h"
#include "browser/LinkCollector.h"
#include "browser/LinkPatrol.h"
#include "browser/LinkTexts.h"
#include "browser/PaneTexts.h"
#include "browser/RegistrationTexts.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserPaneMenus.h"
#include "browser/ui/BrowserUi.h"
#include "browser/ui/FixtureHttpServer.h"
#include "browser/ui/LinkCollectionDialog.h"
#include "browser/ui/LinkPatrolWindows.h"
#include "platform/Clock.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/ButtonLabel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace kaede;
namespace texts = kaede::browserTexts::links;

namespace {

constexpr int kLoadTimeout = 20000;

// Acts on the modal windows as they come up, in order: each step waits for the window of its
// name to be the active modal one.
class ModalScript : public QObject {
public:
    using Step = std::pair<QString, std::function<void(QWidget *)>>;
    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(20);
    }
    bool finished() const { return m_steps.isEmpty(); }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_steps.isEmpty() || !modal || modal->objectName() != m_steps.first().first)
            return;
        const Step step = m_steps.takeFirst();
        step.second(modal);
    }
    QList<Step> m_steps;
    QTimer m_timer;
};

// Local pages may not frame local pages, so the page of links and its frame come from a site.
struct Bed {
    test::FixtureHttpServer site;
    QTemporaryDir dir;
    test::FakeServices fakes;
    SettingsFolder settings{QDir(dir.path()).filePath(SettingsFolder::folderName()), dir.path(),
                            &fakes.prompter};
    LastRunFile lastRun{settings.filePath(browserTexts::registration::pageFile()), dir.path(), 148};
    Browser browser{settings, lastRun.values(), fakes.services};
    QWidget window;
    BrowserUi *ui = nullptr;

    Bed()
    {
        site.serveFolder(QStringLiteral(KAEDE_TEST_DATA "/browser"));
        if (site.listen())
            lastRun.values().homeAddress = url("patrol.html");
        ui = new BrowserUi(browser, lastRun, settings, fakes.services, Clock::system(), &window);
        ui->placeInto(&window, nullptr);
        window.resize(900, 600);
    }
    QString url(const QString &page) const { return site.root() + page; }
    BrowserPane *pane() const { return ui->pane(); }
    // Shows the window; the browser goes home, to the page of links.
    bool start()
    {
        QSignalSpy done(&pane()->controller(), &BrowserPaneController::pageCompleted);
        window.show();
        return done.wait(kLoadTimeout);
    }
    bool clickHome()
    {
        QSignalSpy done(&pane()->controller(), &BrowserPaneController::pageCompleted);
        QTest::mouseClick(pane()->homeLabel(), Qt::LeftButton);
        return done.wait(kLoadTimeout);
    }
    QAction *patrolItem() const { return pane()->menus().patrol; }
};

LinkCollectionDialog *linkWindow(QWidget *modal)
{
    return qobject_cast<LinkCollectionDialog *>(modal);
}

void click(QWidget *window, const QString &button)
{
    window->findChild<QPushButton *>(button)->click();
}

} // namespace

class LinkPatrolWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void collectsPrunesAndPatrolsTheLinksInACircle()
    {
        Bed bed;
        QVERIFY(bed.start());
        QStringList listed;
        ModalScript script({{"Fリンク集", [&](QWidget *modal) {
                                 auto *links = modal->findChild<QListWidget *>("List1");
                                 for (int i = 0; i < links->count(); ++i)
                                     listed << links->item(i)->text();
                                 linkWindow(modal)->selectRows({3, 4, 5, 6, 7});
                                 modal->findChild<QAction *>("削除")->trigger();
                                 click(modal, "Command1");
                             }}});
        bed.patrolItem()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(script.finished() && bed.ui->linkPatrol().isOn(), kLoadTimeout);
        // The page's links first, in document order, then the frame's; the picture link has no
        // text and is left out.
        QCOMPARE(listed, (QStringList{"一", "二", "三", "Result & more", "Form", "frame a",
                                      "frame b", "frame c"}));
        QVERIFY(bed.patrolItem()->isChecked());
        ButtonLabel *home = bed.pane()->homeLabel();
        QCOMPARE(home->text(), texts::patrolCaption());
        QCOMPARE(home->toolTip(), QString("巡回ページ巡回中"));
        QTRY_COMPARE(bed.fakes.pointer.moves.last(),
                     home->mapToGlobal(home->rect().center()) + QPoint(0, 30));
        QVERIFY(QFile::exists(bed.settings.filePath(texts::formSizeFile())));

        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(bed.clickHome());
            visited << bed.pane()->controller().currentLocation();
        }
        QCOMPARE(visited, (QStringList{bed.url("page1.html"), bed.url("page2.html"),
                                       bed.url("page3.html"), bed.url("page1.html")}));

        // Choosing the item again ends the patrol; home is home again.
        bed.patrolItem()->trigger();
        QVERIFY(!bed.ui->linkPatrol().isOn());
        QVERIFY(!bed.patrolItem()->isChecked());
        QCOMPARE(home->text(), texts::homeCaption());
        QVERIFY(bed.clickHome());
        QCOMPARE(bed.pane()->controller().currentLocation(), bed.url("patrol.html"));
    }

    void asksForTheLinksToBeSavedAsABookmarkList()
    {
        Bed bed;
        QVERIFY(bed.start());
        QSignalSpy saved(&bed.ui->linkPatrolWindows(), &LinkPatrolWindows::saveLinksRequested);
        ModalScript script({
            {"Fリンク集", [](QWidget *modal) { click(modal, "Command4"); }},
            {"Fリンク集",
             [&saved](QWidget *modal) {
                 // The window stays open while the links are saved.
                 QTRY_COMPARE(saved.size(), 1);
                 click(modal, "Command2");
             }},
        });
        bed.patrolItem()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(script.finished() && !QApplication::activeModalWidget(),
                                 kLoadTimeout);
        QVERIFY(!bed.ui->linkPatrol().isOn());
        const QList<std::pair<QString, QString>> expected{
            {"page1.html", "一"},       {"page2.html", "二"},
            {"page3.html", "三"},       {"result.html", "Result & more"},
            {"form.html", "Form"},      {"links.html", "frame a"},
            {"frames.html", "frame b"}, {"page1.html", "frame c"}};
        const auto links = saved.first().first().value<QList<LinkCollector::Link>>();
        QCOMPARE(links.size(), expected.size());
        for (int i = 0; i < links.size(); ++i) {
            QCOMPARE(links.at(i).href, bed.url(expected.at(i).first));
            QCOMPARE(links.at(i).text, expected.at(i).second);
        }
        QCOMPARE(bed.browser.registrations().count(), 0);
    }
};

QTEST_MAIN(LinkPatrolWindowsTest)
#include "tst_linkpatrolwindows.moc"
