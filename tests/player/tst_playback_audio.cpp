// Plays real songs through the media device the program plays with into PulseAudio's null sink
// "kaede_null" and listens to its monitor, so that what is checked is what a user would hear.

#include "player/MediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "player/ToneFiles.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/NullSinkRecorder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;

namespace {

using test::kRecordRate;
using test::nullSinkAvailable;
using Recorder = test::NullSinkRecorder;

struct Fixture {
    QTemporaryDir dir;
    SettingsFolder settings{dir.filePath("settings"), dir.path()};
    LastRunFile::Values options;
    test::FakeServices services;
    Player player{settings, options, services.services, MediaDevice::createDefault()};

    Fixture()
    {
        options.normalPlay = true;
        options.repeatAll = false;
    }
    QString music(const QString &name = {}) const
    {
        QDir().mkpath(dir.filePath("music"));
        return name.isEmpty() ? dir.filePath("music") : dir.filePath("music/" + name);
    }
    PlaybackController &controller() { return player.controller(); }
};

} // namespace

class TestPlaybackAudio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!nullSinkAvailable())
            QSKIP(
                "needs PulseAudio with the null sink kaede_null (scripts/run-tests.sh starts one)");
    }

    // Three WAV files of different pitch (one with a name Shift_JIS cannot write) and an MP3,
    // dropped as a folder on the list, are heard one after the other in list order.
    void aDroppedFolderIsHeardInOrder()
    {
        Fixture f;
        QMap<QString, double> pitchOf;
        const QList<std::pair<QString, double>> tones{
            {"tone a.wav", 400}, {"tone b.wav", 650}, {"Tön ü 😀 c.wav", 900}};
        for (const auto &[name, hertz] : tones) {
            QVERIFY(test::writeToneWav(f.music(name), hertz, 1.0));
            pitchOf[f.music(name)] = hertz;
        }
        if (test::writeToneMp3(f.music("tone d.mp3"), 1200, 1.0))
            pitchOf[f.music("tone d.mp3")] = 1200;
        else
            qWarning("libmp3lame is not installed: the MP3 is left out");

        Recorder recorder;
        QVERIFY(recorder.start());
        f.player.dropOnList({f.music()});
        const QStringList order = f.player.songList().paths();
        QCOMPARE(order.size(), pitchOf.size());
        QCOMPARE(f.controller().state(), PlayerState::Playing);
        // Normal play stops after the last song.
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().state() == PlayerState::Stopped, 15000);
        QTest::qWait(300);
        const QByteArray pcm = recorder.stop();

        QList<double> expected;
        for (const QString &path : order)
            expected.append(pitchOf.value(path));
        const QList<double> heard =
            test::heardTones(test::pitchPerWindow(pcm, kRecordRate, 0.05), pitchOf.values(), 6);
        QCOMPARE(heard, expected);
        QCOMPARE(f.player.songList().currentIndex(), 0);
    }

    void pauseKeepsThePositionAndResumeGoesOn()
    {
        Fixture f;
        QVERIFY(test::writeToneWav(f.music("long.wav"), 500, 6.0));
        f.player.dropOnList({f.music("long.wav")});
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().position() > 0.5, 5000);
        f.controller().pauseButton();
        f.controller().poll();
        const double paused = f.controller().position();
        QTest::qWait(400);
        f.controller().poll();
        QCOMPARE(f.controller().position(), paused);
        f.controller().playButton(); // the song is still selected: resumes
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().position() > paused + 0.2, 5000);
        QVERIFY(f.controller().position() < paused + 2.0); // went on, did not start again
    }

    void aClickOnTheBarSeeksThere()
    {
        Fixture f;
        QVERIFY(test::writeToneWav(f.music("long.wav"), 500, 8.0));
        f.player.dropOnList({f.music("long.wav")});
        QCOMPARE(f.controller().length(), 8.0);
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().position() > 0.1, 5000);
        f.controller().seekByClick(PlaybackController::SongListBar,
                                   PlaybackController::kSongListBarWidth * 5 / 8);
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().position() >= 5.0, 3000);
        QVERIFY(f.controller().position() < 6.5);
    }

    // The next start plays the saved song from the saved position, even though the file has to be
    // loaded before it can be sought.
    void theStartUpResumeLandsOnTheSavedPosition()
    {
        Fixture f;
        QVERIFY(test::writeToneWav(f.music("1.wav"), 500, 1.0));
        QVERIFY(test::writeToneWav(f.music("2.wav"), 700, 6.0));
        f.player.songList().setPaths({f.music("1.wav"), f.music("2.wav")});
        f.player.songList().save();
        f.options.resumeFlag = true;
        f.options.currentIndex = 1;
        f.options.position = 3.5;
        f.player.loadSongList();
        f.player.resumeAtStartUp();
        QCOMPARE(f.controller().state(), PlayerState::Playing);
        QTest::qWait(600);
        QVERIFY(f.controller().position() >= 3.5);
        QVERIFY(f.controller().position() < 5.0);
    }

    // A list naming a missing file and a broken MP3 moves on to the song that plays; a list of
    // nothing playable stops with a beep.
    void songsThatCannotPlayAreSkipped()
    {
        Fixture f;
        QVERIFY(test::writeFile(f.music("broken.mp3"), QByteArray(4000, 'x')));
        QVERIFY(test::writeToneWav(f.music("good.wav"), 500, 3.0));
        // The list file names a file that is gone and one that is no audio.
        f.player.songList().setPaths(
            {f.music("missing.wav"), f.music("broken.mp3"), f.music("good.wav")});
        f.player.songList().save();
        f.player.songList().setPaths({});
        f.player.loadSongList();
        QCOMPARE(f.player.songList().count(), 3);
        f.controller().playButton();
        QTRY_COMPARE_WITH_TIMEOUT(f.player.songList().currentIndex(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().position() > 0.2, 5000);
        QCOMPARE(f.services.beeper.count, 0);

        f.options.normalPlay = false;
        f.options.repeatAll = true;
        f.player.songList().setPaths({f.music("missing.wav"), f.music("broken.mp3")});
        f.controller().stop();
        f.player.songList().setCurrentIndex(0);
        f.controller().playButton();
        QTRY_COMPARE_WITH_TIMEOUT(f.controller().state(), PlayerState::Stopped, 5000);
        QCOMPARE(f.services.beeper.count, 1);
    }
};

QTEST_GUILESS_MAIN(TestPlaybackAudio)
#include "tst_playback_audio.moc"
