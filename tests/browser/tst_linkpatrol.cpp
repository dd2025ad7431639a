// The link collection and its patrol without a window: gathering the links of a page and its
// frames, editing the list and the patrol through the home label. Saving the links as a bookmark
// list is the bookmark collection's (tst_bookmarkcollectionwindow).
#include "browser/BrowserPaneController.h"
#include "browser/FakeBrowserComponent.h"
#include "browser/LinkCollection.h"
#include "browser/LinkCollectionFormSize.h"
#include "browser/LinkCollector.h"
#include "browser/LinkPatrol.h"
#include "browser/LinkTexts.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
using kaede::test::FakeBrowserComponent;
using Link = BrowserComponent::Link;
namespace texts = kaede::browserTexts::links;

namespace {

QList<Link> linksNamed(const QStringList &names)
{
    QList<Link> links;
    for (const QString &name : names)
        links.append({"http://x/" + name, name});
    return links;
}

// The link texts in list order, which is what the comparisons check.
QStringList namesOf(const QList<Link> &links)
{
    QStringList names;
    for (const Link &link : links)
        names << link.text;
    return names;
}

// A pane with the fake browser attached and the patrol set as its patrol route; beeps go to
// fakes.beeper, which the empty-list test counts.
struct PaneBed {
    test::FakeServices fakes;
    LastRunFile::Values lastRun;
    BrowserPaneController pane{fakes.services, lastRun, {"/settings/page.htm", "/program"}};
    FakeBrowserComponent browser;
    LinkPatrol patrol{pane, fakes.beeper};

    PaneBed()
    {
        lastRun.homeAddress = "/home.htm";
        pane.attach(&browser);
        pane.setPatrolRoute(&patrol);
        // Clearing after attach drops whatever attaching navigated to, so each test sees only the
        // navigations it causes.
        browser.navigations.clear();
    }
};

// Settings in a temporary folder that is removed with the bed, so a size loaded here always starts
// from no file.
struct FileBed {
    QTemporaryDir dir;
    test::FakeServices fakes;
    SettingsFolder settings{QDir(dir.path()).filePath(SettingsFolder::folderName()), dir.path(),
                            &fakes.prompter};
};

} // namespace

class LinkPatrolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void collectsThePageFirstThenItsFrames()
    {
        FakeBrowserComponent browser;
        browser.shown.url = "http://x/page";
        browser.shown.title = "The page";
        browser.links = linksNamed({"p1", "p2", "p3", "p4", "p5"});
        // A picture link has no text; a name over two lines becomes one line.
        browser.links.insert(2, {"http://x/picture", ""});
        // A name of only blanks and line breaks is dropped like the empty one: neither appears
        // among the eight names expected below.
        browser.links.insert(3, {"http://x/blank", "  \n "});
        // Two frames: the first gives f1 and f2, the second a single link whose CRLF name must
        // come out as "f 3".
        browser.frames = {linksNamed({"f1", "f2"}), {{"http://x/f3", "f\r\n3"}}};
        LinkCollector collector;
        std::optional<std::pair<QString, QList<Link>>> got;
        collector.collect(&browser, [&](const QString &title, const QList<Link> &links) {
            got = std::make_pair(title, links);
        });
        // The collector may answer later, so this polls the event loop until the callback has run.
        QTRY_VERIFY(got);
        QCOMPARE(got->first, QString("The page"));
        QCOMPARE(namesOf(got->second),
                 (QStringList{"p1", "p2", "p3", "p4", "p5", "f1", "f2", "f 3"}));
        // The joined name still carries its own address.
        QCOMPARE(got->second.last().href, QString("http://x/f3"));
    }

    void aPageThatCannotBeReadGivesNoLinks()
    {
        FakeBrowserComponent browser;
        browser.shown.readable = false;
        browser.links = linksNamed({"a"});
        LinkCollector collector;
        std::optional<QList<Link>> got;
        collector.collect(&browser, [&](const QString &, const QList<Link> &l) { got = l; });
        QTRY_VERIFY(got);
        QVERIFY(got->isEmpty());
        // Cleared so the wait below passes only on the answer for the null browser, not the
        // earlier one.
        got.reset();
        // With no browser at all the callback is still called, with an empty list.
        collector.collect(nullptr, [&](const QString &, const QList<Link> &l) { got = l; });
        QTRY_VERIFY(got);
        QVERIFY(got->isEmpty());
    }

    // Each row: the edit on the links a to e with a selection; the names and the selection
    // afterwards, and whether it beeped.
    void editsTheList_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::addColumn<int>("beeps");
        // The starting order, expected back by the rows where nothing may move.
        const QStringList same{"a", "b", "c", "d", "e"};
        // Indexes 1 and 3 are b and d; after removal the selection is empty.
        QTest::newRow("remove") << "remove" << QList<int>{1, 3} << QStringList{"a", "c", "e"}
                                << QList<int>{} << 0;
        // The selection is given out of order, yet the kept links stay in list order.
        QTest::newRow("keep the selected")
            << "keep" << QList<int>{3, 1} << QStringList{"b", "d"} << QList<int>{} << 0;
        // c and d together move above b, and the selection follows them to 1 and 2.
        QTest::newRow("up: a block moves as one")
            << "up" << QList<int>{2, 3} << QStringList{"a", "c", "d", "b", "e"} << QList<int>{1, 2}
            << 0;
        // b swaps with a and e with d; each keeps its selection one place higher.
        QTest::newRow("up: spread links each one place")
            << "up" << QList<int>{1, 4} << QStringList{"b", "a", "c", "e", "d"} << QList<int>{0, 3}
            << 0;
        // Because a is already first, c does not move either: the whole edit is refused with one
        // beep.
        QTest::newRow("up with the first selected only beeps")
            << "up" << QList<int>{0, 2} << same << QList<int>{0, 2} << 1;
        // a and c each move one place down, with b and d taking their places.
        QTest::newRow("down: the others fill in")
            << "down" << QList<int>{0, 2} << QStringList{"b", "a", "d", "c", "e"}
            << QList<int>{1, 3} << 0;
        QTest::newRow("down with the last selected only beeps")
            << "down" << QList<int>{4} << same << QList<int>{4} << 1;
        // Selected as {4, 2} but moved in list order, so c comes before e.
        QTest::newRow("to the top, in order")
            << "top" << QList<int>{4, 2} << QStringList{"c", "e", "a", "b", "d"} << QList<int>{0, 1}
            << 0;
        QTest::newRow("to the bottom, in order")
            << "bottom" << QList<int>{0, 2} << QStringList{"b", "d", "e", "a", "c"}
            << QList<int>{3, 4} << 0;
    }
    // Every edit starts from a to e with the same beeper, so a row's beep count is that edit's
    // alone.
    void editsTheList()
    {
        QFETCH(QString, edit);
        QFETCH(QList<int>, selection);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, selectedAfter);
        QFETCH(int, beeps);
        test::FakeBeeper beeper;
        LinkCollection links(beeper);
        links.setLinks(linksNamed({"a", "b", "c", "d", "e"}));
        QList<int> after;
        if (edit == "remove")
            after = links.removeSelected(selection);
        else if (edit == "keep")
            after = links.keepSelected(selection);
        else if (edit == "up")
            after = links.moveUp(selection);
        else if (edit == "down")
            after = links.moveDown(selection);
        else if (edit == "top")
            after = links.moveToTop(selection);
        else if (edit == "bottom")
            after = links.moveToBottom(selection);
        QCOMPARE(links.names(), names);
        QCOMPARE(after, selectedAfter);
        // LinkCollection beeps through the beeper it was given, which counts the calls.
        QCOMPARE(beeper.count, beeps);
        // Addresses travel with their names.
        for (const Link &link : links.links())
            QCOMPARE(link.href, "http://x/" + link.text);
    }

    void sortsByNameIgnoringCaseAndKeepsEqualNamesInOrder()
    {
        test::FakeBeeper beeper;
        LinkCollection links(beeper);
        // Here the addresses are plain numbers so the order of the three equal names can be
        // followed.
        links.setLinks({{"1", "b"}, {"2", "News"}, {"3", "a"}, {"4", "news"}, {"5", "NEWS"}});
        // Case is ignored, so News, news and NEWS tie and stay in their original order 2, 4, 5.
        links.sortByName();
        QCOMPARE(links.names(), (QStringList{"a", "b", "News", "news", "NEWS"}));
        // A second sort must not reorder the ties: News with address "2" stays at index 2.
        links.sortByName();
        QCOMPARE(links.links().at(2).href, QString("2"));
    }

    void takesAtMost3011LinksUpToTheFirstWithoutAddress()
    {
        test::FakeBeeper beeper;
        LinkCollection links(beeper);
        QList<Link> many;
        for (int i = 0; i < 3100; ++i)
            many.append({QString::number(i), QString::number(i)});
        // 3100 links are cut to kMaxLinks.
        links.setLinks(many);
        QCOMPARE(links.count(), LinkCollection::kMaxLinks);
        // With index 5 lacking an address, taking stops there: links 0 to 4 are kept, count 5.
        many[5].href.clear();
        links.setLinks(many);
        QCOMPARE(links.count(), 5);
    }

    void patrolsTheLinksInACircle()
    {
        PaneBed bed;
        QSignalSpy asked(&bed.patrol, &LinkPatrol::collectionRequested);
        QSignalSpy label(&bed.patrol, &LinkPatrol::homeLabelChanged);
        // The first choice of the item asks for a collection and starts nothing.
        bed.pane.patrolThisPage();
        QCOMPARE(asked.size(), 1);
        // The list is filled directly, in place of a collector's answer.
        bed.patrol.links().setLinks(linksNamed({"zero", "one", "two"}));
        QVERIFY(bed.patrol.start("Title"));
        // Starting switches the home label to the patrol caption with the title in its text.
        QCOMPARE(label.last(), (QList<QVariant>{texts::patrolCaption(), "Title巡回中"}));
        QCOMPARE(bed.pane.homeLabelMoveTip(), QString("Title巡回中｡  次は zero です｡"));
        // Four presses on three links wrap round: zero, one, two and zero again, so the tip then
        // names one.
        for (int i = 0; i < 4; ++i)
            bed.pane.goHome();
        QCOMPARE(bed.browser.navigations,
                 (QStringList{"http://x/zero", "http://x/one", "http://x/two", "http://x/zero"}));
        QCOMPARE(bed.pane.homeLabelMoveTip(), QString("Title巡回中｡  次は one です｡"));
        // Choosing the item again ends the patrol: home goes home again.
        bed.pane.patrolThisPage();
        QVERIFY(!bed.patrol.isOn());
        QCOMPARE(label.last(), (QList<QVariant>{texts::homeCaption(), QString()}));
        // Ending the patrol asks for no new collection.
        QCOMPARE(asked.size(), 1);
        bed.pane.goHome();
        QCOMPARE(bed.browser.navigations.last(), QString("/home.htm"));
    }

    void okWithAnEmptiedListBeepsAndLeavesThePatrolOff()
    {
        PaneBed bed;
        QSignalSpy ticked(&bed.patrol, &LinkPatrol::patrolTicked);
        bed.patrol.links().setLinks({});
        // An empty list refuses to start, beeps once and reports the patrol as off through
        // patrolTicked.
        QVERIFY(!bed.patrol.start("Title"));
        QCOMPARE(bed.fakes.beeper.count, 1);
        QVERIFY(!bed.patrol.isOn());
        QCOMPARE(ticked.last(), QList<QVariant>{false});
        bed.pane.goHome();
        // With no patrol, home goes to the home address.
        QCOMPARE(bed.browser.navigations, QStringList{"/home.htm"});
    }

    void remembersTheWindowSize()
    {
        FileBed bed;
        // No file exists yet, so the fallback is used and written out.
        LinkCollectionFormSize size = LinkCollectionFormSize::load(bed.settings, {6000, 4000});
        QCOMPARE(size.toSize(), QSize(6000, 4000));
        QCOMPARE(test::readBytes(bed.settings.filePath(texts::formSizeFile())),
                 test::settingsBytes({"4000", "6000"}));
        // The brace form lists height then width, as the file does, so this saves a 7000 by 5000
        // size; the fallback given to load is width then height and goes unused once a file
        // exists.
        LinkCollectionFormSize{5000, 7000}.save(bed.settings);
        QCOMPARE(LinkCollectionFormSize::load(bed.settings, {1, 1}).toSize(), QSize(7000, 5000));
    }
};

QTEST_GUILESS_MAIN(LinkPatrolTest)
#include "tst_linkpatrol.moc"
