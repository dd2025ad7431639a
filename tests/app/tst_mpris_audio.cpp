// The desktop's media controls driving the real player: what they command is heard in
// PulseAudio's null sink "kaede_null", and the position they read is the sound's.

#include "app/Program.h"
#include "desktop/MprisService.h"
#include "desktop/SleepLockSource.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "player/ToneFiles.h"
#include "settings/SettingsFolder.h"
#include "support/FakePowerManager.h"
#include "support/FakeServices.h"
#include "support/NullSinkRecorder.h"
#include "support/PrivateSessionBus.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kaede;

namespace {

// Nobody to ask for a lock here.
class NoSleepLock final : public SleepLockSource {
public:
    // The callback is dropped without being called, so no lock descriptor ever reaches whoever
    // asks for one.
    void take(std::function<void(QDBusUnixFileDescriptor)>) override {}
};

} // namespace

// One program joined to a private session bus is driven only through MPRIS calls on that bus, and
// each command is checked twice: by the position the service reports and by the tones recorded
// from the null sink.
class TestMprisAudio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both the null sink and the private bus are needed before any test runs, since call and get
    // send everything through m_bus.
    void initTestCase()
    {
        if (!test::nullSinkAvailable())
            QSKIP(
                "needs PulseAudio with the null sink kaede_null (scripts/run-tests.sh starts one)");
        QVERIFY2(m_bus.start(), "dbus-daemon (package dbus-daemon) is needed");
    }

    // The two songs are 500 Hz for 4 s and 800 Hz for 6 s, so the recording alone shows which song
    // sounded.
    void playNextPauseAndSeekAreHeard()
    {
        QTemporaryDir dir;
        test::FakeServices fakes;
        test::FakePowerManager power;
        NoSleepLock sleepLock;
        SettingsFolder settings(dir.filePath("設定"), dir.path(), &fakes.prompter);
        Program program(settings, fakes.services, nullptr, nullptr, &power);
        program.joinDesktop(m_bus.service(), &sleepLock);
        program.startUp();
        // These names have spaces and non-ASCII characters, so paths pass through the song list
        // and the bus unchanged.
        const QString low = dir.filePath("低い 音.wav");
        const QString high = dir.filePath("高い 音.wav");
        QVERIFY(test::writeToneWav(low, 500, 4.0));
        QVERIFY(test::writeToneWav(high, 800, 6.0));
        program.player().songList().setPaths({low, high});
        program.player().songList().refresh();

        // Recording starts before the first command so that the whole playback is captured.
        test::NullSinkRecorder recorder;
        QVERIFY(recorder.start());
        call("PlayPause");
        QTRY_VERIFY_WITH_TIMEOUT(position() > 1.0, 5000);
        call("Next");
        // The second song's id ends in 1 because the index is counted from zero.
        QTRY_COMPARE(trackId(), "/org/mpris/MediaPlayer2/kaede/track/1");
        QTRY_VERIFY_WITH_TIMEOUT(position() > 1.0, 5000);

        call("Pause");
        QCOMPARE(get("PlaybackStatus").toString(), "Paused");
        const double paused = position();
        QTest::qWait(400);
        // In 400 ms the position may move by less than 50 ms, so the player has really stopped and
        // is not just slow.
        QVERIFY(qAbs(position() - paused) < 0.05);

        // From the paused place two seconds on; it plays from there.
        call("Seek", {QVariant::fromValue(2000000LL)});
        QCOMPARE(get("PlaybackStatus").toString(), "Playing");
        // If paused at 1.3 s, the position must reach 3.3 s within 3 s but stay under 4.8 s, still
        // inside the 6 s tone.
        QTRY_VERIFY_WITH_TIMEOUT(position() >= paused + 2.0, 3000);
        QVERIFY(position() < paused + 3.5);
        call("Stop");
        QTest::qWait(200);
        const QByteArray pcm = recorder.stop();
        // The recording is analysed in 50 ms windows, and only 500 and 800 Hz are looked for; the
        // tones must be heard in this order, 500 before Next and 800 after it.
        const QList<double> heard =
            test::heardTones(test::pitchPerWindow(pcm, test::kRecordRate, 0.05), {500, 800}, 6);
        QCOMPARE(heard, (QList<double>{500, 800}));
        program.shutDownQuietly();
    }

private:
    QDBusMessage call(const QString &method, const QVariantList &arguments = {})
    {
        return m_bus.call(MprisService::serviceName(), MprisService::objectPath(),
                          MprisService::playerInterface(), method, arguments);
    }
    QVariant get(const QString &property)
    {
        return m_bus.get(MprisService::serviceName(), MprisService::objectPath(),
                         MprisService::playerInterface(), property);
    }
    // Position is a 64-bit count of microseconds, so 2500000 becomes 2.5 seconds.
    double position() { return get("Position").toLongLong() / 1e6; }
    QString trackId()
    {
        const QVariant metadata = get("Metadata");
        // Metadata arrives as a QDBusArgument that wraps a map of string to variant, so it is
        // unpacked before the track id is looked up.
        const QVariantMap map = qdbus_cast<QVariantMap>(metadata.value<QDBusArgument>());
        return map.value("mpris:trackid").value<QDBusObjectPath>().path();
    }

    test::PrivateSessionBus m_bus;
};

QTEST_MAIN(TestMprisAudio)
#include "tst_mpris_audio.moc"
