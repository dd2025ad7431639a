// The web search window's rules without a window: the saved options, the keyword history and
// its file, the proposals, and what the search and menu commands do.
#include "browser/SearchOptions.h"
#include "browser/WebSearchForm.h"
#include "browser/WebSearchHistory.h"
#include "browser/WebSearchTexts.h"
#include "platform/TextCodec.h"
#include "settings/QuotedLineFile.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::browserTexts::webSearch;

namespace {

// A history of keywords given oldest first, as the user would have searched them.
using Searches = QStringList;

// One settings folder inside a fresh temporary folder, one shared SearchOptions and fake services
// per test; each form made here reads and writes that same folder and options, so a second form
// sees what the first one saved.
struct Bed {
    // Declared before settings on purpose: members are built in declaration order, and settings is
    // built from dir.path().
    QTemporaryDir dir;
    test::FakeServices fakes;
    SettingsFolder settings{QDir(dir.path()).filePath(SettingsFolder::folderName()), dir.path()};
    // Shared by every form this Bed makes, so a test can set a mode here before open() and read
    // back what a form saved.
    SearchOptions options;
    QString songName = "song";
    QString pageTitle = "Page title";

    // The sources capture this, so the Bed must outlive the form, and they read songName and
    // pageTitle when called, not when the form is made.
    std::unique_ptr<WebSearchForm> form()
    {
        return std::make_unique<WebSearchForm>(
            settings, options, fakes.services,
            WebSearchForm::Sources{[this] { return songName; }, [this] { return pageTitle; }});
    }
    // Feeds keywords straight into a history of the same settings folder, oldest first, without
    // any form; a form opened afterwards finds them as its history.
    void search(const Searches &keywords)
    {
        WebSearchHistory history(settings);
        history.load();
        for (const QString &keyword : keywords)
            history.update(keyword);
    }
    QStringList historyFile() const
    {
        return QuotedLineFile::fromBytes(test::readBytes(settings.filePath(texts::historyFile())));
    }
    QByteArray optionsBytes() const
    {
        return test::readBytes(settings.filePath(texts::optionsFile()));
    }
};

// Five proposal lines, then three site lines, each group with "True" only at the given index:
// optionLines(2, 2) gives False, False, True, False, False, then False, False, True.
QByteArray optionLines(int proposal, int site)
{
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines << (i == proposal ? "True" : "False");
    for (int i = 0; i < 3; ++i)
        lines << (i == site ? "True" : "False");
    return test::settingsBytes(lines);
}

// Counts down and includes both ends, so numbered(5, 3) is "5", "4", "3", and numbered(1005, 807)
// holds 199 keywords.
QStringList numbered(int from, int to)
{
    QStringList keywords;
    for (int i = from; i >= to; --i)
        keywords << QString::number(i);
    return keywords;
}

} // namespace

class WebSearchFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAndRepairsTheOptions_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("proposal");
        QTest::addColumn<int>("site");
        QTest::addColumn<QByteArray>("fileAfter");
        // Proposal 0 and site 0 are the defaults the repair falls back to and writes.
        const QByteArray defaults = optionLines(0, 0);
        QTest::newRow("missing") << QByteArray() << 0 << 0 << defaults;
        QTest::newRow("clipboard, youtube") << optionLines(2, 2) << 2 << 2 << optionLines(2, 2);
        QTest::newRow("title, niconico") << optionLines(3, 1) << 3 << 1 << optionLines(3, 1);
        // One bad line throws away both groups: the file is rewritten with the defaults, not just
        // the broken group.
        QTest::newRow("first line empty: defaults written")
            << test::settingsBytes(
                   {"", "True", "False", "False", "False", "False", "True", "False"})
            << 0 << 0 << defaults;
        QTest::newRow("last line missing: defaults written")
            << test::settingsBytes({"False", "True", "False", "False", "False", "False", "True"})
            << 0 << 0 << defaults;
        // No "True" in either group; "junk" does not count as a broken line here, since the row
        // expects the file to stay byte for byte.
        const QByteArray noTrue = test::settingsBytes(
            {"False", "False", "False", "False", "False", "False", "False", "junk"});
        QTest::newRow("a group without True keeps its default") << noTrue << 0 << 0 << noTrue;
        // In the site group, the lowercase "true" on the second line is the one that counts, so
        // site is 1; the file is left untouched.
        const QByteArray twoTrue = test::settingsBytes(
            {"False", "True", "True", "False", "False", "False", "true", "True"});
        QTest::newRow("two True: the first counts") << twoTrue << 1 << 1 << twoTrue;
    }
    void readsAndRepairsTheOptions()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, proposal);
        QFETCH(int, site);
        QFETCH(QByteArray, fileAfter);
        Bed bed;
        // For the "missing" row, neither the folder nor the file exists before load(), and load()
        // must still write the defaults.
        if (!file.isEmpty()) {
            QDir().mkpath(bed.settings.path());
            test::writeBytes(bed.settings.filePath(texts::optionsFile()), file);
        }
        bed.options.load(bed.settings);
        QCOMPARE(int(bed.options.proposal()), proposal);
        QCOMPARE(int(bed.options.enterSite()), site);
        QCOMPARE(bed.optionsBytes(), fileAfter);
    }

    // Each row: the searches made (oldest first), then a command on the box text; the box, the
    // history the box lists and the file afterwards.
    void keepsTheHistory_data()
    {
        // The history file as it stands before the window opens; it lists keywords newest first,
        // as the rows below show.
        QTest::addColumn<QStringList>("seed");
        QTest::addColumn<Searches>("searches");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("file");
        QTest::newRow("the same keyword twice: one copy at the top")
            << QStringList{} << Searches{"a", "b", "a"} << ""
            << "a" << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("markup, quotes, Japanese read back as typed")
            << QStringList{} << Searches{"<b>x</b>", "say \"hi\" & 'yo'", "楓の歌"} << ""
            << "楓の歌" << QStringList{"楓の歌", "say \"hi\" & 'yo'", "<b>x</b>"}
            << QStringList{"楓の歌", "say \"hi\" & 'yo'", "<b>x</b>"};
        QTest::newRow("delete the newest: the box shows the oldest, the file starts with it")
            << QStringList{} << Searches{"a", "b", "c"} << "deleteOne"
            << "a" << QStringList{"b", "a"} << QStringList{"a", "b"};
        QTest::newRow("delete the only one: empty box, empty file")
            << QStringList{} << Searches{"a"} << "deleteOne"
            << "" << QStringList{} << QStringList{};
        QTest::newRow("delete all: the file keeps what the box shows")
            << QStringList{} << Searches{"a", "b"} << "deleteAll"
            << "b" << QStringList{} << QStringList{"b"};
        // The seed holds 1005 keywords. After one search, memory holds "new" plus 1005 down to 6,
        // so 1 + 1000 = 1001, and the file holds "new" plus 1005 down to 807, so 1 + 199 = 200.
        QTest::newRow("a long file: memory keeps 1001, the file 200")
            << numbered(1005, 1) << Searches{"new"} << ""
            << "new" << QStringList{"new"} + numbered(1005, 6)
            << QStringList{"new"} + numbered(1005, 807);
        // The seed's empty line and its second "a" are gone, and the new keyword "c" goes on top.
        QTest::newRow("empty lines and repeats of a file are dropped")
            << QStringList{"a", "", "b", "a"} << Searches{"c"} << ""
            << "c" << QStringList{"c", "a", "b"} << QStringList{"c", "a", "b"};
    }
    void keepsTheHistory()
    {
        QFETCH(QStringList, seed);
        QFETCH(Searches, searches);
        QFETCH(QString, command);
        QFETCH(QString, boxText);
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, file);
        Bed bed;
        if (!seed.isEmpty()) {
            QDir().mkpath(bed.settings.path());
            test::writeBytes(bed.settings.filePath(texts::historyFile()),
                             QuotedLineFile::toBytes(seed));
        }
        // Every row uses the same proposal mode, so the box text depends only on the searches and
        // the command.
        bed.options.setProposal(SearchOptions::LastKeyword);
        auto form = bed.form();
        form->open();
        for (const QString &keyword : searches) {
            form->setText(keyword);
            // search() yields a request only for a non-empty box; each keyword must reach the
            // history here.
            QVERIFY(form->search());
        }
        if (command == "deleteOne")
            form->deleteOneKeyword();
        else if (command == "deleteAll")
            form->deleteAllKeywords();
        QCOMPARE(form->text(), boxText);
        QCOMPARE(form->keywords(), keywords);
        QCOMPARE(bed.historyFile(), file);
        // The next window reads the file.
        auto next = bed.form();
        next->open();
        QCOMPARE(next->keywords(), file);
    }

    void proposesTheTextOfEachMode_data()
    {
        QTest::addColumn<int>("proposal");
        QTest::addColumn<QString>("text");
        // The row's integer is cast to SearchOptions::Proposal, so the order of these rows follows
        // that enum's order, and 4 is NoProposal.
        QTest::newRow("selected song") << 0 << "song";
        QTest::newRow("last keyword") << 1 << "newest";
        QTest::newRow("clipboard, its line breaks removed") << 2 << "clip board";
        QTest::newRow("page title") << 3 << "Page title";
        QTest::newRow("nothing") << 4 << "";
    }
    void proposesTheTextOfEachMode()
    {
        QFETCH(int, proposal);
        QFETCH(QString, text);
        Bed bed;
        // "newest" is searched last, so it is the one the last-keyword mode proposes.
        bed.search({"older", "newest"});
        // Expected "clip board": the CR and LF characters are dropped and the blank after them
        // stays.
        bed.fakes.clipboard.content = "clip\r\n board\n";
        const auto mode = static_cast<SearchOptions::Proposal>(proposal);
        // Saved as the mode to open with...
        bed.options.setProposal(mode);
        auto form = bed.form();
        form->open();
        QCOMPARE(form->text(), text);
        QCOMPARE(form->proposalShown(), mode);
        // ...chosen in the window, which saves it...
        bed.options.setProposal(SearchOptions::NoProposal);
        auto chooser = bed.form();
        chooser->open();
        chooser->chooseProposal(mode);
        QCOMPARE(chooser->text(), text);
        // Choosing a mode saves it at once, with the site group still at its default 0.
        QCOMPARE(bed.optionsBytes(), optionLines(proposal, 0));
        // ...or from the search tab's menu for one opening, which saves nothing.
        bed.options.setProposal(SearchOptions::NoProposal);
        bed.options.save(bed.settings);
        auto once = bed.form();
        once->open(mode);
        QCOMPARE(once->text(), text);
        QCOMPARE(once->proposalShown(), mode);
        QCOMPARE(bed.options.proposal(), SearchOptions::NoProposal);
        QCOMPARE(bed.optionsBytes(), optionLines(4, 0));
    }

    void searchesTheTickedSiteAndEnterTheSavedOne()
    {
        Bed bed;
        // Youtube is site index 2 in the options file, as the "clipboard, youtube" row reads it.
        bed.options.setEnterSite(WebSearchSite::Youtube);
        auto form = bed.form();
        form->open();
        QCOMPARE(form->siteTicked(), WebSearchSite::Youtube);
        form->setText("kw");
        QCOMPARE(form->searchWithEnter(), (WebSearchForm::Request{WebSearchSite::Youtube, "kw"}));
        // Ticking Google and searching makes Google the Enter-key site for the next time.
        form->tickSite(WebSearchSite::Google);
        QCOMPARE(form->search(), (WebSearchForm::Request{WebSearchSite::Google, "kw"}));
        QCOMPARE(bed.optionsBytes(), optionLines(0, 0));
        auto next = bed.form();
        next->open();
        next->setText("kw");
        // The next form's Enter key searches Google, read back from the saved file.
        QCOMPARE(next->searchWithEnter()->site, WebSearchSite::Google);
    }

    void anEmptyBoxOnlyBeeps()
    {
        Bed bed;
        bed.search({"kept"});
        bed.options.setProposal(SearchOptions::NoProposal);
        auto form = bed.form();
        form->open();
        // Both search commands refuse an empty box, and each refusal beeps once.
        QVERIFY(!form->search());
        QVERIFY(!form->searchWithEnter());
        // A pasted text of line breaks alone is empty as well.
        bed.fakes.clipboard.content = "\r\n\n";
        form->paste();
        QVERIFY(!form->search());
        // Three refusals: search, searchWithEnter, and search after the paste.
        QCOMPARE(bed.fakes.beeper.count, 3);
        // No refusal touched the history file.
        QCOMPARE(bed.historyFile(), QStringList{"kept"});
    }
};

// Runs without a GUI application: the form's rules are checked with no window.
QTEST_GUILESS_MAIN(WebSearchFormTest)
#include "tst_websearchform.moc"
