/*
 * A first instance is started over a prepared settings folder. A second start that names one tone
 * file is then run and allowed to end. The null sink is recorded meanwhile to check that the song
 * was heard from the first instance, and that this instance kept running.
 */
#include "RunningProgram.h"
#include "player/ToneFiles.h"
#include "support/NullSinkRecorder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kaede;

// A song opened with `kaede FILE` while Kaede runs is heard from the running instance.
class TestOpenWithAudio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSecondStartAddsAndPlaysInTheFirst()
    {
        if (!test::nullSinkAvailable())
            QSKIP("no PulseAudio null sink");
        QTemporaryDir dir;
        const QString settings = dir.filePath("設定");
        test::prepareSettings(settings, true);
        const QString song = dir.filePath("曲 ü 😀.wav");
        // The tone is 700 Hz for 1.5 s, so the 2.5 s wait below covers all of it.
        QVERIFY(test::writeToneWav(song, 700, 1.5));
        test::RunningProgram first(settings);
        QVERIFY(first.waitForWindow());

        test::NullSinkRecorder recorder;
        QVERIFY(recorder.start());
        // The second start hands its file over and ends; the list file in the folder shows that
        // the first instance took the file.
        QVERIFY(test::startAndEnd(settings, {song}));
        QTRY_COMPARE_WITH_TIMEOUT(test::songListFile(settings), QStringList{song}, 20000);
        // The whole tone and some silence after it.
        QTest::qWait(2500);
        const QByteArray pcm = recorder.stop();
        const QList<double> heard =
            test::heardTones(test::pitchPerWindow(pcm, test::kRecordRate, 0.05), {700.0}, 6);
        // Exactly one tone, 700 Hz, must be found, so nothing else was played.
        QCOMPARE(heard, QList<double>{700.0});
        QCOMPARE(first.process.state(), QProcess::Running);
    }
};

QTEST_MAIN(TestOpenWithAudio)
#include "tst_openwith_audio.moc"
