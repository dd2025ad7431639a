// Times the song-list commands on a full list of 3001 songs, each with its save of the list file,
// and a drop of a folder of 3001 songs until the list box shows them. Every figure is the median
// of repeated runs, as wall-clock time and as CPU time of the thread (the machine may be busy with
// other work), printed beside references measured in the same run: writing the same bytes with a
// plain QFile, and with the atomic write every settings file goes through.
//
//   build-dir/bench/bench_player [runs]

#include "SilentServices.h"
#include "platform/AtomicFile.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "player/DropIntake.h"
#include "player/MediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "player/ui/SongListBox.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace kaede;

namespace {

// Paths as a music folder has them: artist and album folders, Japanese and Latin names.
QStringList fullList()
{
    QStringList paths;
    for (int i = 0; i < SongList::kMaxSongs; ++i)
        paths.append(
            QStringLiteral("/home/user/Music/アーティスト %1/Album %2/%3 曲の名前 Track %4.mp3")
                .arg(i % 97)
                .arg(i % 13)
                .arg(i % 20, 2, 10, QChar(u'0'))
                .arg((i * 7919) % 3001, 4, 10, QChar(u'0')));
    return paths;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Figure {
    double wallMs;
    double cpuMs;
};

// Runs `prepare` (not timed) and `work` (timed) `runs` times; the medians in milliseconds.
Figure measure(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        work();
        QCoreApplication::processEvents(); // the list box lays out and paints its rows
        cpu.push_back(threadCpuMs() - cpuStart);
        wall.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {median(wall), median(cpu)};
}

void report(const char *what, Figure figure, double referenceMs, double target)
{
    std::printf("%-44s %8.2f ms wall %8.2f ms cpu %6.1f x reference   (target <= %.0f ms)\n", what,
                figure.wallMs, figure.cpuMs, figure.wallMs / referenceMs, target);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 21;

    QTemporaryDir dir;
    bench::SilentServices silent;
    Services &services = silent.services;
    SettingsFolder settings(dir.filePath(QStringLiteral("settings")), dir.path(), &silent.prompter);
    LastRunFile::Values options;
    options.playOnDrop = false;
    Player player(settings, options, services, MediaDevice::createDefault());
    SongList &songs = player.songList();
    SongListBox listBox(songs);
    listBox.resize(400, 300);
    listBox.show();

    const QStringList paths = fullList();
    songs.setPaths(paths);
    songs.setCurrentPath(paths.at(1500));

    // Reference: the bytes of the full list file, written with a plain QFile.
    const QByteArray bytes = [&] {
        LineFile file;
        file.setContent(paths);
        return file.toBytes();
    }();
    const QString plainPath = dir.filePath(QStringLiteral("plain.txt"));
    const Figure plain = measure(
        runs, [] {},
        [&] {
            QFile file(plainPath);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        });
    const Figure atomic = measure(
        runs, [] {}, [&] { writeFileAtomically(plainPath, bytes); });
    const double reference = plain.wallMs;
    std::printf("list of %lld songs, %lld bytes in the list file; medians of %d runs\n",
                static_cast<long long>(paths.size()), static_cast<long long>(bytes.size()), runs);
    std::printf("%-44s %8.2f ms wall %8.2f ms cpu\n", "reference: plain QFile write, same bytes",
                plain.wallMs, plain.cpuMs);
    std::printf("%-44s %8.2f ms wall %8.2f ms cpu\n", "reference: atomic write (sync), same bytes",
                atomic.wallMs, atomic.cpuMs);

    const auto full = [&] {
        songs.setPaths(paths);
        songs.refresh();
    };
    report("refresh of List1 + save",
           measure(runs, full,
                   [&] {
                       songs.refresh();
                       songs.save();
                   }),
           reference, 16);
    report("name sort (+ refresh, save)", measure(runs, full, [&] { songs.sortByName(); }),
           reference, 16);

    QList<int> everyThird;
    for (int row = 0; row < 3000; row += 3)
        everyThird.append(row + 2);
    const auto fullWithSelection = [&] {
        full();
        songs.select(everyThird);
    };
    report("1000 selected rows to the top (+ save)",
           measure(runs, fullWithSelection, [&] { songs.moveToTop(); }), reference, 16);
    report("delete 1000 selected rows (+ save)",
           measure(runs, fullWithSelection, [&] { songs.deleteRows(); }), reference, 16);

    // A folder of 3001 songs dropped on the list: read, made current (TagLib reads the first
    // song's length), shown and saved.
    const QString folder = dir.filePath(QStringLiteral("drop"));
    QDir().mkpath(folder);
    for (int i = 0; i < SongList::kMaxSongs; ++i)
        QFile(QStringLiteral("%1/曲 %2.mp3").arg(folder).arg(i, 4, 10, QChar(u'0')))
            .open(QIODevice::WriteOnly);
    report("drop of a folder of 3001 songs until shown",
           measure(
               runs, [&] { songs.setPaths({}); }, [&] { player.dropOnList({folder}); }),
           reference, 150);
    if (songs.count() != SongList::kMaxSongs || listBox.count() != SongList::kMaxSongs)
        std::printf("unexpected: %d songs, %d rows\n", songs.count(), listBox.count());
    return 0;
}
