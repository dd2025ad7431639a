// CPU used by the player while an MP3 plays: the desktop media device, the 100 ms poll and the
// decoding threads, as a share of one core over 20 seconds, read from /proc/self/stat (utime +
// stime of the whole process). The reference, measured in the same run, is the same program
// idling in its event loop for as long with nothing playing. Also prints the share of each thread
// (the main thread runs the poll; the others are the decoder and the sound output of GStreamer)
// and the cost of one poll.
// Needs a sound server (PulseAudio with any sink; the tests use the null sink "kaede_null").
//
//   build-dir/bench/bench_player_cpu [seconds]

#include "../tests/player/ToneFiles.h"
#include "SilentServices.h"
#include "platform/Services.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/QtMediaDevice.h"
#include "player/SongList.h"
#include "shell/LastRunFile.h"
#include "shell/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace kaede;

namespace {

double ticksToSeconds(double ticks)
{
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// utime + stime in clock ticks from a stat line of /proc.
double statTicks(const QByteArray &line)
{
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toDouble() + fields.value(12).toDouble();
}

QByteArray readStat(const QString &path)
{
    QFile stat(path);
    return stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
}

// utime + stime of this process, in seconds.
double processCpuSeconds()
{
    return ticksToSeconds(statTicks(readStat(QStringLiteral("/proc/self/stat"))));
}

// Clock ticks per thread name (threads of one name added up).
QMap<QString, double> threadTicks()
{
    QMap<QString, double> ticks;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray line = readStat(tasks.filePath(task + QStringLiteral("/stat")));
        const qsizetype open = line.indexOf('(');
        QString name = QString::fromUtf8(line.mid(open + 1, line.lastIndexOf(')') - open - 1));
        if (task == QString::number(getpid()))
            name = QStringLiteral("main thread (poll, event loop)");
        ticks[name] += statTicks(line);
    }
    return ticks;
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Share {
    double percent = 0;
    QMap<QString, double> threadPercent;
};

// Share of one core, in percent, used while the event loop runs for `seconds`.
Share cpuShare(int seconds)
{
    const QMap<QString, double> threadsBefore = threadTicks();
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(seconds * 1000);
    const double cpu = processCpuSeconds() - cpuBefore;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    Share share;
    share.percent = 100.0 * cpu / elapsed;
    const QMap<QString, double> threadsAfter = threadTicks();
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it) {
        const double used = it.value() - threadsBefore.value(it.key());
        if (used > 0)
            share.threadPercent[it.key()] = 100.0 * ticksToSeconds(used) / elapsed;
    }
    return share;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 20;

    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    const bool mp3 = test::writeToneMp3(song, 440, seconds + 8, 192, true);
    const QString played = mp3 ? song : dir.filePath(QStringLiteral("song.wav"));
    if (!mp3) {
        test::writeToneWav(played, 440, seconds + 8);
        std::printf("libmp3lame is missing: measuring a WAV instead of an MP3\n");
    }

    bench::SilentServices silent;
    Services &services = silent.services;
    SettingsFolder settings(dir.filePath(QStringLiteral("settings")), dir.path(), &silent.prompter);
    LastRunFile::Values options;
    Player player(settings, options, services, std::make_unique<QtMediaDevice>());
    player.songList().setPaths({played});

    // The media back end loads its plugins on first use; let that happen before measuring.
    player.controller().playButton();
    runEventLoop(1000);
    player.controller().stopButton();
    runEventLoop(500);

    const Share idle = cpuShare(seconds);

    player.controller().playButton();
    runEventLoop(1000); // started and buffered
    const double startPosition = player.controller().position();
    const Share playing = cpuShare(seconds);
    const double endPosition = player.controller().position();
    const bool stillPlaying = player.controller().state() == PlayerState::Playing;

    // One poll on its own (position, lines, mode), timed over many calls while the song plays.
    constexpr int kPolls = 20000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPolls; ++i)
        player.controller().poll();
    const double pollMicroseconds = timer.nsecsElapsed() / 1e3 / kPolls;
    player.controller().stopButton();

    std::printf("%s of %d s, played from %.1f s to %.1f s (%s)\n",
                mp3 ? "MP3 (192 kbit/s stereo)" : "WAV", seconds, startPosition, endPosition,
                stillPlaying ? "still playing" : "NOT playing");
    std::printf("reference: idle event loop              %6.2f %% of one core\n", idle.percent);
    std::printf(
        "player while the song plays (with poll) %6.2f %% of one core   (target <= 1.1 %%)\n",
        playing.percent);
    for (auto it = playing.threadPercent.cbegin(); it != playing.threadPercent.cend(); ++it)
        std::printf("    %-36s %6.2f %%\n", qPrintable(it.key()), it.value());
    std::printf("one poll                                %6.2f us   (= %.3f %% of a core at 10 "
                "polls a second)\n",
                pollMicroseconds, pollMicroseconds * 10 / 1e4);
    return 0;
}
