/*
 * Tests how a Player takes dropped paths onto the song list and its add and rewrite labels. The
 * tests go through DropRules classification and DroppedPaths mime reading. Fixture builds a Player
 * over a temporary folder, a FakeMediaDevice it keeps a raw pointer to, and a HandOverRecord that
 * counts the registration signals. Each test seeds a list with startWith, optionally plays a row,
 * drops, then inspects list paths, selection, controller state, started songs, handed-over files
 * and the saved list file. Covered cases include folders, pictures, shortcuts, playlists, the song
 * limit, unreadable folders, non-Shift-JIS names and line breaks in names.
 */
#include "platform/DroppedPaths.h"
#include "player/DropIntake.h"
#include "player/DropRules.h"
#include "player/FakeMediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kaede;
using DropRules::DropTarget;
namespace texts = kaede::playerTexts;

namespace {

// What the player hands to the registration list, as the browser would receive it.
struct HandOverRecord {
    // Counts registrationListAboutToChange emissions.
    int keptPrevious = 0;
    // Each file list sent with replace set to true, in arrival order.
    QList<QStringList> replaced;
    QList<QStringList> appended;

    // Connects with the player as context, so the lambdas stop being called once the player is
    // destroyed.
    void listen(Player &player)
    {
        QObject::connect(&player, &Player::registrationListAboutToChange, &player,
                         [this] { ++keptPrevious; });
        QObject::connect(&player, &Player::registrationFilesDropped, &player,
                         [this](const QStringList &files, bool replace) {
                             (replace ? replaced : appended).append(files);
                         });
    }
};

// Members are built in declaration order. dir must come first because files and settings take
// their paths from it, and device must come before player, which takes ownership of it.
struct Fixture {
    QTemporaryDir dir;
    QString files = dir.filePath("files");
    SettingsFolder settings{dir.filePath("settings"), dir.path()};
    LastRunFile::Values options;
    test::FakeServices services;
    // The Player owns this object through the unique_ptr below; the raw pointer stays valid only
    // as long as the Fixture lives.
    test::FakeMediaDevice *device = new test::FakeMediaDevice;
    Player player{settings, options, services.services, std::unique_ptr<MediaDevice>(device)};
    HandOverRecord handOver;

    Fixture()
    {
        QDir().mkpath(files);
        handOver.listen(player);
    }
    SongList &list() { return player.songList(); }
    PlaybackController &controller() { return player.controller(); }
    // Creates a file (and its folders) under the test folder and gives its full path.
    QString make(const QString &relative, const QByteArray &bytes = "x")
    {
        // Paths are relative to the files folder, for example "album/a.mp3" becomes
        // <tmp>/files/album/a.mp3.
        const QString path = QDir(files).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        test::writeBytes(path, bytes);
        return path;
    }
    QString folder(const QString &relative)
    {
        const QString path = QDir(files).filePath(relative);
        QDir().mkpath(path);
        return path;
    }
    QStringList names()
    {
        QStringList result;
        for (const QString &path : player.songList().paths())
            result.append(QFileInfo(path).fileName());
        return result;
    }
    // Saves the seeded list so that later tests can compare the list file or reload it. A
    // playingRow of -1 leaves nothing current or playing.
    void startWith(const QStringList &paths, int playingRow = -1)
    {
        list().setPaths(paths);
        list().save();
        if (playingRow >= 0) {
            list().setCurrentIndex(playingRow);
            controller().play();
        }
    }
};

QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

} // namespace

class TestDropIntake : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a path, where it was dropped, and whether it counts as a song or as a
    // registration file.
    void classification_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("song");
        QTest::addColumn<bool>("registration");
        const int list = int(DropTarget::SongList);
        const int add = int(DropTarget::AddLabel);
        const int replace = int(DropTarget::ReplaceLabel);
        QTest::newRow("mp3 on the list") << "/m/a.mp3" << list << true << false;
        // Only an upper-case MP3 extension counts as a song; an upper-case WAV does not.
        QTest::newRow("upper-case WAV is no song") << "/m/b.WAV" << list << false << false;
        QTest::newRow("MP3 on the list") << "/m/c.MP3" << list << true << false;
        // The same MP3 counts as a song on the list and the rewrite label, but not on the add
        // label.
        QTest::newRow("MP3 on the add label") << "/m/c.MP3" << add << false << false;
        QTest::newRow("MP3 on the rewrite label") << "/m/c.MP3" << replace << true << false;
        QTest::newRow("a picture on the list is not taken") << "/m/c.jpg" << list << false << false;
        QTest::newRow("a picture on a label") << "/m/c.jpg" << add << false << true;
        QTest::newRow("a page") << "/m/p.html" << replace << false << true;
        QTest::newRow("a shortcut") << "/d/site.url" << add << false << true;
        // A name that reads as both song and picture is taken as a song.
        QTest::newRow("a song is not a picture too") << "/m/x.mp3.jpg" << add << true << false;
        // A song extension in a folder name makes the file a song even though its own extension is
        // .txt.
        QTest::newRow("substring in a folder name")
            << "/d/x.mp3.bak/notes.txt" << list << true << false;
        QTest::newRow("other files") << "/m/readme.txt" << replace << false << false;
    }
    void classification()
    {
        QFETCH(QString, path);
        QFETCH(int, target);
        QFETCH(bool, song);
        QFETCH(bool, registration);
        QCOMPARE(DropRules::isDroppedSong(path, DropTarget(target)), song);
        // The registration check runs only for paths that are not songs, because song takes
        // precedence.
        if (!song)
            QCOMPARE(DropRules::isDroppedRegistrationFile(path, DropTarget(target)), registration);
    }

    void dropsCarryLocalPathsOnly()
    {
        QMimeData text;
        text.setText("/m/a.mp3");
        QVERIFY(DroppedPaths::fromMimeData(&text).isEmpty());
        QMimeData files;
        // The web URL is dropped, the folder's trailing slash is removed, and the root "/" is
        // kept.
        files.setUrls({QUrl::fromLocalFile("/m/b.mp3"), QUrl("https://example.org/c.mp3"),
                       QUrl::fromLocalFile("/m/album/"), QUrl::fromLocalFile("/")});
        QCOMPARE(DroppedPaths::fromMimeData(&files), (QStringList{"/m/b.mp3", "/m/album", "/"}));
        QVERIFY(DroppedPaths::carriesFiles(&files));
        QVERIFY(!DroppedPaths::carriesFiles(nullptr));
    }

    // Only songs lying directly in the folder are taken. The upper-case WAV and the subfolder song
    // are not, while the picture is handed over as a replacing registration.
    void aFolderOnTheListTakesItsOwnSongs()
    {
        Fixture f;
        f.startWith({"/old/one.mp3"});
        f.make("album/a.mp3");
        f.make("album/b.WAV");
        f.make("album/c.jpg");
        f.make("album/sub/d.mp3");
        f.player.dropOnList({f.folder("album")});
        QCOMPARE(f.names(), QStringList{"a.mp3"});
        // The list seeded before the drop becomes the previous list.
        QCOMPARE(f.player.previousSongList().paths(), QStringList{"/old/one.mp3"});
        QCOMPARE(f.handOver.keptPrevious, 0);
        QCOMPARE(f.handOver.replaced.size(), 1);
        QCOMPARE(f.handOver.replaced.at(0), QStringList{QDir(f.files).filePath("album/c.jpg")});
        // The first new song is current and plays; the list file holds the new list.
        QCOMPARE(f.list().currentIndex(), 0);
        QCOMPARE(f.controller().state(), PlayerState::Playing);
        QCOMPARE(f.list().selectedRows(), QList<int>{0});
        SongList &list = f.list();
        // Clearing the list and loading it again shows that the drop saved the new list to disk.
        list.setPaths({});
        list.load();
        QCOMPARE(f.names(), QStringList{"a.mp3"});
    }

    // A folder's songs are placed where the folder sits among the dropped paths.
    void songsKeepTheOrderOfTheDrop()
    {
        Fixture f;
        const QString single = f.make("z.wav");
        f.make("dir/a.mp3");
        const QString last = f.make("b.mp3");
        f.player.dropOnList({single, f.folder("dir"), last});
        QCOMPARE(f.names(), (QStringList{"z.wav", "a.mp3", "b.mp3"}));
    }

    void aPictureOnTheListChangesNothing()
    {
        Fixture f;
        f.startWith({"/old/one.mp3", "/old/two.mp3"}, 1);
        f.list().setSelectionFromView({0});
        // Snapshot of the list file, so the test can show that the ignored drop did not rewrite
        // it.
        const QByteArray file = test::readBytes(f.settings.filePath(texts::songListFileName()));
        f.player.dropOnList({f.make("c.jpg")});
        QCOMPARE(f.list().paths(), (QStringList{"/old/one.mp3", "/old/two.mp3"}));
        QCOMPARE(f.list().selectedRows(), QList<int>{0});
        QCOMPARE(f.controller().state(), PlayerState::Playing); // paused for the drop, resumed
        QVERIFY(f.handOver.replaced.isEmpty());
        QCOMPARE(test::readBytes(f.settings.filePath(texts::songListFileName())), file);
    }

    // Pausing first shows that a drop on the rewrite label leaves a paused song paused.
    void aPictureOnTheRewriteLabelReplacesTheRegistrations()
    {
        Fixture f;
        f.startWith({"/old/one.mp3"}, 0);
        f.controller().pause();
        f.player.dropOnReplaceLabel({f.make("c.jpg")});
        QCOMPARE(f.list().paths(), QStringList{"/old/one.mp3"});
        QCOMPARE(f.controller().state(), PlayerState::Paused);
        QCOMPARE(f.handOver.keptPrevious, 1);
        QCOMPARE(f.handOver.replaced.size(), 1);
        QCOMPARE(fileNames(f.handOver.replaced.at(0)), QStringList{"c.jpg"});
    }

    // Pictures on the add label are appended as registrations, and the song list and playback stay
    // as they were.
    void picturesOnTheAddLabelLeaveTheSongPlaying()
    {
        Fixture f;
        f.startWith({"/old/one.mp3", "/old/two.mp3"}, 1);
        f.player.dropOnAddLabel({f.make("p.png"), f.make("q.GIF")});
        QCOMPARE(f.list().count(), 2);
        QCOMPARE(f.controller().state(), PlayerState::Playing);
        QCOMPARE(f.device->started, QStringList{"/old/two.mp3"}); // not started again
        QCOMPARE(f.handOver.appended.size(), 1);
        QCOMPARE(fileNames(f.handOver.appended.at(0)), (QStringList{"p.png", "q.GIF"}));
        // The add-label drop still records the two-song list as the previous one.
        QCOMPARE(f.player.previousSongList().paths().size(), 2);
    }

    // The folder's song is appended after the existing rows and becomes current, selected and
    // playing.
    void aFolderOnTheAddLabelAppendsAndPlaysItsFirstSong()
    {
        Fixture f;
        f.startWith({"/old/one.mp3", "/old/two.mp3"}, 0);
        f.make("more/x.mp3");
        f.player.dropOnAddLabel({f.folder("more")});
        QCOMPARE(f.names(), (QStringList{"one.mp3", "two.mp3", "x.mp3"}));
        QCOMPARE(f.list().currentIndex(), 2);
        QCOMPARE(f.controller().state(), PlayerState::Playing);
        QCOMPARE(f.device->started.last(), QDir(f.files).filePath("more/x.mp3"));
        QCOMPARE(f.list().selectedRows(), QList<int>{2});
    }

    // With playOnDrop false the new song becomes current and is announced, but playback stops.
    void withoutDropToPlayTheNewSongIsOnlyMadeCurrent()
    {
        Fixture f;
        f.options.playOnDrop = false;
        f.startWith({"/old/one.mp3"}, 0);
        QSignalSpy shown(&f.controller(), &PlaybackController::currentSongShown);
        f.player.dropOnList({f.make("new.wav")});
        QCOMPARE(f.controller().state(), PlayerState::Stopped);
        QCOMPARE(f.list().currentPath(), QDir(f.files).filePath("new.wav"));
        // The shown title is the file name without its extension: "new.wav" shows as "new".
        QCOMPARE(shown.last().at(0).toString(), QString("new"));
    }

    // Matches the classification row for "x.mp3.bak": every file in such a folder is a song,
    // including the picture, so nothing is handed over.
    void aFolderNamedLikeASongMakesEveryFileASong()
    {
        Fixture f;
        f.make("x.mp3.bak/notes.txt");
        f.make("x.mp3.bak/cover.jpg");
        f.player.dropOnList({f.folder("x.mp3.bak")});
        QStringList names = f.names();
        names.sort();
        QCOMPARE(names, (QStringList{"cover.jpg", "notes.txt"}));
        QVERIFY(f.handOver.replaced.isEmpty());
    }

    // A dropped shortcut is handed on as it is. A folder whose name contains ".url" is opened, and
    // the picture inside is handed on instead of the folder.
    void shortcutsAndPicturesInFoldersAreHandedOnAsFiles()
    {
        Fixture f;
        const QString shortcut = f.make("Kaede Site.url", "[InternetShortcut]\r\nURL=x\r\n");
        f.player.dropOnAddLabel({shortcut});
        QCOMPARE(f.handOver.appended, QList<QStringList>{{shortcut}});
        const QString picture = f.make("my.url.pics/photo.url.jpg");
        f.player.dropOnReplaceLabel({f.folder("my.url.pics")});
        QCOMPARE(f.handOver.replaced, QList<QStringList>{{picture}});
    }

    // Empty path lists are what DroppedPaths gives for a plain-text drop. None of the three
    // targets records a previous list, signals, or stops playback.
    void aDropOfTextChangesNothing()
    {
        Fixture f;
        f.startWith({"/old/one.mp3"}, 0);
        f.player.dropOnList({});
        f.player.dropOnAddLabel({});
        f.player.dropOnReplaceLabel({});
        QVERIFY(f.player.previousSongList().isEmpty());
        QCOMPARE(f.handOver.keptPrevious, 0);
        QCOMPARE(f.controller().state(), PlayerState::Playing);
        QCOMPARE(f.list().count(), 1);
    }

    void aFolderOfTenThousandFilesGivesTheFirst3001Songs()
    {
        Fixture f;
        const QString big = f.folder("big");
        for (int i = 0; i < 10000; ++i)
            test::writeBytes(QString("%1/s%2.mp3").arg(big).arg(i, 5, 10, QChar('0')), {});
        // Commands from setup are cleared so the count below covers only the drop.
        f.device->commands.clear();
        f.player.dropOnList({big});
        QCOMPARE(f.list().count(), SongList::kMaxSongs);
        QVERIFY(f.services.prompter.messages.isEmpty());
        // Reading the folder opens no file: only the first song is measured and played.
        QVERIFY(f.device->commands.size() < 10);
    }

    // The list already holds SongList::kMaxSongs rows, so the new song is refused, and row 5 stays
    // current and playing.
    void aFullListTakesNoMoreFromTheAddLabel()
    {
        Fixture f;
        QStringList full;
        for (int i = 0; i < SongList::kMaxSongs; ++i)
            full.append(QString("/m/%1.mp3").arg(i));
        f.startWith(full, 5);
        f.player.dropOnAddLabel({f.make("one more.mp3")});
        QCOMPARE(f.list().count(), SongList::kMaxSongs);
        QCOMPARE(f.list().currentIndex(), 5);
        QCOMPARE(f.controller().state(), PlayerState::Playing);
    }

    void anUnreadableFolderGivesNoSongs()
    {
        Fixture f;
        f.startWith({"/old/one.mp3"});
        const QString locked = f.folder("locked");
        f.make("locked/a.mp3");
        // Removing every permission makes the folder unlistable for ordinary users.
        QFile::setPermissions(locked, QFileDevice::Permissions());
        const bool listable = QDir(locked).entryList(QDir::Files).size() > 0; // root reads anyway
        f.player.dropOnList({locked, f.make("open.mp3")});
        // Permissions are restored before the checks, so a failing QCOMPARE cannot leave a folder
        // that the temporary directory is unable to remove.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        const QStringList expected =
            listable ? QStringList{"a.mp3", "open.mp3"} : QStringList{"open.mp3"};
        QCOMPARE(f.names(), expected);
        QVERIFY(f.services.prompter.messages.isEmpty());
    }

    // Accented, emoji and Hangul names must survive the drop, the save and reload of the list
    // file, and the play command unchanged.
    void namesOutsideShiftJisAreKeptExactly()
    {
        Fixture f;
        const QString song = f.make("Café ü 😀 한국/노래 ♪.wav");
        f.player.dropOnList({f.folder("Café ü 😀 한국")});
        QCOMPARE(f.list().paths(), QStringList{song});
        SongList &list = f.list();
        list.setPaths({});
        list.load();
        QCOMPARE(list.paths(), QStringList{song});
        QVERIFY(f.device->started.contains(song));
    }

    // A playlist brings the songs it names, as if they had been dropped one by one in its order;
    // what is missing, on the web or no song is passed over. One that names nothing usable is a
    // drop without songs.
    void aDroppedPlaylistBringsItsSongs()
    {
        Fixture f;
        f.startWith({"/old/one.mp3"}, 0);
        const QString near = f.make("lists/曲 ü.mp3");
        const QString up = f.make("songs/😀.wav");
        const QString absolute = f.make("abs/a.mp3");
        f.make("lists/cover.jpg");
        f.folder("lists/sub.mp3");
        // Lines are resolved against the playlist's folder. Comments, a missing file, a web
        // address, a picture, a folder named like a song, the playlist itself, a parent-relative
        // path and a file URL together cover every skip and accept rule.
        const QString playlist = f.make(
            "lists/mix.m3u8", QString("#EXTM3U\r\n#EXTINF:10,x\r\n曲 ü.mp3\r\nmissing.mp3\r\n"
                                      "http://radio.example/live.mp3\r\ncover.jpg\r\nsub.mp3\r\n"
                                      "mix.m3u8\r\n../songs/😀.wav\r\n" +
                                      QUrl::fromLocalFile(absolute).toString() + "\r\n")
                                  .toUtf8());
        const QString single = f.make("single.mp3");
        f.player.dropOnList({playlist, single});
        // Only the playlist's three usable songs are kept, in playlist order, followed by the
        // single song dropped after it.
        QCOMPARE(f.list().paths(), (QStringList{near, up, absolute, single}));
        // The first new song, the playlist's first entry, is the one started.
        QCOMPARE(f.device->started.last(), near);
        QVERIFY(f.handOver.replaced.isEmpty());

        // A playlist with LF line ends on the add label appends its song even though that song is
        // already in the list.
        f.player.dropOnAddLabel({f.make("other/list.m3u", "../lists/曲 ü.mp3\n")});
        QCOMPARE(f.list().paths(), (QStringList{near, up, absolute, single, near}));

        // A playlist that names only a missing file, together with a missing path, counts as a
        // drop without songs, so the list and playback are untouched.
        f.player.dropOnList({f.make("empty.m3u", "missing.mp3\n"), f.files + "/gone.mp3"});
        QCOMPARE(f.list().count(), 5);
        QCOMPARE(f.controller().state(), PlayerState::Playing);
    }

    // A file whose name holds a newline is skipped, while the other dropped song is kept.
    void aFileNameWithALineBreakIsLeftOut()
    {
        Fixture f;
        const QString odd = f.make("two\nlines.mp3");
        const QString fine = f.make("fine.mp3");
        f.player.dropOnList({odd, fine});
        QCOMPARE(f.list().paths(), QStringList{fine});
    }
};

QTEST_GUILESS_MAIN(TestDropIntake)
#include "tst_dropintake.moc"
