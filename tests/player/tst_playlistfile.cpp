/*
 * Tests PlaylistFile's reading and writing of playlists, and the Player command that saves its
 * song list as one. The read cases feed raw bytes, the base folder "/music/list" and a utf8Only
 * flag, and compare the absolute paths returned. The write case checks the exact bytes of an
 * extended UTF-8 list. The round trip writes real tone WAV files into a temporary folder, builds
 * entries with entriesOf, writes them and reads them back. The last test drives a Player over fake
 * services and a fake media device, so that beeps and prompter messages can be counted.
 */
#include "platform/TextCodec.h"
#include "player/FakeMediaDevice.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/PlaylistFile.h"
#include "player/SongList.h"
#include "player/ToneFiles.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;

class TestPlaylistFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsThePathsItNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8Only");
        QTest::addColumn<QStringList>("paths");
        const QByteArray bom("\xEF\xBB\xBF");
        // Relative lines are joined to the base folder given to read. Header and #EXTINF lines
        // produce no path, whatever their numbers.
        QTest::newRow("extended, LF, relative")
            << QByteArray("#EXTM3U\n#EXTINF:123,Artist - Title\na.mp3\n#EXTINF:-1,x\nsub/b.wav\n")
            << true << QStringList{"/music/list/a.mp3", "/music/list/sub/b.wav"};
        QTest::newRow("CR LF, mark, blank lines, comments, spaces")
            << bom + "#EXTM3U\r\n\r\n# a comment\r\n  a.mp3  \r\n\r\n#EXTINF:5,b\r\nb.mp3\r\n"
            << true << QStringList{"/music/list/a.mp3", "/music/list/b.mp3"};
        // ".." steps are resolved against "/music/list": "../other/c.mp3" climbs one level to
        // "/music/other", and "../../d.mp3" climbs two levels to "/d.mp3".
        QTest::newRow("up a folder") << QByteArray("../other/c.mp3\n../../d.mp3\n") << true
                                     << QStringList{"/music/other/c.mp3", "/d.mp3"};
        // As the expected list shows, file addresses lose their scheme and have percent escapes
        // decoded ("%20" becomes a space), and "FILE:" is accepted as well as "file:".
        QTest::newRow("absolute and file addresses")
            << QByteArray("/abs/x.mp3\nfile:///abs/%E6%9B%B2%20y.mp3\nFILE:///abs/z.mp3\n") << true
            << QStringList{"/abs/x.mp3", "/abs/曲 y.mp3", "/abs/z.mp3"};
        QTest::newRow("web addresses are passed over")
            << QByteArray("http://radio.example/stream.mp3\nhttps://x.example/a.mp3\nok.mp3\n")
            << true << QStringList{"/music/list/ok.mp3"};
        // In the expected output, a line with only backslashes has them turned into slashes, while
        // "odd\name/02.mp3", which also has a slash, keeps its backslash as part of a name.
        QTest::newRow("folders written the Windows way")
            << QByteArray("Album\\01.mp3\nodd\\name/02.mp3\n") << false
            << QStringList{"/music/list/Album/01.mp3", "/music/list/odd\\name/02.mp3"};
        // utf8Only false does not force cp932: valid UTF-8 bytes still come back as the same text.
        QTest::newRow("m3u in UTF-8")
            << QString("#EXTM3U\n한국어 ü 😀.mp3\n曲.mp3\n").toUtf8() << false
            << QStringList{"/music/list/한국어 ü 😀.mp3", "/music/list/曲.mp3"};
        // The row name calls these bytes cp932. With utf8Only false they decode back to the same
        // text, and the backslash in the path becomes a folder separator.
        QTest::newRow("m3u in cp932")
            << TextCodec::encode("#EXTM3U\r\n#EXTINF:1,ソ\r\n音楽\\表示.mp3\r\n") << false
            << QStringList{"/music/list/音楽/表示.mp3"};
        // With utf8Only true, the same cp932 bytes are decoded as UTF-8, so the undecodable bytes
        // come out as replacement characters instead of the original character.
        QTest::newRow("m3u8 is never read as cp932")
            << TextCodec::encode("音.mp3\n") << true << QStringList{"/music/list/\uFFFD\uFFFD.mp3"};
        // Empty input gives an empty list, not an error.
        QTest::newRow("nothing") << QByteArray() << true << QStringList{};
    }
    void readsThePathsItNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8Only);
        QFETCH(QStringList, paths);
        QCOMPARE(PlaylistFile::read(bytes, "/music/list", utf8Only), paths);
    }

    void writesExtendedUtf8()
    {
        // Each entry is {path, length, title}. Per the expected bytes, an entry whose path holds a
        // newline is left out entirely. A newline in a title becomes a space, and commas and "%1"
        // in a title are written as they are.
        const QList<PlaylistFile::Entry> entries{
            {"/m/曲 1.mp3", 125, "曲 1"},
            {"/m/b.wav", -1, "b, with a comma %1"},
            {"/m/broken\nname.mp3", 1, "skipped"},
            {"/m/c.mp3", 3, "two\nlines"},
        };
        QCOMPARE(PlaylistFile::write(entries), QString("#EXTM3U\n#EXTINF:125,曲 1\n/m/曲 1.mp3\n"
                                                       "#EXTINF:-1,b, with a comma %1\n/m/b.wav\n"
                                                       "#EXTINF:3,two lines\n/m/c.mp3\n")
                                                   .toUtf8());
    }

    // What is written comes back as the same paths, names outside cp932 included, and a song
    // whose length the headers give is written with it.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Japanese") << "音楽/桜の木の下で.wav";
        QTest::newRow("emoji") << "🎵 song 😀.wav";
        QTest::newRow("Hangul") << "한국어/노래.wav";
        QTest::newRow("umlaut and a cp932 oddity") << "Über ～ ¥.wav";
        QTest::newRow("leading hash and spaces") << "#1 hit  .wav";
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString song = dir.filePath(name);
        // Some row names contain a folder ("音楽/…", "한국어/…"), so that folder must exist before the
        // WAV can be written.
        QDir().mkpath(QFileInfo(song).path());
        QVERIFY(test::writeToneWav(song, 440, 2.0));
        const QString other = dir.filePath("plain.wav");
        QVERIFY(test::writeToneWav(other, 440, 1.0));
        const QString playlist = dir.filePath("リスト.m3u8");

        // With true, the lengths come from the files' headers: a 2.0-second tone is written as
        // "#EXTINF:2", with the completeBaseName as its title. The repeated song stays in the list
        // in its place.
        const QList<PlaylistFile::Entry> entries =
            PlaylistFile::entriesOf({song, other, song}, true);
        QVERIFY(PlaylistFile::writeFile(playlist, entries));

        // The three paths come back in the order written, the duplicate included.
        QCOMPARE(PlaylistFile::readFile(playlist), (QStringList{song, other, song}));
        const QString text = QString::fromUtf8(test::readBytes(playlist));
        QVERIFY(text.startsWith("#EXTM3U\n#EXTINF:2," + QFileInfo(song).completeBaseName() + "\n" +
                                song + "\n"));
    }

    // "m3u8で保存" writes the list; an empty list beeps; a file that cannot be written is
    // reported and the player goes on.
    void thePlayerSavesItsList()
    {
        QTemporaryDir dir;
        SettingsFolder settings(dir.filePath("settings"), dir.path());
        LastRunFile::Values options;
        test::FakeServices services;
        Player player(settings, options, services.services,
                      std::make_unique<test::FakeMediaDevice>());
        // With an empty song list there is nothing to save: the check fails and beeps once.
        QVERIFY(!player.checkSongsToSave());
        QCOMPARE(services.beeper.count, 1);

        const QStringList songs{"/m/ü.mp3", "/m/曲.mp3"};
        player.songList().setPaths(songs);
        QVERIFY(player.checkSongsToSave());
        const QString path = dir.filePath("saved.m3u8");
        QVERIFY(player.saveAsPlaylist(path));
        QCOMPARE(PlaylistFile::readFile(path), songs);
        // Songs added by path alone are written with length -1, and their title is the file name
        // without its extension.
        QVERIFY(test::readBytes(path).contains("#EXTINF:-1,ü\n"));

        // The folder does not exist, so the write fails. The player reports it in one prompter
        // message beginning with the path, leaves no file behind, and returns false.
        const QString nowhere = dir.filePath("missing/folder/x.m3u8");
        QVERIFY(!player.saveAsPlaylist(nowhere));
        QCOMPARE(services.prompter.messages.size(), 1);
        QVERIFY(services.prompter.messages.first().startsWith(nowhere));
        QVERIFY(!QFile::exists(nowhere));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistFile)
#include "tst_playlistfile.moc"
