#pragma once

// What the audio tests hear: PulseAudio's null sink "kaede_null", which the test script sets up,
// recorded from its monitor.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTest>

namespace kaede::test {

constexpr int kRecordRate = 44100;

inline bool nullSinkAvailable()
{
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sinks"});
    if (!pactl.waitForFinished(5000))
        return false;
    return pactl.readAllStandardOutput().contains("kaede_null");
}

// Records the null sink's monitor as 16-bit mono until stopped.
class NullSinkRecorder {
public:
    bool start()
    {
        m_process.setProgram("parecord");
        m_process.setArguments({"--device=kaede_null.monitor", "--raw", "--format=s16le",
                                QString("--rate=%1").arg(kRecordRate), "--channels=1",
                                "--latency-msec=20"});
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_pcm += m_process.readAllStandardOutput(); });
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Sound counts only once the stream runs.
        QElapsedTimer waited;
        waited.start();
        while (m_pcm.isEmpty() && waited.elapsed() < 5000)
            QTest::qWait(20);
        return !m_pcm.isEmpty();
    }
    QByteArray stop()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
        m_pcm += m_process.readAllStandardOutput();
        return m_pcm;
    }

private:
    QProcess m_process;
    QByteArray m_pcm;
};

} // namespace kaede::test
