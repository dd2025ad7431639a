// A big song collection: 3001 lists of 100 songs (some 45 MB of cp932). Every figure is
// measured in one run together with its reference:
//   - reading the file and writing it after one change, against iconv converting the same bytes;
//   - the memory the collection keeps, against the size of its file;
//   - the program's start with the collection, against its start without it (the real program,
//     started as a user starts it; medians of several starts);
//   - the window opened with its names shown, against a bare window showing the same names;
//   - one list's songs shown, against filling a list box with the same names;
//   - a search by file name through the whole collection with every file existing, against the
//     same test done in one go, without slices; meanwhile a 10 ms timer measures the longest time
//     the window did not answer.
//
// The bookmark collection at the same scale, 3001 lists of 100 bookmarks (Japanese titles, long
// addresses), in the same run: reading and writing against iconv, its memory, and its window
// opened with the names shown against a bare window; the start with both collections against the
// start without either.
//
//   bench_collections [starts]      (needs DISPLAY; default 5 starts of the program each way)

#include "SilentServices.h"
#include "StartupTrace.h"
#include "browser/Browser.h"
#include "collections/BookmarkCollection.h"
#include "collections/BookmarkListRecord.h"
#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/SongListRecord.h"
#include "collections/ui/BookmarkCollectionWindow.h"
#include "collections/ui/CollectionsUi.h"
#include "collections/ui/SongCollectionWindow.h"
#include "platform/TextCodec.h"
#include "player/FakeMediaDevice.h"
#include "player/Player.h"
#include "settings/LineFile.h"
#include "settings/SettingsFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iconv.h>
#include <malloc.h>
#include <vector>

using namespace kaede;
namespace texts = kaede::collectionsTexts;

namespace {

// Every list holds kSongs entries, and the bookmark lists reuse kSongs as their entry count, so
// each collection has 3001 × 100 = 300100 entries.
constexpr int kLists = 3001;
constexpr int kSongs = 100;
// Songs are shared: list n takes album n % kAlbums, so list 1000 holds the 100 songs of album 10,
// and only 30 × 100 files plus one more are made.
constexpr int kAlbums = 30;

// Elapsed time in milliseconds with sub-millisecond precision, taken from the nanosecond count.
double msSince(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// Takes a copy, drops every -1 (a figure that was never read) and returns the element at size / 2
// of the sorted rest. For an even count that is the upper of the two middle values: {3, -1, 1, 2}
// becomes {1, 2, 3} and gives 2, while {1, 2, 3, 4} gives 3. Returns -1 when nothing is left.
double median(std::vector<double> values)
{
    values.erase(std::remove(values.begin(), values.end(), -1.0), values.end());
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// --- The collection -------------------------------------------------------------------------

// Paths as a Japanese user's music folder has them: folders and titles in Japanese, numbers and
// extensions in ASCII. Every path names a file that exists (30 albums of 100 songs, shared by
// the lists); the last song of the last list is the only one named "最後の一曲".
struct Collection {
    // Folder under which every song path is built; make sets it before any path is formed.
    QString musicFolder;
    // One record line per list, in list order, as the collection file holds them; make appends to
    // it, so each Collection is made once.
    QStringList lines;
    // Path of the one song outside the shared albums, placed last in the last list.
    QString lastSong;

    // %1 takes album % 7 padded to three digits, %2 the album padded to four and %3 the song
    // padded to two. Album 10, song 5 gives folders アーティスト名003/アルバムのタイトル0010 and a file name
    // starting with 05.
    QString songPath(int album, int song) const
    {
        return musicFolder + QStringLiteral("/アーティスト名%1/アルバムのタイトル%2/%3 曲のタイトル"
                                            "がここに入ります Track.mp3")
                                 .arg(album % 7, 3, 10, QLatin1Char('0'))
                                 .arg(album, 4, 10, QLatin1Char('0'))
                                 .arg(song, 2, 10, QLatin1Char('0'));
    }

    // Makes the files first (30 albums of kSongs songs, then the last song), then one record per
    // list with a name, a comment and kSongs paths, each record turned into one line.
    void make(const QString &folder, bool asciiOnly)
    {
        musicFolder = folder;
        for (int album = 0; album < kAlbums; ++album) {
            for (int song = 0; song < kSongs; ++song)
                touch(path(album, song, asciiOnly));
        }
        lastSong = folder + QStringLiteral("/最後の一曲.mp3");
        touch(lastSong);
        for (int list = 0; list < kLists; ++list) {
            SongListRecord record;
            record.name = QStringLiteral("2024年01月05日(金)  13時05分09秒  アルバム %1").arg(list);
            record.comment = QStringLiteral("よく聴くリスト %1").arg(list);
            for (int song = 0; song < kSongs; ++song)
                record.songs.append(path(list % kAlbums, song, asciiOnly));
            // Only song 99 of list 3000 is replaced, so a search for that name can succeed at one
            // place alone.
            if (list == kLists - 1)
                record.songs.last() = lastSong;
            lines.append(record.toLine());
        }
    }
    // The ASCII variant uses English words, leaves the artist and album numbers unpadded and still
    // pads the song to two digits; it is used only for the second memory figure.
    QString path(int album, int song, bool asciiOnly) const
    {
        if (!asciiOnly)
            return songPath(album, song);
        return musicFolder + QStringLiteral("/Artist Name %1/Album Title Number %2/%3 The Title "
                                            "Of The Song Goes Here Track.mp3")
                                 .arg(album % 7)
                                 .arg(album)
                                 .arg(song, 2, 10, QLatin1Char('0'));
    }
    // Creates the parent folders, then writes one byte only when the file is absent, so a shared
    // song that is touched again is left as it is.
    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write("x");
    }
    // The bytes of the collection file as LineFile makes them from these lines; writeSettings
    // writes them and fileFigures reads them back.
    QByteArray fileBytes() const
    {
        LineFile file;
        file.setContent(lines);
        return file.toBytes();
    }
};

// Bookmark lists as a user keeps them: pages of Japanese sites, their titles in Japanese.
QByteArray bookmarkFileBytes()
{
    // Builds 3001 bookmark records of 100 entries each. An entry pairs an address on one of 97
    // sites (list % 97) with a Japanese title, and the list number in the query keeps apart the
    // addresses of lists that share a site, such as lists 0 and 97.
    QStringList lines;
    for (int list = 0; list < kLists; ++list) {
        BookmarkListRecord record;
        record.name = QStringLiteral("よく見るサイトのリスト %1").arg(list);
        record.comment = QStringLiteral("ブックマークのコメント %1").arg(list);
        for (int entry = 0; entry < kSongs; ++entry)
            record.entries.append(
                {QStringLiteral("https://www.example-site%1.co.jp/category/article/%2.html?ref=%3")
                     .arg(list % 97)
                     .arg(entry, 4, 10, QLatin1Char('0'))
                     .arg(list),
                 QStringLiteral("記事のタイトルがここに入ります %1 - サイトの名前").arg(entry)});
        lines.append(record.toLine());
    }
    LineFile file;
    file.setContent(lines);
    return file.toBytes();
}

// iconv alone over the same bytes: the reference of reading and writing.
double iconvMs(const QByteArray &input, const char *to, const char *from)
{
    // Opens a converter to `to` from `from`. Only the single iconv call over the whole buffer is
    // timed, not the open, the copy or the close.
    iconv_t conv = iconv_open(to, from);
    // iconv takes writable input pointers, so the bytes are copied first.
    QByteArray in = input;
    // Output room of twice the input plus 16 bytes, left uninitialised because iconv writes it.
    QByteArray out(in.size() * 2 + 16, Qt::Uninitialized);
    QElapsedTimer clock;
    clock.start();
    char *src = in.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    char *dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    iconv(conv, &src, &srcLeft, &dst, &dstLeft);
    const double ms = msSince(clock);
    iconv_close(conv);
    return ms;
}

// malloc_trim(0) first hands freed memory back, then glibc's mallinfo2 reports the bytes in
// allocated blocks. The difference between two calls is what was allocated and kept between them.
size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// --- Reading, writing, memory ----------------------------------------------------------------

template <typename Store>
void fileFigures(const QString &settingsPath, const QByteArray &bytes, int rounds)
{
    // Both folder paths point to the same test folder, where writeSettings put the collection
    // file.
    SettingsFolder settings(settingsPath, settingsPath);
    std::vector<double> loads, iconvReads, saves, encodes, iconvWrites, decodes, splits;
    // The same text in UTF-8, the input of the write reference; it is made once, outside the
    // rounds.
    const QByteArray utf8 = TextCodec::decode(bytes).toUtf8();
    for (int i = 0; i < rounds; ++i) {
        // Each round times both iconv directions, so every ratio divides medians taken in the same
        // run.
        iconvReads.push_back(iconvMs(bytes, "UTF-8", "CP932"));
        iconvWrites.push_back(iconvMs(utf8, "CP932", "UTF-8"));
        // Where reading spends its time: the text decoded, then cut into lines.
        QElapsedTimer clock;
        clock.start();
        // The clock runs from the folder's read of the bytes through the decoding, so the disk
        // read is counted in this figure.
        const QString text = TextCodec::decode(settings.loadBytes(Store::fileName()));
        decodes.push_back(msSince(clock));
        clock.restart();
        const QStringList lines = LineFile::fromText(text).content();
        splits.push_back(msSince(clock));

        // A new store each round, so every load starts from nothing. Its edit renames list 0, and
        // that edit is timed as the save after one change.
        Store collection(settings);
        clock.restart();
        collection.load();
        loads.push_back(msSince(clock));
        clock.restart();
        collection.edit(0, QStringLiteral("名前を変えたリスト %1").arg(i), QStringLiteral("c"));
        saves.push_back(msSince(clock));
        // The part of a save that is not the disk: the file's bytes made from the lines.
        clock.restart();
        // Bytes made from the lines cut above, with no store and no disk: the encoding part of a
        // save.
        LineFile file;
        file.setContent(lines);
        const QByteArray made = file.toBytes();
        encodes.push_back(msSince(clock));
    }
    // Each ratio is the median of the program's times over the median of iconv's: a load of 120 ms
    // against 40 ms of iconv prints 3.00.
    const double iconvRead = median(iconvReads), iconvWrite = median(iconvWrites);
    std::printf("file %.1f MB, medians of %d rounds\n", bytes.size() / 1e6, rounds);
    std::printf("  load                      %7.1f ms   iconv cp932->utf8 %7.1f ms   ratio %.2f\n",
                median(loads), iconvRead, median(loads) / iconvRead);
    std::printf("    of which the text decoded %5.1f ms, cut into lines %5.1f ms\n",
                median(decodes), median(splits));
    std::printf("  save after one change     %7.1f ms   iconv utf8->cp932 %7.1f ms   ratio %.2f\n",
                median(saves), iconvWrite, median(saves) / iconvWrite);
    std::printf("    of which the bytes made %7.1f ms                              ratio %.2f\n",
                median(encodes), median(encodes) / iconvWrite);
}

template <typename Store>
void memoryFigure(const char *label, const QString &settingsPath, qint64 fileSize)
{
    // The heap is trimmed and measured before and after a load. The store is made on the heap and
    // deleted only after the second measure, so everything it holds is counted; 90 MB kept for a
    // 45 MB file prints ratio 2.00.
    SettingsFolder settings(settingsPath, settingsPath);
    const size_t before = heapInUse();
    auto *collection = new Store(settings);
    collection->load();
    const size_t after = heapInUse();
    std::printf("  memory, %-16s %7.1f MB   file %7.1f MB   ratio %.2f\n", label,
                (after - before) / 1e6, fileSize / 1e6, double(after - before) / fileSize);
    delete collection;
}

// --- The program's start ---------------------------------------------------------------------

using startupTrace::nowMs;
using Start = startupTrace::Figures;

// Starts the real binary with the trace on and this settings folder, then reads trace lines in
// waits of 50 ms until the longest stall arrives or 3600 ms have passed since just before the
// start, and then kills the process. Moments are relative to that begin, and any figure that was
// never printed stays -1, which median drops.
Start startProgram(const QString &settings)
{
    QProcess process;
    Start start;
    const qint64 begin = nowMs();
    startupTrace::start(process, QStringLiteral(KAEDE_BINARY),
                        {QStringLiteral("--settings"), settings});
    while (nowMs() - begin < 3600 && start.stall < 0) {
        process.waitForReadyRead(50);
        startupTrace::read(process, begin, start);
    }
    process.kill();
    process.waitForFinished();
    return start;
}

void startFigures(const QString &withCollection, const QString &without, int starts)
{
    // One start each to create the other files first.
    startProgram(withCollection);
    startProgram(without);
    // Index 0 holds the starts with both collections and index 1 the starts without; the two
    // alternate within each round, so the two sets are interleaved in time.
    std::vector<double> mapped[2], shown[2], stall[2];
    for (int i = 0; i < starts; ++i) {
        for (int which = 0; which < 2; ++which) {
            const Start s = startProgram(which == 0 ? withCollection : without);
            mapped[which].push_back(s.mapped);
            shown[which].push_back(s.listShown);
            stall[which].push_back(s.stall);
        }
    }
    std::printf("program start with both collections, medians of %d starts each\n", starts);
    std::printf("  window on screen  with %6.0f ms   without %6.0f ms   ratio %.2f\n",
                median(mapped[0]), median(mapped[1]), median(mapped[0]) / median(mapped[1]));
    std::printf("  song list shown   with %6.0f ms   without %6.0f ms   ratio %.2f\n",
                median(shown[0]), median(shown[1]), median(shown[0]) / median(shown[1]));
    std::printf("  longest stall     with %6.0f ms   without %6.0f ms   (first 3 s)\n",
                median(stall[0]), median(stall[1]));
}

// --- The window ------------------------------------------------------------------------------

// Runs the event loop until `done`, at most `limitMs`.
void runUntil(const std::function<bool()> &done, int limitMs = 30000)
{
    // Processes events for up to 5 ms at a time. It also returns at the limit without saying so,
    // and callers time the wait themselves.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Notes when a list box (by object name, inside a window of that name) first paints with rows.
class PaintWatch : public QObject {
public:
    // Filters every event of the application, so it also sees paints of windows made after it. The
    // destructor removes the filter, so a watch lasts only as long as the measure that makes it.
    PaintWatch(const QString &window, const QString &list) : m_window(window), m_list(list)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }
    // Paint events of a list box reach its viewport, so the test is on the painted widget's
    // parent: it must be a QListWidget of the given name, in a window of the given name, holding
    // at least one row. Only the first such paint is noted; later events return at once.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painted)
            return false;
        auto *viewport = qobject_cast<QWidget *>(watched);
        auto *list = viewport ? qobject_cast<QListWidget *>(viewport->parentWidget()) : nullptr;
        if (list && list->objectName() == m_list && list->window()->objectName() == m_window &&
            list->count() > 0)
            m_painted = true;
        return false;
    }

private:
    QString m_window, m_list;
    bool m_painted = false;
};

// Member order is construction order: the services and settings come before the player and browser
// that take them, those two before the collections, and the main window before the ui parented to
// it.
struct WindowBench {
    QTemporaryDir &dir;
    const Collection &collection;
    bench::SilentServices silent;
    SettingsFolder settings;
    LastRunFile::Values values;
    Player player;
    Browser browser;
    Collections collections;
    QWidget mainWindow;
    CollectionsUi ui;

    WindowBench(QTemporaryDir &tmp, const Collection &c, const QString &settingsPath)
        : dir(tmp), collection(c), settings(settingsPath, settingsPath),
          player(settings, values, silent.services, std::make_unique<test::FakeMediaDevice>()),
          browser(settings, values, silent.services),
          collections(settings, silent.services, player, browser.registrations(), values),
          ui(collections, &mainWindow)
    {
        mainWindow.resize(800, 600);
        mainWindow.show();
        // Both collections are loaded here, so the open times that follow measure the window and
        // not the reading of the file.
        collections.songCollection().load();
        collections.bookmarkCollection().load();
    }

    // Times from asking for the song window to be opened later until List1 of the window named
    // F過去リスト first paints with rows.
    double openWindow()
    {
        PaintWatch watch(QStringLiteral("F過去リスト"), QStringLiteral("List1"));
        QElapsedTimer clock;
        clock.start();
        ui.openSongCollectionLater();
        runUntil([&] { return watch.painted(); });
        return msSince(clock);
    }
    void closeWindow()
    {
        if (SongCollectionWindow *window = ui.songWindow())
            window->close();
        // Waits until the ui no longer reports a song window, so the next open starts without one.
        runUntil([this] { return !ui.songWindow(); });
    }
    double openBookmarkWindow()
    {
        PaintWatch watch(QStringLiteral("Fブックマーク集"), QStringLiteral("List1"));
        QElapsedTimer clock;
        clock.start();
        ui.openBookmarkCollectionLater();
        runUntil([&] { return watch.painted(); });
        return msSince(clock);
    }
    void closeBookmarkWindow()
    {
        if (BookmarkCollectionWindow *window = ui.bookmarkWindow())
            window->close();
        runUntil([this] { return !ui.bookmarkWindow(); });
    }
    // A list shown by a click: its bookmarks parsed and their titles in the list box.
    double showBookmarks(int list)
    {
        // Selects and clicks the list, then repaints the item list at once so that painting is in
        // the time; the window must already be open.
        BookmarkCollectionWindow *window = ui.bookmarkWindow();
        QElapsedTimer clock;
        clock.start();
        window->editor().setListSelection({list});
        window->editor().listClicked(list);
        window->itemsList()->viewport()->repaint();
        return msSince(clock);
    }

    // A dialog and a list box get the names PaintWatch looks for, are filled with all the names
    // and shown. The time runs from creation to the first paint with rows; the dialog is then
    // closed, which deletes it.
    static double referenceOpen(const QStringList &names)
    {
        PaintWatch watch(QStringLiteral("reference"), QStringLiteral("List1"));
        QElapsedTimer clock;
        clock.start();
        auto *dialog = new QDialog;
        dialog->setObjectName(QStringLiteral("reference"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto *list = new QListWidget(dialog);
        list->setObjectName(QStringLiteral("List1"));
        list->setGeometry(10, 30, 300, 360);
        list->addItems(names);
        dialog->resize(720, 520);
        dialog->show();
        runUntil([&] { return watch.painted(); });
        const double ms = msSince(clock);
        dialog->close();
        QCoreApplication::processEvents();
        return ms;
    }

    // A list shown by a click: its songs parsed and put into the list box (until painted).
    double showSongs(int list)
    {
        // Works like showBookmarks, with the list also given focus; the time ends at the forced
        // repaint.
        SongCollectionWindow *window = ui.songWindow();
        PaintWatch watch(QStringLiteral("F過去リスト"), QStringLiteral("List2"));
        QElapsedTimer clock;
        clock.start();
        window->editor().setListSelection({list});
        window->editor().setListFocus(list);
        window->editor().listClicked(list);
        window->itemsList()->viewport()->repaint();
        return msSince(clock);
    }
    // The reference for showing a list: the same reused box is cleared, filled with the names and
    // repainted at once.
    static double referenceSongs(QListWidget *box, const QStringList &names)
    {
        QElapsedTimer clock;
        clock.start();
        box->clear();
        box->addItems(names);
        box->viewport()->repaint();
        return msSince(clock);
    }

    // The time until the search's finished signal, the longest gap between timer ticks, and the
    // outcome's list and song, which stay -1 if no finished signal came.
    struct Searched {
        double ms = 0;
        double longestGap = 0;
        int list = -1, song = -1;
    };
    // The Enter key in the search box with `text`; a 10 ms timer runs meanwhile.
    Searched search(const QString &text)
    {
        SongCollectionWindow *window = ui.songWindow();
        bool finished = false;
        Searched result;
        // Records the outcome. The connection is cut before returning, since the lambda holds
        // references to locals of this call.
        QMetaObject::Connection done =
            QObject::connect(&collections.songSearch(), &SongFileSearch::finished, window,
                             [&](const SongFileSearch::Outcome &outcome) {
                                 finished = true;
                                 result.list = outcome.list;
                                 result.song = outcome.song;
                             });
        QElapsedTimer gapClock;
        double lastTick = 0;
        // Ticks every 10 ms while the search runs. A tick comes only when the event loop is free,
        // so with slices the gaps stay near 10 ms, while a search done in one piece shows as one
        // long gap.
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, window, [&] {
            const double now = msSince(gapClock);
            result.longestGap = std::max(result.longestGap, now - lastTick);
            lastTick = now;
        });
        // Cleared so each call begins from the same remembered state, with no earlier text.
        collections.songSearch().state().previousText.clear();
        QElapsedTimer clock;
        clock.start();
        gapClock.start();
        ticker.start(10);
        window->editor().search(SongFileSearch::Command::Enter, text);
        runUntil([&] { return finished; });
        result.ms = msSince(clock);
        // The gap up to the end counts too.
        result.longestGap = std::max(result.longestGap, msSince(gapClock) - lastTick);
        QObject::disconnect(done);
        return result;
    }
};

// The same test in one go, without slices: every line holding the text, then the file names of
// its songs.
double referenceScan(const QStringList &lines, const QString &text)
{
    // Only the scan is timed, because the lines are gathered before the call. Each line is tested
    // for the text first, and only lines holding it are cut into songs, with each song tested by
    // SongFileSearch::songMatches.
    QElapsedTimer clock;
    clock.start();
    qsizetype hits = 0;
    for (const QString &line : lines) {
        if (!line.contains(text))
            continue;
        for (const QString &song : SongListRecord::songsOf(line))
            hits += SongFileSearch::songMatches(song, text) ? 1 : 0;
    }
    const double ms = msSince(clock);
    if (hits < 0)
        std::printf("?");
    return ms;
}

void windowFigures(QTemporaryDir &dir, const Collection &collection, const QString &settingsPath)
{
    // A fresh window bench on this settings folder; its song collection supplies the names and
    // songs used to fill the references.
    WindowBench bench(dir, collection, settingsPath);
    SongCollection &songs = bench.collections.songCollection();

    std::vector<double> opens, references, shows, showReferences;
    QListWidget referenceBox;
    referenceBox.resize(400, 300);
    referenceBox.show();
    // Five rounds: the reference open, the real open, then lists 1000 to 1009 shown, each followed
    // by its reference fill. The window is closed after the first four rounds only, so the
    // searches below find it open.
    for (int i = 0; i < 5; ++i) {
        references.push_back(WindowBench::referenceOpen(songs.names()));
        opens.push_back(bench.openWindow());
        for (int list = 1000; list < 1010; ++list) {
            shows.push_back(bench.showSongs(list));
            QStringList names;
            // The reference shows each path's complete base name, which drops the .mp3 and keeps
            // the rest of the file name, such as 05 曲のタイトルがここに入ります Track.
            for (const QString &path : songs.songs(list))
                names.append(QFileInfo(path).completeBaseName());
            showReferences.push_back(WindowBench::referenceSongs(&referenceBox, names));
        }
        if (i < 4)
            bench.closeWindow();
    }
    std::printf("window, medians\n");
    std::printf("  opened, names shown      %7.1f ms   bare window, same names %7.1f ms   ratio "
                "%.2f\n",
                median(opens), median(references), median(opens) / median(references));
    std::printf("  one list's songs shown   %7.2f ms   list box filled         %7.2f ms   ratio "
                "%.2f\n",
                median(shows), median(showReferences), median(shows) / median(showReferences));

    // The first text appears only in the last song of the last list. The second appears in every
    // line, as a folder name in every path, but in no file name, so every line passes the line
    // test and every song of the collection is checked.
    const struct {
        const char *label;
        QString text;
    } searches[] = {
        {"found in the last list's last song", QStringLiteral("最後の一曲")},
        {"in every line, in no file name", QStringLiteral("アーティスト名")},
    };
    for (const auto &each : searches) {
        const WindowBench::Searched s = bench.search(each.text);
        // The lambda builds all the lines before referenceScan starts its clock, so gathering them
        // is not timed.
        const double scan = referenceScan(
            [&] {
                QStringList lines;
                for (int list = 0; list < songs.count(); ++list)
                    lines.append(songs.line(list));
                return lines;
            }(),
            each.text);
        std::printf("  search, %-34s %7.1f ms (at list %d, song %d)   in one go %6.1f ms   "
                    "ratio %.2f   longest unanswered %5.1f ms\n",
                    each.label, s.ms, s.list, s.song, scan, s.ms / scan, s.longestGap);
    }
    // Closes the window that the fifth round left open.
    bench.closeWindow();
}

void bookmarkWindowFigures(QTemporaryDir &dir, const Collection &collection,
                           const QString &settingsPath)
{
    // The same measures for the bookmark window, with titles as the reference names; here the
    // window closes in every round, since no search follows.
    WindowBench bench(dir, collection, settingsPath);
    BookmarkCollection &bookmarks = bench.collections.bookmarkCollection();
    std::vector<double> opens, references, shows, showReferences;
    QListWidget referenceBox;
    referenceBox.resize(400, 300);
    referenceBox.show();
    for (int i = 0; i < 5; ++i) {
        references.push_back(WindowBench::referenceOpen(bookmarks.names()));
        opens.push_back(bench.openBookmarkWindow());
        for (int list = 1000; list < 1010; ++list) {
            shows.push_back(bench.showBookmarks(list));
            QStringList titles;
            for (const BookmarkEntry &entry : bookmarks.entries(list))
                titles.append(entry.title);
            showReferences.push_back(WindowBench::referenceSongs(&referenceBox, titles));
        }
        bench.closeBookmarkWindow();
    }
    std::printf("bookmark window, medians\n");
    std::printf("  opened, names shown      %7.1f ms   bare window, same names %7.1f ms   ratio "
                "%.2f\n",
                median(opens), median(references), median(opens) / median(references));
    std::printf("  one list's titles shown  %7.2f ms   list box filled         %7.2f ms   ratio "
                "%.2f\n",
                median(shows), median(showReferences), median(shows) / median(showReferences));
}

// A settings folder with the collections (or none) and a song list of 100 songs.
QString writeSettings(const QString &path, const QByteArray &collectionBytes,
                      const Collection &collection, const QByteArray &bookmarkBytes = QByteArray())
{
    // A null byte array writes no collection file, which is how the without folder gets neither
    // collection; when bytes are given, an existing file is overwritten. The song list リスト.txt
    // always holds the 100 songs of album 0 with Japanese paths.
    QDir().mkpath(path);
    QFile file(QDir(path).filePath(texts::songCollectionFile()));
    if (!collectionBytes.isNull() && file.open(QIODevice::WriteOnly))
        file.write(collectionBytes);
    QFile bookmarkFile(QDir(path).filePath(texts::bookmarkCollectionFile()));
    if (!bookmarkBytes.isNull() && bookmarkFile.open(QIODevice::WriteOnly))
        bookmarkFile.write(bookmarkBytes);
    QStringList songs;
    for (int song = 0; song < kSongs; ++song)
        songs.append(collection.songPath(0, song));
    LineFile list;
    list.setContent(songs);
    QFile listFile(QDir(path).filePath(QStringLiteral("リスト.txt")));
    if (listFile.open(QIODevice::WriteOnly))
        listFile.write(list.toBytes());
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Number of program starts each way; 5 when no argument is given.
    const int starts = argc > 1 ? QByteArray(argv[1]).toInt() : 5;

    QTemporaryDir dir;
    Collection japanese;
    // Makes the files of the music folder, then the record lines.
    japanese.make(dir.filePath(QStringLiteral("音楽")), false);
    const QByteArray bytes = japanese.fileBytes();
    const QByteArray bookmarkBytes = bookmarkFileBytes();
    // The with folder holds both collections and the without folder neither. Both get the same
    // song list, and startFigures uses them at the end.
    const QString withCollection =
        writeSettings(dir.filePath(QStringLiteral("with")), bytes, japanese, bookmarkBytes);
    const QString without =
        writeSettings(dir.filePath(QStringLiteral("without")), QByteArray(), japanese);

    // Measured in a folder of its own, because fileFigures renames list 0 in every round.
    const QString files = writeSettings(dir.filePath(QStringLiteral("files")), bytes, japanese);
    fileFigures<SongCollection>(files, bytes, 5);
    // Writes the collection again after the renames, so the memory is measured on the bytes whose
    // size is printed.
    writeSettings(files, bytes, japanese);
    memoryFigure<SongCollection>("Japanese paths", files, bytes.size());
    // The ASCII collection is made only for its memory figure, which is set against the Japanese
    // one.
    Collection ascii;
    ascii.make(dir.filePath(QStringLiteral("ascii")), true);
    const QByteArray asciiBytes = ascii.fileBytes();
    memoryFigure<SongCollection>(
        "ASCII paths", writeSettings(dir.filePath(QStringLiteral("asciifiles")), asciiBytes, ascii),
        asciiBytes.size());

    // The song window is measured in its own folder, which holds only the song collection.
    windowFigures(dir, japanese,
                  writeSettings(dir.filePath(QStringLiteral("window")), bytes, japanese));

    // No newline here: the first line printed by fileFigures continues this label.
    std::printf("bookmark collection: ");
    const QString bookmarkFiles = writeSettings(dir.filePath(QStringLiteral("bookmarkfiles")),
                                                QByteArray(), japanese, bookmarkBytes);
    fileFigures<BookmarkCollection>(bookmarkFiles, bookmarkBytes, 5);
    writeSettings(bookmarkFiles, QByteArray(), japanese, bookmarkBytes);
    memoryFigure<BookmarkCollection>("bookmarks", bookmarkFiles, bookmarkBytes.size());
    // The bookmark window's folder holds both collections, which the bench's constructor loads.
    bookmarkWindowFigures(dir, japanese,
                          writeSettings(dir.filePath(QStringLiteral("bookmarkwindow")), bytes,
                                        japanese, bookmarkBytes));
    // The program's starts come last, run as separate processes on the with and without folders.
    startFigures(withCollection, without, starts);
    return 0;
}
