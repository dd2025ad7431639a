// A folder's entries as the folder view lists them, and the orders of its columns.
#include "folderview/FolderListing.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;

namespace {

// Collects the entry names in list order, so a whole sort result can be checked with one
// QStringList comparison.
QStringList namesOf(const QList<FolderEntry> &entries)
{
    QStringList names;
    for (const FolderEntry &entry : entries)
        names.append(entry.name);
    return names;
}

// Builds a plain file entry. The fields are name, size, modified and isDir, in that order, and
// isDir is false. Size and date default to 0, so name-only rows need neither.
FolderEntry file(const QString &name, qint64 size = 0, qint64 modified = 0)
{
    return {name, size, modified, false};
}

// A folder entry always has size 4096 and date 0. In the size and date rows the folders still come
// first, although 4096 is the largest size, so folders lead whatever their size.
FolderEntry folder(const QString &name)
{
    return {name, 4096, 0, true};
}

} // namespace

class TestFolderListing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheFolderOwnEntries()
    {
        QTemporaryDir dir;
        // mkpath makes both sub and sub/deeper. The nested folder, sub/inside.txt and .hidden must
        // all stay out of the listing, while the symlink at 179 is listed like a file.
        QDir().mkpath(dir.filePath("sub/deeper"));
        test::writeBytes(dir.filePath("a.mp3"), QByteArray(1234, 'x'));
        test::writeBytes(dir.filePath(".hidden"), "x");
        test::writeBytes(dir.filePath("sub/inside.txt"), "x");
        QFile::link(dir.filePath("a.mp3"), dir.filePath("link.mp3"));
        QList<FolderEntry> entries = FolderListing::read(dir.path());
        FolderListing::sort(entries, FolderListing::NameColumn, Qt::AscendingOrder);
        QCOMPARE(namesOf(entries), (QStringList{"sub", "a.mp3", "link.mp3"}));
        QVERIFY(entries.at(0).isDir);
        // The 1234 bytes written at 176 are reported as the size.
        QCOMPARE(entries.at(1).size, 1234);
        // modified is in milliseconds since the epoch, so a file just written must be within a
        // minute (60000 ms) of now.
        QVERIFY(qAbs(entries.at(1).modified - QDateTime::currentMSecsSinceEpoch()) < 60000);
        // A folder that does not exist reads as an empty list, with no error.
        QVERIFY(FolderListing::read(dir.filePath("missing")).isEmpty());
    }

    void sorts_data()
    {
        // column and order are carried as plain ints and cast back to the enum types at 215.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        // Names compare numbers by value and ignore case. "Disc 2" comes before "disc 10", and
        // "Track 2.mp3" before "track 10.mp3". Folders come first in ascending order and last in
        // descending order.
        QTest::newRow("names as people read them")
            << int(FolderListing::NameColumn) << int(Qt::AscendingOrder)
            << QStringList{"Disc 2", "disc 10", "b", "Track 2.mp3", "track 10.mp3", "z.jpg"};
        QTest::newRow("names reversed")
            << int(FolderListing::NameColumn) << int(Qt::DescendingOrder)
            << QStringList{"z.jpg", "track 10.mp3", "Track 2.mp3", "b", "disc 10", "Disc 2"};
        // Sizes: b and z.jpg are both 100 and go by name, and the two tracks are both 300 and go
        // by name with 2 before 10.
        QTest::newRow("size, equal sizes by name")
            << int(FolderListing::SizeColumn) << int(Qt::AscendingOrder)
            << QStringList{"Disc 2", "disc 10", "b", "z.jpg", "Track 2.mp3", "track 10.mp3"};
        // Dates after the folders (date 0) are track 10 (1), b (2), z.jpg (3) and Track 2 (4).
        QTest::newRow("date") << int(FolderListing::ModifiedColumn) << int(Qt::AscendingOrder)
                              << QStringList{"Disc 2", "disc 10", "track 10.mp3",
                                             "b",      "z.jpg",   "Track 2.mp3"};
    }
    void sorts()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        QList<FolderEntry> entries{
            file("track 10.mp3", 300, 1), file("z.jpg", 100, 3), folder("disc 10"),
            file("Track 2.mp3", 300, 4),  file("b", 100, 2),     folder("Disc 2")};
        FolderListing::sort(entries, column, Qt::SortOrder(order));
        QCOMPARE(namesOf(entries), names);
    }

    void sortsByTypeWithFoldersFirst()
    {
        QList<FolderEntry> entries{file("b.mp3"), file("a.jpg"), folder("f"), file("c.mp3"),
                                   file("d.jpg")};
        FolderListing::sort(entries, FolderListing::TypeColumn, Qt::AscendingOrder);
        QCOMPARE(entries.first().name, QString("f"));
        // Each kind together, by name within it.
        const QStringList names = namesOf(entries);
        QVERIFY(qAbs(names.indexOf("a.jpg") - names.indexOf("d.jpg")) == 1);
        QVERIFY(names.indexOf("b.mp3") + 1 == names.indexOf("c.mp3"));
        // The type ignores the case of the extension, and a folder's type differs from any file's
        // type.
        QCOMPARE(FolderListing::typeOf(file("x.MP3")), FolderListing::typeOf(file("y.mp3")));
        QVERIFY(FolderListing::typeOf(folder("f")) != FolderListing::typeOf(file("y.mp3")));
    }
};

// Runs the test slots with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
