// The pictures, pages and Internet shortcuts of a drop, taken into the registration list.
#include "browser/PaneTexts.h"
#include "browser/RegistrationFileHandOver.h"
#include "browser/tst_registration_support.h"

#include <QFileInfo>
#include <QTest>

using namespace kaede;
using namespace kaede::test;

namespace {

struct Bed : RegistrationBed {
    RegistrationFileHandOver handOver{*list, fakes.prompter, fakes.clipboard};

    // Writes a file under the "files" folder inside the temporary folder and creates any folders
    // in the relative path first, so "album/c.jpg" lands in files/album; the content defaults to
    // one byte.
    QString make(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = QDir(dir.path()).filePath("files/" + relative);
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, bytes);
        return path;
    }
};

} // namespace

class RegistrationFileHandOverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Names drop only the last suffix: c.jpg gives "c" and a.b.htm gives "a.b". Keeping the
    // previous list before appending is what leaves the old entry in previousEntries, and
    // replacing leaves only the given files in the list.
    void filesAreNamedByTheirBaseNames()
    {
        Bed bed;
        bed.list->setEntries({{"/old", "old"}});
        const QString picture = bed.make("album/c.jpg");
        const QString page = bed.make("a.b.htm");
        bed.handOver.keepPreviousList();
        bed.handOver.appendFiles({picture, page});
        QCOMPARE(bed.list->entries(),
                 (QList<RegistrationEntry>{{"/old", "old"}, {picture, "c"}, {page, "a.b"}}));
        QCOMPARE(bed.list->previousEntries(), (QList<RegistrationEntry>{{"/old", "old"}}));
        bed.handOver.replaceWithFiles({picture});
        QCOMPARE(bed.list->entries(), (QList<RegistrationEntry>{{picture, "c"}}));
    }

    // The URL line of the shortcut becomes the address and its file name without .url becomes the
    // name; the shortcut file is then removed and nothing is reported.
    void aShortcutMovesIntoTheList()
    {
        Bed bed;
        const QString shortcut =
            bed.make("Kaede Site.url", "[InternetShortcut]\r\nURL=https://example.org/a?b=c\r\n");
        bed.handOver.appendFiles({shortcut});
        QCOMPARE(bed.list->entries(),
                 (QList<RegistrationEntry>{{"https://example.org/a?b=c", "Kaede Site"}}));
        QVERIFY(!QFile::exists(shortcut));
        QVERIFY(bed.fakes.prompter.messages.isEmpty());
    }

    // What the name promises is not what lies there: a link to nothing, a FIFO that would wait
    // for a writer for ever, a device that never ends. None is read; each is reported and kept.
    void aShortcutThatCannotBeReadIsReportedAndKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to nothing") << "dangling";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
    }
    // Each unreadable shortcut still becomes an entry with its own path as the address; the path
    // is reported, put on the clipboard, and left on disk.
    void aShortcutThatCannotBeReadIsReportedAndKept()
    {
        QFETCH(QString, kind);
        Bed bed;
        const QString path = QDir(bed.dir.path()).filePath("Broken.url");
        if (kind == "dangling")
            QVERIFY(QFile::link(bed.dir.filePath("nowhere"), path));
        else
            QVERIFY(test::makeForeignFile(path, kind));
        bed.handOver.appendFiles({path});
        QCOMPARE(bed.fakes.prompter.messages,
                 QStringList{browserTexts::pane::badShortcutFileName() + path});
        QCOMPARE(bed.fakes.clipboard.content, path);
        QCOMPARE(bed.list->entries(), (QList<RegistrationEntry>{{path, "Broken"}}));
        // QFileInfo::exists follows a link, so a dangling link counts as missing there and its
        // presence is checked with isSymLink instead.
        QVERIFY(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    }

    void aShortcutWithoutAnAddressIsKept()
    {
        Bed bed;
        const QString shortcut = bed.make("Empty.url", "[InternetShortcut]\r\n");
        bed.handOver.appendFiles({shortcut});
        // Without a URL line the shortcut file stays on disk.
        QVERIFY(QFile::exists(shortcut));
    }

    void picturesNamedLikeAShortcutAreNeverDeleted()
    {
        Bed bed;
        // Only a final .url suffix marks a shortcut. This file ends in .jpg, so it is kept and
        // named "photo.url", and the .url inside the folder name counts for nothing.
        const QString picture = bed.make("my.url.pics/photo.url.jpg");
        bed.handOver.replaceWithFiles({picture});
        QCOMPARE(bed.list->entries(), (QList<RegistrationEntry>{{picture, "photo.url"}}));
        QVERIFY(QFile::exists(picture));
    }
};

QTEST_GUILESS_MAIN(RegistrationFileHandOverTest)
#include "tst_registrationfilehandover.moc"
