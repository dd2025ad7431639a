/*
 * Checks the collection window layout: load() reads height, width, font size and splitter position
 * from four lines of the song window layout file, and save() writes them back. A missing file or a
 * missing splitter line yields the default values and rewrites the file with them, while an
 * unusable single value falls back on its own without a rewrite. place() turns width, height and
 * splitter into rectangles for every control, and the expected offsets below are measured from the
 * list bottom and the splitter.
 */
#include "collections/CollectionWindowLayout.h"
#include "collections/CollectionsTexts.h"
#include "settings/SettingsFolder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;

class TestCollectionWindowLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void file_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<int>("splitter");
        QTest::addColumn<bool>("defaultsWritten");
        using S = QStringList;
        QTest::newRow("new file") << S{} << 7875 << 10845 << 11.0 << 4680 << true;
        // Three lines are not enough: even the readable height and width give way to the defaults,
        // which are written back.
        QTest::newRow("no splitter line")
            << S{"9000", "12000", "12"} << 7875 << 10845 << 11.0 << 4680 << true;
        QTest::newRow("read back as whole numbers")
            << S{"9000.4", "12000.6", "9.75", "5000"} << 9000 << 12001 << 10.0 << 5000 << false;
        QTest::newRow("a value that is no number falls back")
            << S{"high", "-5", "0", "5000"} << 7875 << 10845 << 11.0 << 5000 << false;
    }
    void file()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(double, fontSize);
        QFETCH(int, splitter);
        QFETCH(bool, defaultsWritten);
        QTemporaryDir dir;
        SettingsFolder settings(dir.path(), dir.path());
        const QString path = settings.filePath(texts::songWindowLayoutFile());
        if (!lines.isEmpty())
            test::writeBytes(path, test::settingsBytes(lines));
        CollectionWindowLayout layout(settings, texts::songWindowLayoutFile());
        const CollectionWindowLayout::Values values = layout.load();
        QCOMPARE(values.height, height);
        QCOMPARE(values.width, width);
        QCOMPARE(values.fontSize, fontSize);
        QCOMPARE(values.splitterLeft, splitter);
        if (defaultsWritten)
            QCOMPARE(test::readBytes(path), test::settingsBytes({"7875", "10845", "11", "4680"}));
    }

    void writtenAsSinglePrecisionNumbers()
    {
        QTemporaryDir dir;
        SettingsFolder settings(dir.path(), dir.path());
        CollectionWindowLayout layout(settings, texts::songWindowLayoutFile());
        // Saving keeps 9.75 as written, unlike load, which rounds it.
        layout.save({8000, 11000, 9.75, 4321});
        QCOMPARE(test::readBytes(settings.filePath(texts::songWindowLayoutFile())),
                 test::settingsBytes({"8000", "11000", "9.75", "4321"}));
    }

    void controlsFollowTheSizeAndTheSplitter()
    {
        // Arguments are width, height, splitter; the lists take the height minus 2235, and the
        // rows below are placed from that list height.
        const auto p = CollectionWindowLayout::place(10845, 7875, 4680);
        const int listHeight = 7875 - 2235;
        QCOMPARE(p.names.left(), 100);
        QCOMPARE(p.names.width(), 4680 - 120);
        QCOMPARE(p.names.height(), listHeight);
        QCOMPARE(p.songs.left(), 4680 + 120);
        QCOMPARE(p.songs.width(), 10845 - 4680 - 500);
        QCOMPARE(p.splitter.left(), 4680);
        QCOMPARE(p.arrows[2].left(), p.songs.left());
        QCOMPARE(p.arrows[3].left(), p.songs.left() + 330);
        QCOMPARE(p.arrows[0].top(), listHeight + 640);
        QCOMPARE(p.namesCount.left(), p.arrows[1].left() + 500);
        QCOMPARE(p.songsCount.left(), p.arrows[3].left() + 500);
        QCOMPARE(p.comment.top(), listHeight + 1080);
        QCOMPARE(p.comment.width(), 10845 - 3000);
        QCOMPARE(p.cancel.left(), 10845 - 2740);
        QCOMPARE(p.ok.left(), p.cancel.left() + 1180);
        QCOMPARE(p.ok.top(), listHeight + 1200);
        // A resize to width 10000 puts the splitter at 100 + 4500 + 100, that is 4700.
        QCOMPARE(CollectionWindowLayout::splitterAfterResize(10000), 100 + 4500 + 100);
        // A splitter stored beyond the window leaves both lists some room.
        const auto narrow = CollectionWindowLayout::place(6000, 7875, 9000);
        QVERIFY(narrow.songs.right() < 6000);
        QVERIFY(narrow.songs.width() > 0);
    }
};

QTEST_GUILESS_MAIN(TestCollectionWindowLayout)
#include "tst_collectionwindowlayout.moc"
