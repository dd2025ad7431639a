// The media devices driven with their command texts on real files, played into PulseAudio's null
// sink "kaede_null". Both devices go through the same tables, so the device the program plays with
// answers every command exactly as the Qt Multimedia device did.

#include "player/GstMediaDevice.h"
#include "player/MediaCommandText.h"
#include "player/PlayerTexts.h"
#include "player/ToneFiles.h"
#include "reference/QtMediaDevice.h"
#include "support/NullSinkRecorder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace kaede;
namespace texts = kaede::playerTexts;

namespace {

using DeviceFactory = std::function<std::unique_ptr<MediaDevice>()>;

using test::nullSinkAvailable;

// One device and the songs of one test, with the command texts spelled out.
struct Fixture {
    std::unique_ptr<MediaDevice> device;
    QTemporaryDir dir;

    explicit Fixture(const DeviceFactory &make) : device(make()) {}
    QString path(const QString &name) const { return dir.filePath(name); }
    QString send(const QString &keyword, const QString &path, const QString &suffix = {})
    {
        return device->send(MediaCommandText::build(keyword, path, suffix));
    }
    void openAndPlay(const QString &path)
    {
        send(texts::openKeyword(), path);
        send(texts::playKeyword(), path);
    }
    QString mode(const QString &path)
    {
        return send(texts::statusKeyword(), path, texts::modeSuffix());
    }
    qint64 position(const QString &path)
    {
        return send(texts::statusKeyword(), path, texts::positionSuffix()).toLongLong();
    }
    void seek(const QString &path, qint64 ms)
    {
        send(texts::seekKeyword(), path, texts::seekToSuffix() + QString::number(ms));
    }
};

const QList<std::pair<const char *, DeviceFactory>> &devices()
{
    static const QList<std::pair<const char *, DeviceFactory>> all{
        {"GStreamer", [] { return std::make_unique<GstMediaDevice>(); }},
        {"Qt Multimedia", [] { return std::make_unique<QtMediaDevice>(); }}};
    return all;
}

void addDevices()
{
    QTest::addColumn<DeviceFactory>("make");
    for (const auto &[name, make] : devices())
        QTest::newRow(name) << make;
}

// A WAV of 64-bit float samples, a format the sound server does not take as it is.
QByteArray float64WavBytes(double hertz, double seconds)
{
    QByteArray samples;
    const int count = static_cast<int>(seconds * test::kToneRate);
    for (int i = 0; i < count; ++i) {
        const double value = 0.5 * std::sin(2 * M_PI * hertz * i / test::kToneRate);
        samples.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
    QByteArray out("RIFF");
    test::appendLe32(out, 36 + samples.size());
    out += "WAVEfmt ";
    test::appendLe32(out, 16);
    test::appendLe16(out, 3); // IEEE float
    test::appendLe16(out, 1);
    test::appendLe32(out, test::kToneRate);
    test::appendLe32(out, test::kToneRate * 8);
    test::appendLe16(out, 8);
    test::appendLe16(out, 64);
    out += "data";
    test::appendLe32(out, samples.size());
    return out + samples;
}

} // namespace

Q_DECLARE_METATYPE(DeviceFactory)

class TestMediaDeviceAudio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!nullSinkAvailable())
            QSKIP(
                "needs PulseAudio with the null sink kaede_null (scripts/run-tests.sh starts one)");
    }

    void theDefaultDeviceIsTheGStreamerOne()
    {
        QVERIFY(dynamic_cast<GstMediaDevice *>(MediaDevice::createDefault().get()));
    }

    void aMissingFileCannotBeOpened_data() { addDevices(); }
    void aMissingFileCannotBeOpened()
    {
        QFETCH(DeviceFactory, make);
        Fixture f(make);
        const QString missing = f.path("missing.wav");
        f.openAndPlay(missing);
        QCOMPARE(f.mode(missing), QString());
        QCOMPARE(f.send(texts::statusKeyword(), missing, texts::positionSuffix()), QString());
        QCOMPARE(f.send(texts::statusKeyword(), missing, texts::lengthSuffix()), QString());
    }

    // An open song that is not played yet tells its length from its headers and reads as stopped.
    void anOpenSongTellsItsLengthWithoutPlaying_data() { addDevices(); }
    void anOpenSongTellsItsLengthWithoutPlaying()
    {
        QFETCH(DeviceFactory, make);
        Fixture f(make);
        const QString song = f.path("Tön ü 😀 long.wav");
        QVERIFY(test::writeToneWav(song, 500, 2.5));
        f.send(texts::openKeyword(), song);
        QCOMPARE(f.send(texts::statusKeyword(), song, texts::lengthSuffix()), QString("2500"));
        QCOMPARE(f.mode(song), texts::modeStopped());
        QCOMPARE(f.position(song), qint64(0));
    }

    // A file that opens but holds no sound answers an empty mode once that is found out.
    void anUnplayableFileAnswersAnEmptyMode_data() { addDevices(); }
    void anUnplayableFileAnswersAnEmptyMode()
    {
        QFETCH(DeviceFactory, make);
        Fixture f(make);
        const QString broken = f.path("broken.mp3");
        QVERIFY(test::writeFile(broken, QByteArray(4000, 'x')));
        f.openAndPlay(broken);
        QTRY_COMPARE_WITH_TIMEOUT(f.mode(broken), QString(), 5000);
    }

    // A song with a name Shift_JIS cannot write plays, ends as "stopped", and plays again from the
    // start when asked.
    void aSongPlaysToItsEndAndAgain_data() { addDevices(); }
    void aSongPlaysToItsEndAndAgain()
    {
        QFETCH(DeviceFactory, make);
        Fixture f(make);
        const QString song = f.path("Tön ü 😀 short.wav");
        QVERIFY(test::writeToneWav(song, 700, 0.8));
        f.openAndPlay(song);
        QTRY_COMPARE_WITH_TIMEOUT(f.mode(song), texts::modePlaying(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f.mode(song), texts::modeStopped(), 5000);
        f.send(texts::playKeyword(), song);
        QTRY_COMPARE_WITH_TIMEOUT(f.mode(song), texts::modePlaying(), 5000);
        QVERIFY(f.position(song) < 600);
    }

    // Songs in sample formats the sound server does not take as they are play as well.
    void everySampleFormatPlays_data()
    {
        QTest::addColumn<DeviceFactory>("make");
        QTest::addColumn<QByteArray>("wav");
        for (const auto &[name, make] : devices()) {
            QTest::addRow("%s, 16-bit", name)
                << make << test::wavBytes(test::sineSamples(600, 3.0));
            // Long enough that it is still playing when the position is first seen to move.
            QTest::addRow("%s, 64-bit float", name) << make << float64WavBytes(600, 3.0);
        }
    }
    void everySampleFormatPlays()
    {
        QFETCH(DeviceFactory, make);
        QFETCH(QByteArray, wav);
        Fixture f(make);
        const QString song = f.path("song.wav");
        QVERIFY(test::writeFile(song, wav));
        f.openAndPlay(song);
        QTRY_VERIFY_WITH_TIMEOUT(f.position(song) > 200, 5000);
        QCOMPARE(f.mode(song), texts::modePlaying());
    }

    // A seek sent right after "play", before the file is loaded, is held (the position reads the
    // target, the mode "not ready") and applied once the file is loaded.
    void aSeekBeforeLoadingIsHeldAndApplied_data() { addDevices(); }
    void aSeekBeforeLoadingIsHeldAndApplied()
    {
        QFETCH(DeviceFactory, make);
        Fixture f(make);
        const QString song = f.path("long.wav");
        QVERIFY(test::writeToneWav(song, 500, 6.0));
        f.openAndPlay(song);
        f.seek(song, 4000);
        QCOMPARE(f.position(song), qint64(4000));
        QCOMPARE(f.mode(song), texts::modeNotReady());
        QTRY_COMPARE_WITH_TIMEOUT(f.mode(song), texts::modePlaying(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(f.position(song) > 4000, 5000);
        QVERIFY(f.position(song) < 5500);
    }

    // A seek past the end fails: the song goes on from where it is.
    void aSeekPastTheEndChangesNothing_data() { addDevices(); }
    void aSeekPastTheEndChangesNothing()
    {
        QFETCH(DeviceFactory, make);
        Fixture f(make);
        const QString song = f.path("long.wav");
        QVERIFY(test::writeToneWav(song, 500, 4.0));
        f.openAndPlay(song);
        QTRY_VERIFY_WITH_TIMEOUT(f.position(song) > 200, 5000);
        f.seek(song, 9000);
        QVERIFY(f.position(song) < 3000);
        QCOMPARE(f.mode(song), texts::modePlaying());
    }

    void pauseAndResume_data() { addDevices(); }
    void pauseAndResume()
    {
        QFETCH(DeviceFactory, make);
        Fixture f(make);
        const QString song = f.path("long.wav");
        QVERIFY(test::writeToneWav(song, 500, 6.0));
        f.openAndPlay(song);
        QTRY_VERIFY_WITH_TIMEOUT(f.position(song) > 300, 5000);
        f.send(texts::pauseKeyword(), song);
        QCOMPARE(f.mode(song), texts::modePaused());
        f.send(texts::resumeKeyword(), song);
        QTRY_COMPARE_WITH_TIMEOUT(f.mode(song), texts::modePlaying(), 5000);
        // Closing takes the song out of the device: it reads as not open.
        f.send(texts::closeKeyword(), song);
        QCOMPARE(f.mode(song), QString());
    }
};

// Qt Multimedia keeps its PulseAudio connection until the libraries are unloaded, and libpulse
// may abort while tearing it down once every test is over. The result is known by then: the
// process ends without the libraries' exit handlers (after the leak check, where there is one).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestMediaDeviceAudio test;
    const int result = QTest::qExec(&test, argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(result);
}

#include "tst_mediadevice_audio.moc"
