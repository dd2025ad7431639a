#include "RunningProgram.h"
#include "app/SingleInstance.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>

using namespace kaede;
using test::RunningProgram;

namespace {

// Songs to hand over; they are only listed and measured, never played, so any bytes do.
struct Music {
    QTemporaryDir dir;
    QString make(const QString &relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        test::writeBytes(path, "x");
        return path;
    }
};

} // namespace

// `kaede FILE...`: the files go to the instance that runs over the same settings folder, or start
// one, and are taken as a drop on the song list.
class TestOpenWith : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSecondStartHandsItsFilesToTheFirst()
    {
        QTemporaryDir settingsDir;
        const QString settings = settingsDir.filePath("設定");
        test::prepareSettings(settings, false);
        Music music;
        const QString song = music.make("曲 ü 😀.mp3");
        const QString inFolder = music.make("album/a.wav");
        RunningProgram first(settings);
        QVERIFY(first.waitForWindow());

        // A relative name, a folder, a file address, then the option: only the option names no
        // file. The settings folder is named through a link: still the same instance.
        const QString sameFolder = settingsDir.filePath("link");
        QVERIFY(QFile::link(settings, sameFolder));
        QVERIFY(test::startAndEnd(settings,
                                  {"曲 ü 😀.mp3", music.dir.filePath("album"),
                                   QUrl::fromLocalFile(song).toString(), "--settings", sameFolder},
                                  music.dir.path()));
        QTRY_COMPARE_WITH_TIMEOUT(test::songListFile(settings), (QStringList{song, inFolder, song}),
                                  20000);
        QCOMPARE(first.process.state(), QProcess::Running);

        // Each later start replaces the list, as each drop does; a file that is not there brings
        // nothing and changes nothing.
        const QString next = music.make("next.mp3");
        QVERIFY(test::startAndEnd(settings, {next}));
        QTRY_COMPARE_WITH_TIMEOUT(test::songListFile(settings), QStringList{next}, 20000);
        QVERIFY(test::startAndEnd(settings, {music.dir.filePath("gone.mp3")}));
        QTest::qWait(500);
        QCOMPARE(test::songListFile(settings), QStringList{next});
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void aFirstStartTakesItsFiles()
    {
        QTemporaryDir settingsDir;
        test::prepareSettings(settingsDir.path(), false);
        Music music;
        const QString song = music.make("first.mp3");
        const QString playlist = music.make("list.m3u8");
        test::writeBytes(playlist, "#EXTM3U\n#EXTINF:-1,first\nfirst.mp3\nmissing.mp3\n");
        RunningProgram program(settingsDir.path(), {playlist});
        QVERIFY(program.waitForWindow());
        QTRY_COMPARE_WITH_TIMEOUT(test::songListFile(settingsDir.path()), QStringList{song}, 20000);
    }

    // A killed instance leaves its lock and its socket file behind; the next start takes both
    // over. Garbage on the socket and a connection that says nothing change nothing. Another
    // settings folder is another instance.
    void aKilledInstanceAndStrangersStopNothing()
    {
        QTemporaryDir settingsDir;
        const QString settings = settingsDir.filePath("a");
        const QString other = settingsDir.filePath("b");
        test::prepareSettings(settings, false);
        test::prepareSettings(other, false);
        Music music;
        const QString one = music.make("one.mp3");
        const QString two = music.make("two.mp3");
        {
            RunningProgram killed(settings);
            QVERIFY(killed.waitForWindow());
            ::kill(killed.process.processId(), SIGKILL);
            QVERIFY(killed.process.waitForFinished(20000));
        }
        QVERIFY(QFileInfo::exists(SingleInstance::serverName(settings)));

        RunningProgram first(settings, {one});
        QVERIFY(first.waitForWindow());
        QTRY_COMPARE_WITH_TIMEOUT(test::songListFile(settings), QStringList{one}, 20000);

        QLocalSocket silent;
        silent.connectToServer(SingleInstance::serverName(settings));
        QVERIFY(silent.waitForConnected(10000));
        QLocalSocket stranger;
        stranger.connectToServer(SingleInstance::serverName(settings));
        QVERIFY(stranger.waitForConnected(10000));
        stranger.write("kaede-open 1\n3\n/etc/passwd\nend\n" + QByteArray(100000, '\xff'));
        stranger.waitForBytesWritten(10000);

        RunningProgram second(other);
        QVERIFY(second.waitForWindow());
        QVERIFY(test::startAndEnd(settings, {two}));
        QTRY_COMPARE_WITH_TIMEOUT(test::songListFile(settings), QStringList{two}, 20000);
        QVERIFY(test::songListFile(other).isEmpty());
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(second.process.state(), QProcess::Running);
    }
};

QTEST_MAIN(TestOpenWith)
#include "tst_openwith.moc"
