// CPU used by the player while an MP3 plays: the media device, the 100 ms poll and the decoding
// threads, as a share of one core over 20 seconds, read from /proc/self/stat (utime + stime of the
// whole process). Both media devices are measured in the same run, twice each, each alive only
// while it is measured: the GStreamer device the program plays with and the Qt Multimedia
// device it replaced. The reference, measured in the same run, is the same program idling in its
// event loop for as long with no device and nothing playing. Also prints the share of each thread
// (the main thread runs the poll; the others are the decoder and the sound output) and the cost of
// one poll.
// The GStreamer device is measured once more with the desktop's media controls published on a bus
// of the benchmark's own and a listener on it, as a desktop shell listens: the ratio of the two
// says what the controls cost while a song plays (needs dbus-daemon; left out without it).
// Needs a sound server (PulseAudio with any sink; the tests use the null sink "kaede_null").
//
//   build-dir/bench/bench_player_cpu [seconds]

#include "SilentServices.h"
#include "desktop/MediaPlayerControl.h"
#include "desktop/MprisService.h"
#include "desktop/SavedListSource.h"
#include "platform/Services.h"
#include "player/GstMediaDevice.h"
#include "player/MediaCommands.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "player/SongPath.h"
#include "player/ToneFiles.h"
#include "reference/QtMediaDevice.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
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
        // Element threads carry a counter ("mpegaudioparse2"); rounds are compared without it.
        while (!name.isEmpty() && name.back().isDigit())
            name.chop(1);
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

// The player as the desktop's media controls see it; what the benchmark never asks for does
// nothing.
class PlayerOnDesktop final : public MediaPlayerControl, public SavedListSource {
public:
    explicit PlayerOnDesktop(Player &player) : m_player(player) {}
    PlayerSnapshot snapshot() const override
    {
        const SongList &songs = m_player.songList();
        PlayerSnapshot now;
        const PlayerState state = m_player.controller().state();
        now.status = state == PlayerState::Playing  ? PlayerSnapshot::Status::Playing
                     : state == PlayerState::Paused ? PlayerSnapshot::Status::Paused
                                                    : PlayerSnapshot::Status::Stopped;
        now.songCount = songs.count();
        now.row = songs.currentIndex();
        now.path = songs.currentPath();
        now.title = SongPath::baseName(now.path);
        now.lengthSeconds = m_player.controller().length();
        return now;
    }
    double positionSeconds() const override
    {
        return m_player.media().position(m_player.songList().currentPath());
    }
    void play() override {}
    void pause() override {}
    void playPause() override {}
    void stop() override {}
    void next() override {}
    void previous() override {}
    void seekTo(double) override {}
    void choosePlayMode(PlayMode, bool) override {}
    void openFiles(const QStringList &) override {}
    void raise() override {}
    void quit() override {}
    QStringList savedListNames() const override { return {}; }
    void activateSavedList(int) override {}

private:
    Player &m_player;
};

// A session bus of the benchmark's own; empty address without dbus-daemon.
class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QString address;

private:
    QProcess m_daemon;
};

// The desktop's media controls over `player`, published, with a listener counting what they
// announce.
class Desktop : public QObject {
    Q_OBJECT
public:
    Desktop(Player &player, const QString &address)
        : m_control(player), m_service(m_control, m_control)
    {
        PlaybackController *controller = &player.controller();
        connect(controller, &PlaybackController::stateChanged, &m_service,
                &MprisService::playerChanged);
        connect(controller, &PlaybackController::currentSongShown, &m_service,
                &MprisService::playerChanged);
        connect(controller, &PlaybackController::positionJumped, &m_service, &MprisService::seeked);
        if (!m_service.publish(
                QDBusConnection::connectToBus(address, QStringLiteral("bench-player"))))
            std::printf("the media controls could not be published\n");
        QDBusConnection::connectToBus(address, QStringLiteral("bench-shell"))
            .connect(QString(), MprisService::objectPath(),
                     QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("PropertiesChanged"), this, SLOT(heard()));
    }
    ~Desktop() override { QDBusConnection::disconnectFromBus(QStringLiteral("bench-shell")); }
    int announcements = 0;

public Q_SLOTS:
    void heard() { ++announcements; }

private:
    PlayerOnDesktop m_control;
    MprisService m_service;
};

struct Playing {
    Share share;
    bool stillPlaying = false;
    double pollMicroseconds = 0;
};

struct Bench {
    SettingsFolder &settings;
    Services &services;
    QString song;
    int seconds;
};

// Plays the song through a player built on `device` and measures it; the player and its device are
// gone when this returns. With a bus address, the desktop's media controls are published there.
Playing measurePlaying(const Bench &bench, std::unique_ptr<MediaDevice> device,
                       const QString &desktopBus = {})
{
    LastRunFile::Values options;
    Player player(bench.settings, options, bench.services, std::move(device));
    std::unique_ptr<Desktop> desktop;
    if (!desktopBus.isEmpty())
        desktop = std::make_unique<Desktop>(player, desktopBus);
    player.songList().setPaths({bench.song});
    Playing result;
    player.controller().playButton();
    runEventLoop(1000); // started and buffered
    result.share = cpuShare(bench.seconds);
    result.stillPlaying = player.controller().state() == PlayerState::Playing;

    // One poll on its own (position, lines, mode), timed over many calls while the song plays.
    constexpr int kPolls = 20000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPolls; ++i)
        player.controller().poll();
    result.pollMicroseconds = timer.nsecsElapsed() / 1e3 / kPolls;
    player.controller().stopButton();
    return result;
}

Playing mean(const Playing &a, const Playing &b)
{
    Playing m = a;
    m.share.percent = (a.share.percent + b.share.percent) / 2;
    for (auto it = b.share.threadPercent.cbegin(); it != b.share.threadPercent.cend(); ++it)
        m.share.threadPercent[it.key()] += it.value();
    for (double &percent : m.share.threadPercent)
        percent /= 2;
    m.stillPlaying = a.stillPlaying && b.stillPlaying;
    m.pollMicroseconds = (a.pollMicroseconds + b.pollMicroseconds) / 2;
    return m;
}

// The media back ends load their plugins on first use; let that happen before measuring.
void warmUp(const Bench &bench, std::unique_ptr<MediaDevice> device)
{
    LastRunFile::Values options;
    Player player(bench.settings, options, bench.services, std::move(device));
    player.songList().setPaths({bench.song});
    player.controller().playButton();
    runEventLoop(1000);
    player.controller().stopButton();
    runEventLoop(500);
}

void printPlaying(const char *name, const Playing &playing, double idle)
{
    std::printf("%-40s %6.2f %% of one core   (%+.2f over idle; target <= 1.1 %%)\n", name,
                playing.share.percent, playing.share.percent - idle);
    std::printf("    %s\n",
                playing.stillPlaying ? "played on in every round" : "STOPPED in a round");
    const auto &threads = playing.share.threadPercent;
    for (auto it = threads.cbegin(); it != threads.cend(); ++it)
        std::printf("    %-36s %6.2f %%\n", qPrintable(it.key()), it.value());
    std::printf("    one poll                             %6.2f us   (= %.3f %% of a core at 10 "
                "polls a second)\n",
                playing.pollMicroseconds, playing.pollMicroseconds * 10 / 1e4);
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
    SettingsFolder settings(dir.filePath(QStringLiteral("settings")), dir.path(), &silent.prompter);
    const Bench bench{settings, silent.services, played, seconds};

    // GStreamer first: the program that plays with it never makes a Qt Multimedia object, and one
    // leaves threads and timers of its own behind when it goes (the GStreamer device measured after
    // the Qt one pays for them). Two rounds each, each figure the mean of its rounds.
    warmUp(bench, std::make_unique<GstMediaDevice>());
    const Share idle = cpuShare(seconds);
    PrivateBus bus;
    const Playing gst1 = measurePlaying(bench, std::make_unique<GstMediaDevice>());
    const Playing desktop1 = measurePlaying(bench, std::make_unique<GstMediaDevice>(), bus.address);
    const Playing gst2 = measurePlaying(bench, std::make_unique<GstMediaDevice>());
    const Playing desktop2 = measurePlaying(bench, std::make_unique<GstMediaDevice>(), bus.address);
    warmUp(bench, std::make_unique<QtMediaDevice>());
    const Playing qt1 = measurePlaying(bench, std::make_unique<QtMediaDevice>());
    const Playing qt2 = measurePlaying(bench, std::make_unique<QtMediaDevice>());
    std::printf("rounds: GStreamer %.2f %%, %.2f %%; Qt Multimedia %.2f %%, %.2f %%\n",
                gst1.share.percent, gst2.share.percent, qt1.share.percent, qt2.share.percent);
    const Playing gst = mean(gst1, gst2);
    const Playing withDesktop = mean(desktop1, desktop2);
    const Playing qt = mean(qt1, qt2);

    std::printf("%s of %d s\n", mp3 ? "MP3 (192 kbit/s stereo)" : "WAV", seconds);
    std::printf("reference: idle event loop, no device   %6.2f %% of one core\n", idle.percent);
    printPlaying("GStreamer device (GstMediaDevice)", gst, idle.percent);
    printPlaying("Qt Multimedia device (QtMediaDevice)", qt, idle.percent);
    std::printf("GStreamer / Qt Multimedia: %.2f of the CPU while playing\n",
                qt.share.percent > 0 ? gst.share.percent / qt.share.percent : 0.0);
    if (bus.address.isEmpty()) {
        std::printf("dbus-daemon is missing: the desktop's media controls were not measured\n");
        return 0;
    }
    std::printf("rounds with the desktop's media controls: %.2f %%, %.2f %%\n",
                desktop1.share.percent, desktop2.share.percent);
    printPlaying("GStreamer device, media controls on a bus", withDesktop, idle.percent);
    std::printf("with / without the media controls: %.3f of the CPU while playing\n",
                gst.share.percent > 0 ? withDesktop.share.percent / gst.share.percent : 0.0);
    return 0;
}

#include "bench_player_cpu.moc"
