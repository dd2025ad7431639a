// The registration list: its files, the placement of new entries, registering the page shown and
// dropped paths, clearing, and what a drop hands over.

#include "browser/RegistrationPage.h"
#include "browser/tst_registration_fakebrowser.h"
#include "browser/tst_registration_support.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace kaede;
using namespace kaede::test;
namespace rtexts = kaede::browserTexts::registration;

namespace {

QStringList fileLines(const RegistrationBed &bed, const QString &name)
{
    QString text = bed.fileText(name);
    // Splitting on CR LF leaves two empty strings at the end, one for the final empty line and one
    // for what follows its break, so "a\r\n\r\n" gives a and two empty strings.
    QStringList lines = text.split("\r\n");
    return lines;
}

// When the program is started with this option and a folder, main runs the list writer instead of
// the tests.
const char *const kWriterOption = "--write-lists-until-killed";

// Lists of different lengths, so that a file of one generation cannot pass for another's.
QList<RegistrationEntry> generationEntries(int generation)
{
    QList<RegistrationEntry> entries;
    // The count lies between 1 and kSavedCount, so every generation is saved whole. With
    // kSavedCount at 101, which the restart tests below rely on, generation 3 gives 1 + 111 % 101
    // = 11 entries.
    const int count = 1 + (generation * 37) % RegistrationList::kSavedCount;
    for (int i = 0; i < count; ++i)
        entries.append({QStringLiteral("https://%1/%2").arg(generation).arg(i),
                        QStringLiteral("第%1世代 %2").arg(generation).arg(i)});
    return entries;
}

// Runs in the child process. It loads whatever the parent's folder holds, then saves one
// generation after another; the loop has no exit, so only a kill ends it.
int writeListsUntilKilled(const QString &folder)
{
    FakeServices fakes;
    SettingsFolder settings(folder, folder);
    LastRunFile lastRun(settings.filePath(rtexts::pageFile()), folder, 148);
    lastRun.values().bookmarksInOrder = true;
    EmbedSettings embed;
    RegistrationList list(settings, lastRun.values(), embed, localSites(), fakes.services);
    list.load();
    int generation = list.isEmpty() ? 0 : list.entries().first().address.section('/', 2, 2).toInt();
    for (bool first = true;; first = false) {
        list.setEntries(generationEntries(++generation));
        // "saved" is printed and flushed only after the first save, which tells the parent that a
        // complete list is on disk.
        if (first) {
            std::fputs("saved\n", stdout);
            std::fflush(stdout);
        }
    }
}

} // namespace

class TestRegistrationList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filesHoldNamesAndAddressesLineByLine()
    {
        RegistrationBed bed;
        // Names and addresses go to two files in the same order, one entry per line in the
        // settings encoding, and a reload gives the same entries.
        bed.list->setEntries({{"/docs", "文書"}, {"https://example.org/", "Example"}});
        QCOMPARE(bed.fileBytes(rtexts::namesFile()), settingsBytes({"文書", "Example"}));
        QCOMPARE(bed.fileBytes(rtexts::addressesFile()),
                 settingsBytes({"/docs", "https://example.org/"}));
        const auto again = bed.reloaded();
        QCOMPARE(again->entries(), bed.list->entries());
    }

    void firstStartCreatesEmptyFiles()
    {
        RegistrationBed bed;
        // Loading when no files exist yet leaves the list empty and creates both files.
        bed.list->load();
        QVERIFY(bed.list->isEmpty());
        QVERIFY(QFile::exists(bed.settings.filePath(rtexts::namesFile())));
        QVERIFY(QFile::exists(bed.settings.filePath(rtexts::addressesFile())));
    }

    void clearLeavesOnlyTheFinalEmptyLine()
    {
        RegistrationBed bed;
        bed.list->setEntries(numberedEntries(3));
        // clear emits changed once and writes files that hold only the final empty line, and the
        // page then shows a total of 0.
        QSignalSpy changed(bed.list.get(), &RegistrationList::changed);
        bed.list->clear();
        QVERIFY(bed.list->isEmpty());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(bed.fileBytes(rtexts::namesFile()), QByteArray("\r\n"));
        QCOMPARE(bed.fileBytes(rtexts::addressesFile()), QByteArray("\r\n"));
        QVERIFY(bed.fileText(rtexts::pageFile())
                    .contains(rtexts::page::totalWord() + rtexts::countText(0)));
    }

    void filesKeep101EntriesAndARestartReadsThose()
    {
        RegistrationBed bed;
        // Memory keeps all 150 entries, but only the first 101 go to the files, so a restart reads
        // back 101.
        bed.list->setEntries(numberedEntries(150));
        QCOMPARE(bed.list->count(), 150);
        const QStringList names = fileLines(bed, rtexts::namesFile());
        QCOMPARE(names.size(), 101 + 2); // 101 lines, the final empty line, and what follows it
        QCOMPARE(names.at(100), "site 100");
        QCOMPARE(fileLines(bed, rtexts::addressesFile()).at(100), "/sites/100");
        // The page shows the list as it is in memory.
        QVERIFY(bed.fileText(rtexts::pageFile()).contains(rtexts::countText(150)));

        const auto restarted = bed.reloaded();
        QCOMPARE(restarted->count(), 101);
        QCOMPARE(restarted->entries(), numberedEntries(101));
    }

    void aHugeFileIsCutToTheCapacity()
    {
        RegistrationBed bed;
        QStringList names, addresses;
        // Ten thousand lines are far more than the list can hold.
        for (int i = 0; i < 10000; ++i) {
            names.append(QString("name %1").arg(i));
            addresses.append(QString("/x/%1").arg(i));
        }
        QDir().mkpath(bed.settings.path());
        writeBytes(bed.settings.filePath(rtexts::namesFile()), settingsBytes(names));
        writeBytes(bed.settings.filePath(rtexts::addressesFile()), settingsBytes(addresses));
        bed.list->load();
        // Loading stops at kCapacity entries and the last one is "name 3000", so kCapacity here is
        // 3001; saving then writes only kSavedCount of them, which is what a reload finds.
        QCOMPARE(bed.list->count(), RegistrationList::kCapacity);
        QCOMPARE(bed.list->entries().last().name, "name 3000");
        bed.list->save();
        QCOMPARE(bed.reloaded()->count(), RegistrationList::kSavedCount);
    }

    void aNameMissingFromItsFileReadsEmpty()
    {
        RegistrationBed bed;
        QDir().mkpath(bed.settings.path());
        // The names file has one line for two addresses; the missing name reads as empty, and the
        // entry is still kept.
        writeBytes(bed.settings.filePath(rtexts::namesFile()), settingsBytes({"a"}));
        writeBytes(bed.settings.filePath(rtexts::addressesFile()), settingsBytes({"/a", "/b"}));
        bed.list->load();
        QCOMPARE(bed.list->entries(), (QList<RegistrationEntry>{{"/a", "a"}, {"/b", ""}}));
    }

    void anEmptyNameKeepsTheNamesAfterItInPlace()
    {
        RegistrationBed bed;
        const QList<RegistrationEntry> entries = {{"/a", "a"}, {"/b", ""}, {"/c", "c"}};
        bed.list->setEntries(entries);
        // The empty name is written as an empty line, so c stays on the third line and pairs with
        // /c again on reload.
        QCOMPARE(bed.fileBytes(rtexts::namesFile()), QByteArray("a\r\n\r\nc\r\n\r\n"));
        QCOMPARE(bed.reloaded()->entries(), entries);
    }

    void lineBreaksCannotSplitAnEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("CR LF") << "two\r\nlines"
                               << "twolines";
        QTest::newRow("lone LF") << "a\nb"
                                 << "ab";
        QTest::newRow("lone CR") << "a\rb"
                                 << "ab";
        QTest::newRow("markup stays as typed") << "<b>bold</b>"
                                               << "<b>bold</b>";
    }
    void lineBreaksCannotSplitAnEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        RegistrationBed bed;
        // CR and LF are removed from names and addresses alike and nothing is put in their place,
        // so "/b\r\nc" becomes "/bc"; markup is kept as typed.
        bed.list->setEntries({{"/a", name}, {"/b\r\nc", "b"}});
        QCOMPARE(bed.list->entries(), (QList<RegistrationEntry>{{"/a", stored}, {"/bc", "b"}}));
        QCOMPARE(bed.reloaded()->entries(), bed.list->entries());
    }

    void entriesWithoutAddressAreNotTaken()
    {
        RegistrationBed bed;
        // An entry with an empty address is left out, and its name with it.
        bed.list->setEntries({{"/a", "a"}, {"", "lost"}, {"/c", "c"}});
        QCOMPARE(bed.list->addresses(), (QStringList{"/a", "/c"}));
    }

    void namesOutsideCp932SurviveARestart()
    {
        RegistrationBed bed;
        // A name with an accented letter and an emoji, both outside Cp932, is read back unchanged.
        bed.list->setEntries({{"/música/", "Música 🎵"}});
        QCOMPARE(bed.reloaded()->entries(), bed.list->entries());
    }

    void newEntriesArePlacedByTheOrderOption_data()
    {
        QTest::addColumn<bool>("inOrder");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("in the order added") << true << QStringList{"/a", "/b", "/new"};
        QTest::newRow("newest first") << false << QStringList{"/new", "/a", "/b"};
    }
    void newEntriesArePlacedByTheOrderOption()
    {
        QFETCH(bool, inOrder);
        QFETCH(QStringList, addresses);
        RegistrationBed bed;
        // With bookmarksInOrder on, a new entry goes to the end of the list; with it off, to the
        // front.
        bed.lastRun.values().bookmarksInOrder = inOrder;
        bed.list->setEntries({{"/a", "a"}, {"/b", "b"}});
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {ScriptedRegistrationPrompt::confirmed("New")};
        bed.list->registerCurrentPage("/new", "Proposed", prompt);
        // The prompt is offered the page title, but the entry takes the name confirmed there,
        // "New".
        QCOMPARE(prompt.proposedNames, QStringList{"Proposed"});
        QCOMPARE(bed.list->addresses(), addresses);
        QCOMPARE(bed.reloaded()->addresses(), addresses);
    }

    void registeringAPageTwiceIsRefused()
    {
        RegistrationBed bed;
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {ScriptedRegistrationPrompt::confirmed("Kaede"),
                          ScriptedRegistrationPrompt::confirmed("Again")};
        bed.list->registerCurrentPage("https://example.org/", "Kaede", prompt);
        const QByteArray names = bed.fileBytes(rtexts::namesFile());
        // Registering the same address again shows one message and changes neither the list nor
        // the names file.
        bed.list->registerCurrentPage("https://example.org/", "Kaede", prompt);
        QCOMPARE(bed.fakes.prompter.messages, QStringList{rtexts::pageAlreadyRegistered()});
        QCOMPARE(bed.list->entries(),
                 (QList<RegistrationEntry>{{"https://example.org/", "Kaede"}}));
        QCOMPARE(bed.fileBytes(rtexts::namesFile()), names);
    }

    void duplicatesAreComparedExactly()
    {
        RegistrationBed bed;
        bed.list->setEntries({{"https://example.org/A", "a"}});
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {ScriptedRegistrationPrompt::confirmed("b")};
        // Addresses that differ only in letter case count as different, so the page is added
        // without a message.
        bed.list->registerCurrentPage("https://example.org/a", "b", prompt);
        QCOMPARE(bed.list->count(), 2);
        QVERIFY(bed.fakes.prompter.messages.isEmpty());
    }

    void theRegisterDialogDecidesWhereThePageGoes_data()
    {
        QTest::addColumn<RegisterChoice>("choice");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("bookmarkOffers");
        // A cancelled choice adds nothing. The list box adds the entry and the bookmarks box emits
        // bookmarkOfferRequested, each on its own.
        QTest::newRow("cancelled") << RegisterChoice() << 0 << 0;
        QTest::newRow("list only")
            << ScriptedRegistrationPrompt::confirmed("n", true, false) << 1 << 0;
        QTest::newRow("bookmarks only")
            << ScriptedRegistrationPrompt::confirmed("n", false, true) << 0 << 1;
        QTest::newRow("both") << ScriptedRegistrationPrompt::confirmed("n", true, true) << 1 << 1;
    }
    void theRegisterDialogDecidesWhereThePageGoes()
    {
        QFETCH(RegisterChoice, choice);
        QFETCH(int, count);
        QFETCH(int, bookmarkOffers);
        RegistrationBed bed;
        QSignalSpy offers(bed.list.get(), &RegistrationList::bookmarkOfferRequested);
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {choice};
        bed.list->registerCurrentPage("https://example.org/", "t", prompt);
        QCOMPARE(bed.list->count(), count);
        QCOMPARE(offers.count(), bookmarkOffers);
        // The offer carries the address and the confirmed name "n", not the title "t".
        if (bookmarkOffers)
            QCOMPARE(offers.first().first().value<RegistrationEntry>(),
                     (RegistrationEntry{"https://example.org/", "n"}));
    }

    void droppedPathsRegisterAFolderOrAPage_data()
    {
        QTest::addColumn<QString>("dropped"); // relative to a temporary folder
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("proposedName");
        // Page files register as themselves, with the file name and its suffix as the proposed
        // name. Another file registers its folder, named after that folder, and a folder registers
        // itself.
        QTest::newRow("page file") << "Docs/page.html"
                                   << "Docs/page.html"
                                   << "page.html";
        QTest::newRow("old page file") << "Docs/page.htm"
                                       << "Docs/page.htm"
                                       << "page.htm";
        QTest::newRow("song registers its folder") << "Docs/song.mp3"
                                                   << "Docs"
                                                   << "Docs";
        QTest::newRow("folder as it is") << "Docs"
                                         << "Docs"
                                         << "Docs";
    }
    void droppedPathsRegisterAFolderOrAPage()
    {
        QFETCH(QString, dropped);
        QFETCH(QString, address);
        QFETCH(QString, proposedName);
        RegistrationBed bed;
        const QDir root(bed.dir.path());
        root.mkpath("Docs");
        writeBytes(root.filePath("Docs/page.html"), "<html></html>");
        writeBytes(root.filePath("Docs/page.htm"), "<html></html>");
        writeBytes(root.filePath("Docs/song.mp3"), "ID3");
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {ScriptedRegistrationPrompt::confirmed("Mine")};
        // Two paths are dropped, but only one dialog is shown and only one entry is added, for the
        // first path; the second path, Docs, adds nothing of its own.
        bed.list->registerDroppedPaths({root.filePath(dropped), root.filePath("Docs")}, prompt);
        QCOMPARE(prompt.proposedNames, QStringList{proposedName});
        QCOMPARE(bed.list->entries(), (QList<RegistrationEntry>{{root.filePath(address), "Mine"}}));
    }

    void droppedPathRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        // /a.b keeps its own path, while /song.mp3 and /pics/x/a.jpg give their folders, the root
        // folder being "/".
        QTest::newRow("short file name stays") << "/a.b"
                                               << "/a.b";
        QTest::newRow("file at the root") << "/song.mp3"
                                          << "/";
        QTest::newRow("picture registers its folder") << "/pics/x/a.jpg"
                                                      << "/pics/x";
    }
    void droppedPathRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, address);
        QCOMPARE(RegistrationList::addressForDroppedPath(path), address);
    }

    void aKnownDroppedPathIsRefusedBeforeTheDialog()
    {
        RegistrationBed bed;
        bed.list->setEntries({{bed.dir.path(), "here"}});
        ScriptedRegistrationPrompt prompt;
        // The dropped path is already an address in the list, so it is refused with a message
        // before any name is proposed.
        bed.list->registerDroppedPaths({bed.dir.path()}, prompt);
        QVERIFY(prompt.proposedNames.isEmpty());
        QCOMPARE(bed.fakes.prompter.messages, QStringList{rtexts::pathAlreadyRegistered()});
        QCOMPARE(bed.list->count(), 1);
    }

    void aCancelledDropLeavesTheListAsItWas()
    {
        RegistrationBed bed;
        bed.list->setEntries({{"/a", "a"}});
        const QByteArray page = bed.pageBytes();
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {RegisterChoice()};
        // Cancelling leaves both the addresses and the page bytes as they were.
        bed.list->registerDroppedPaths({bed.dir.path()}, prompt);
        QCOMPARE(bed.list->addresses(), QStringList{"/a"});
        QCOMPARE(bed.pageBytes(), page);
    }

    void aDropRegistersEvenWhenOnlyTheBookmarkBoxIsTicked()
    {
        RegistrationBed bed;
        QSignalSpy offers(bed.list.get(), &RegistrationList::bookmarkOfferRequested);
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {ScriptedRegistrationPrompt::confirmed("d", false, true)};
        // Unlike registering the page shown, a drop adds the entry to the list even when only the
        // bookmarks box is ticked, and no bookmark offer is made.
        bed.list->registerDroppedPaths({bed.dir.path()}, prompt);
        QCOMPARE(bed.list->count(), 1);
        QCOMPARE(offers.count(), 0);
    }

    void aFullListRefusesNewEntriesWithABeep()
    {
        RegistrationBed bed;
        // setEntries cuts the list down to kCapacity. Registering the page then beeps and adds
        // nothing, and appendEntries leaves the count at kCapacity.
        bed.list->setEntries(numberedEntries(RegistrationList::kCapacity + 5));
        QCOMPARE(bed.list->count(), RegistrationList::kCapacity);
        ScriptedRegistrationPrompt prompt;
        prompt.choices = {ScriptedRegistrationPrompt::confirmed("x")};
        bed.list->registerCurrentPage("/new", "x", prompt);
        QCOMPARE(bed.fakes.beeper.count, 1);
        QVERIFY(!bed.list->contains("/new"));
        bed.list->appendEntries({{"/more", "more"}});
        QCOMPARE(bed.list->count(), RegistrationList::kCapacity);
    }

    void aDropReplacesOrAppendsAndAsksForThePage()
    {
        RegistrationBed bed;
        bed.list->setEntries({{"/old", "old"}});
        QSignalSpy handedOver(bed.list.get(), &RegistrationList::handedOver);
        RegistrationList &handOver = *bed.list;

        // Keeping the previous list before each hand-over makes previousEntries the list as it
        // stood at that moment: first only /old, later /old and /p/a.jpg, hence its size of 2.
        handOver.keepPreviousRegistrationList();
        handOver.appendRegistrations({{"/p/a.jpg", "a"}});
        QCOMPARE(bed.list->addresses(), (QStringList{"/old", "/p/a.jpg"}));
        QCOMPARE(bed.list->previousEntries(), (QList<RegistrationEntry>{{"/old", "old"}}));

        handOver.keepPreviousRegistrationList();
        handOver.replaceRegistrations({{"/p/b.png", "b"}});
        QCOMPARE(bed.list->addresses(), QStringList{"/p/b.png"});
        QCOMPARE(bed.list->previousEntries().size(), 2);
        QCOMPARE(bed.reloaded()->addresses(), QStringList{"/p/b.png"});
        // The replacement is saved and the page is rewritten. The page starts with the first four
        // default pieces in the file's encoding and lists the picture as an image.
        QVERIFY(bed.pageBytes().startsWith(TextCodec::encode(
            LastRunFile::defaultTemplatePieces(bed.programFolder).mid(0, 4).join(""))));
        QVERIFY(bed.fileText(rtexts::pageFile()).contains("<BR><img src='/p/b.png'  >"));

        // handedOver fires once per hand-over, with false as its argument for the append and true
        // for the replace.
        QCOMPARE(handedOver.count(), 2);
        QCOMPARE(handedOver.at(0).first().toBool(), false);
        QCOMPARE(handedOver.at(1).first().toBool(), true);
    }

    void thePageStepZoomsAPictureListedFirst_data()
    {
        QTest::addColumn<QString>("firstAddress");
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QList<double>>("zooms");
        // A zoom is applied only when the first entry is a picture and the browser reports a valid
        // image size; the 200 by 100 image gets 4.0.
        QTest::newRow("picture first") << "/p/a.jpg" << QSize(200, 100) << QList<double>{4.0};
        QTest::newRow("no picture first") << "/docs" << QSize(200, 100) << QList<double>();
        QTest::newRow("picture not loaded") << "/p/a.jpg" << QSize() << QList<double>();
    }
    void thePageStepZoomsAPictureListedFirst()
    {
        QFETCH(QString, firstAddress);
        QFETCH(QSize, imageSize);
        QFETCH(QList<double>, zooms);
        RegistrationBed bed;
        bed.list->setEntries({{firstAddress, "first"}, {"/x/b.png", "b"}});
        FakeBrowser browser;
        browser.imageSize = imageSize;
        bed.list->runPageStep(browser);
        QCOMPARE(browser.zooms, zooms);
    }

    void aFailedWriteIsReportedOnceAndTheListKept()
    {
        RegistrationBed bed;
        bed.list->load();
        // A folder where the names file should be makes every write of it fail.
        QFile::remove(bed.settings.filePath(rtexts::namesFile()));
        QDir(bed.settings.path()).mkdir(rtexts::namesFile());
        // Both saves fail on the names file, yet the list keeps both entries and only one message
        // is shown for the two failures.
        bed.list->setEntries({{"/a", "a"}});
        bed.list->setEntries({{"/a", "a"}, {"/b", "b"}});
        QCOMPARE(bed.list->count(), 2);
        QCOMPARE(bed.fakes.prompter.messages.size(), 1); // one report for the file
        // The addresses stay in step with the names they belong to; the page goes on.
        QCOMPARE(bed.fileBytes(rtexts::addressesFile()), QByteArray());
        QVERIFY(bed.fileText(rtexts::pageFile()).contains(rtexts::countText(2)));
    }

    // A helper process saves one list after another until it is killed; each list is told from
    // the others by its generation, and each name from its address by its number.
    void aKillDuringSavesLeavesTheOldOrTheNewList()
    {
        RegistrationBed bed;
        QSet<int> generationsSeen;
        // Each of the twenty rounds starts a writer, waits until its first list is saved, lets it
        // run 1 to 59 ms more, and then kills it with SIGKILL so that no cleanup runs.
        for (int round = 0; round < 20; ++round) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(),
                         {kWriterOption, bed.settings.path()});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead(20000)); // the first list is on disk
            QTest::qWait(QRandomGenerator::global()->bounded(1, 60));
            ::kill(writer.processId(), SIGKILL);
            QVERIFY(writer.waitForFinished());

            // Whatever was on disk at the kill must reload as one whole generation: the first
            // address tells which generation it is, and every entry must match that generation
            // exactly.
            const auto list = bed.reloaded();
            QVERIFY(list->count() > 0);
            const int generation = list->entries().first().address.section('/', 2, 2).toInt();
            QCOMPARE(list->entries(), generationEntries(generation));
            generationsSeen.insert(generation);
        }
        // Seeing more than one generation across all rounds shows that kills also landed after
        // later saves, not only after the first.
        QVERIFY(generationsSeen.size() > 1);
    }
};

int main(int argc, char *argv[])
{
    // Exactly a writer option and a folder make this run the writer, whose loop does not return;
    // any other arguments run the tests.
    if (argc == 3 && QByteArray(argv[1]) == kWriterOption)
        return writeListsUntilKilled(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestRegistrationList test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_registrationlist.moc"
