// Internet shortcut files on the desktop: their names, their bytes, and what happens when the
// desktop cannot take them.
#include "browser/InternetShortcut.h"
#include "browser/PaneTexts.h"
#include "platform/TextCodec.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;

class InternetShortcutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void cleansTheFileName_data();
    void cleansTheFileName();
    void writesTheFileText_data();
    void writesTheFileText();
    void writesOnTheDesktopAndReplacesAnOldFile();
    void twoShortcutsOfOneNameLeaveTheLaterOne();
    void makesAMissingDesktopFolder();
    void reportsADesktopThatCannotBeWrittenOnce();
    void onlyShortcutFileNamesAreReadAsShortcuts_data();
    void onlyShortcutFileNamesAreReadAsShortcuts();

private:
    // Full path of a name inside this test's desktop folder.
    QString desktopFile(const QString &name) const
    {
        return QDir(m_desktop->path()).filePath(name);
    }

    std::unique_ptr<QTemporaryDir> m_desktop;
    std::unique_ptr<kaede::test::FakeServices> m_services;
};

void InternetShortcutTest::init()
{
    // Every test gets its own empty desktop folder, removed when it is replaced.
    m_desktop = std::make_unique<QTemporaryDir>();
    QVERIFY(m_desktop->isValid());
    m_services = std::make_unique<kaede::test::FakeServices>();
    m_services->desktop.folder = m_desktop->path();
}

void InternetShortcutTest::onlyShortcutFileNamesAreReadAsShortcuts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shortcut");
    // Only a final ".url" extension counts, in any case; ".url" elsewhere in the path does not.
    QTest::newRow("shortcut") << "/d/Site.url" << true;
    QTest::newRow("upper-case shortcut") << "/d/SITE.URL" << true;
    QTest::newRow("picture in a .url folder") << "/d/my.url.pics/p.jpg" << false;
    QTest::newRow("picture with .url in its name") << "/d/photo.url.jpg" << false;
}

void InternetShortcutTest::onlyShortcutFileNamesAreReadAsShortcuts()
{
    QFETCH(QString, path);
    QFETCH(bool, shortcut);
    QCOMPARE(InternetShortcut::isShortcutFile(path), shortcut);
}

void InternetShortcutTest::cleansTheFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    // Colon, slash and question mark each become "-".
    QTest::newRow("colon, slash, question mark") << "Top: News/Sports?"
                                                 << "Top- News-Sports-.url";
    // Quotes and angle brackets are dropped, leaving the spaces around them.
    QTest::newRow("quotes and angle brackets") << "say \"hi\" <b>"
                                               << "say hi b.url";
    // An empty title leaves just the extension.
    QTest::newRow("no title") << ""
                              << ".url";
    // The bar is dropped, while the backslash and the star become "-".
    QTest::newRow("bar, backslash, star") << "a|b\\c*d"
                                          << "ab-c-d.url";
    // Fifty colons give fifty dashes, so runs are neither merged nor shortened.
    QTest::newRow("many of one character")
        << QString(":").repeated(50) << QString("-").repeated(50) + ".url";
    // The full-width colon is not one of the replaced characters.
    QTest::newRow("japanese kept") << "楓：ブラウザ"
                                   << "楓：ブラウザ.url";
}

void InternetShortcutTest::cleansTheFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QCOMPARE(InternetShortcut::fileNameFor(title), fileName);
}

void InternetShortcutTest::writesTheFileText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("urlLine");
    QTest::newRow("web page") << "https://example.invalid/a?b=1"
                              << "https://example.invalid/a?b=1";
    QTest::newRow("japanese local page") << "file:///home/楓/設定.htm"
                                         << "file:///home/楓/設定.htm";
    // A line break would let the address write lines of its own into the file.
    QTest::newRow("line breaks dropped") << "https://a.invalid/\r\nIconFile=/x"
                                         << "https://a.invalid/IconFile=/x";
}

void InternetShortcutTest::writesTheFileText()
{
    QFETCH(QString, address);
    QFETCH(QString, urlLine);
    // The section line, then the URL key and address, each ending in the line break, encoded with
    // TextCodec.
    const QString expected =
        browserTexts::pane::shortcutSection() + browserTexts::pane::lineBreak() +
        browserTexts::pane::shortcutUrlKey() + urlLine + browserTexts::pane::lineBreak();
    QCOMPARE(InternetShortcut::fileText(address), TextCodec::encode(expected));
}

void InternetShortcutTest::writesOnTheDesktopAndReplacesAnOldFile()
{
    // The old file is longer than the new text, so equal bytes show that the file was replaced,
    // not written over in place.
    kaede::test::writeBytes(desktopFile("Top- News-Sports-.url"), "old content that is longer");
    InternetShortcut shortcuts(m_services->services);
    QVERIFY(shortcuts.write("Top: News/Sports?", "https://news.invalid/"));
    QCOMPARE(kaede::test::readBytes(desktopFile("Top- News-Sports-.url")),
             InternetShortcut::fileText("https://news.invalid/"));
    QVERIFY(shortcuts.write("", "https://untitled.invalid/"));
    // An empty title still writes a file, named only ".url".
    QVERIFY(QFile::exists(desktopFile(".url")));
    QCOMPARE(m_services->prompter.messages, QStringList());
    QCOMPARE(m_services->beeper.count, 0);
}

void InternetShortcutTest::twoShortcutsOfOneNameLeaveTheLaterOne()
{
    InternetShortcut shortcuts(m_services->services);
    // writeAll returns how many files it wrote; both count even though they share one name.
    QCOMPARE(shortcuts.writeAll(
                 {{"Same", "https://first.invalid/"}, {"Same", "https://second.invalid/"}}),
             2);
    QCOMPARE(QDir(m_desktop->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Same.url"});
    QCOMPARE(kaede::test::readBytes(desktopFile("Same.url")),
             InternetShortcut::fileText("https://second.invalid/"));
}

void InternetShortcutTest::makesAMissingDesktopFolder()
{
    // A desktop folder that does not exist yet is created by the write.
    m_services->desktop.folder = desktopFile("Desktop");
    InternetShortcut shortcuts(m_services->services);
    QVERIFY(shortcuts.write("Page", "https://a.invalid/"));
    QVERIFY(QFile::exists(desktopFile("Desktop/Page.url")));
}

void InternetShortcutTest::reportsADesktopThatCannotBeWrittenOnce()
{
    // A file stands where the desktop folder should be.
    kaede::test::writeBytes(desktopFile("notafolder"), "x");
    m_services->desktop.folder = desktopFile("notafolder");
    InternetShortcut shortcuts(m_services->services);
    // Both writes fail, yet only one message is shown for the whole call.
    QCOMPARE(shortcuts.writeAll({{"One", "https://1.invalid/"}, {"Two", "https://2.invalid/"}}), 0);
    QCOMPARE(m_services->prompter.messages.size(), 1);
    QVERIFY(
        m_services->prompter.messages.first().startsWith(browserTexts::pane::shortcutNotWritten()));
    // A later single write reports its failure again with a message of its own.
    QVERIFY(!shortcuts.write("Three", "https://3.invalid/"));
    QCOMPARE(m_services->prompter.messages.size(), 2);
}

QTEST_GUILESS_MAIN(InternetShortcutTest)
#include "tst_internetshortcut.moc"
