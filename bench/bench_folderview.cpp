// How fast the folder view shows a large folder, against a bare file-system model in a bare list
// view, in the same run and each in a fresh process:
//   - a folder of 10 000 song files: from asking for the folder to the first paint of the whole
//     listing, in the mode the folder display rules give it (details);
//   - a folder of 2000 pictures: from asking for the folder to the first paint at which every
//     picture on screen shows its preview, then a scroll through the folder page by page; the
//     longest gap of a 10 ms timer over all of it says how long the window stood still. The
//     reference lists the same folder as icons, without previews, and scrolls the same way.
//
// Run under a display:
//   bench_folderview [runs]
// or, to look at one kind alone (files-view, files-bare, files-bare-uniform, pictures-view,
// pictures-bare; BENCH_TRACE=1 prints every stall as it happens):
//   bench_folderview --make DIR
//   bench_folderview --measure KIND DIR/songs   (or DIR/pictures)
#include "folderview/FolderViewModes.h"
#include "folderview/FolderViewTable.h"
#include "folderview/ui/FolderListingModel.h"
#include "folderview/ui/FolderView.h"
#include "folderview/ui/FolderViewThumbnails.h"
#include "settings/SettingsFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>

using namespace kaede;

namespace {

constexpr int kFiles = 10000;
constexpr int kPictures = 2000;
constexpr int kDefaultRuns = 5;
constexpr int kTimeoutMs = 60000;
constexpr int kSettleMs = 300;
constexpr int kScrollStepMs = 40;
constexpr QSize kWindow(1000, 700);

bool tracing()
{
    static const bool on = qEnvironmentVariableIsSet("BENCH_TRACE");
    return on;
}
constexpr qint64 kTracedStallNs = 25'000'000;

// ---- the folders ------------------------------------------------------------------------------

bool makeSongFolder(const QString &folder)
{
    QDir().mkpath(folder);
    for (int i = 0; i < kFiles; ++i) {
        QFile file(QStringLiteral("%1/song %2.mp3").arg(folder).arg(i, 5, 10, QChar(u'0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("ID3");
    }
    return true;
}

// Photos of a camera's smaller size, with enough detail that they do not decode for free.
void makePictures(const QString &folder, int first, int step)
{
    QRandomGenerator random(static_cast<quint32>(first + 1));
    for (int i = first; i < kPictures; i += step) {
        QImage image(1280, 960, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1280, 960);
        gradient.setColorAt(0, QColor::fromHsv(i * 7 % 360, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv(i * 13 % 360, 160, 90));
        painter.fillRect(image.rect(), gradient);
        for (int shape = 0; shape < 60; ++shape) {
            painter.setBrush(QColor::fromRgb(random.generate()));
            painter.drawEllipse(random.bounded(1280), random.bounded(960), random.bounded(200),
                                random.bounded(200));
        }
        painter.end();
        image.save(QStringLiteral("%1/photo %2.jpg").arg(folder).arg(i, 4, 10, QChar(u'0')), "JPG",
                   85);
    }
}

bool makePictureFolder(const QString &folder)
{
    QDir().mkpath(folder);
    const int threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(makePictures, folder, t, threads);
    for (std::thread &worker : workers)
        worker.join();
    return QDir(folder).entryList(QDir::Files).size() == kPictures;
}

// ---- measuring in a child process -------------------------------------------------------------

// The longest time between two ticks of a 10 ms timer: how long the window could not answer.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (tracing() && now - m_last > kTracedStallNs)
                std::fprintf(stderr, "stall of %.1f ms ending at %.1f ms\n", (now - m_last) / 1e6,
                             now / 1e6);
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double longestMs() const { return m_longest / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Calls `painted` at the first paint of any of the viewports for which `ready` holds.
class PaintWatcher : public QObject {
public:
    PaintWatcher(const QList<QWidget *> &viewports, std::function<bool()> ready,
                 std::function<void()> painted)
        : m_ready(std::move(ready)), m_painted(std::move(painted))
    {
        for (QWidget *viewport : viewports)
            viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done && m_ready()) {
            // Timed once the paint has been done.
            QTimer::singleShot(0, this, [this] {
                if (!m_done) {
                    m_done = true;
                    m_painted();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
    std::function<void()> m_painted;
    bool m_done = false;
};

// Scrolls a page every few milliseconds to the end, then calls `done`.
void scrollThrough(QAbstractScrollArea *view, std::function<void()> done)
{
    auto *timer = new QTimer(view);
    timer->setInterval(kScrollStepMs);
    QObject::connect(timer, &QTimer::timeout, view, [view, timer, done] {
        QScrollBar *bar = view->verticalScrollBar();
        if (bar->value() >= bar->maximum()) {
            timer->stop();
            done();
            return;
        }
        bar->setValue(bar->value() + bar->pageStep());
    });
    timer->start();
}

QWidget *windowAround(QWidget *view)
{
    auto *window = new QWidget;
    window->resize(kWindow);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return window;
}

// The reference: a file-system model in a list view, as bare as Qt gives them. With
// `uniform`, every item has the size of the first (the one setting that a large folder asks for).
int measureBare(QApplication &app, const QString &folder, int expected, bool icons, bool uniform)
{
    QFileSystemModel model;
    auto *view = new QListView;
    view->setModel(&model);
    view->setUniformItemSizes(uniform);
    if (icons)
        view->setViewMode(QListView::IconMode);
    std::unique_ptr<QWidget> window(windowAround(view));
    window->show();
    StallMeter stalls;
    QElapsedTimer clock;
    double firstScreen = -1;
    QModelIndex root;
    PaintWatcher watcher(
        {view->viewport()}, [&] { return root.isValid() && model.rowCount(root) == expected; },
        [&] {
            firstScreen = clock.nsecsElapsed() / 1e6;
            if (!icons) {
                app.quit();
                return;
            }
            scrollThrough(view, [&app] { app.quit(); });
        });
    QTimer::singleShot(kSettleMs, &app, [&] {
        stalls.start();
        clock.start();
        root = model.setRootPath(folder);
        view->setRootIndex(root);
    });
    QTimer::singleShot(kTimeoutMs, &app, [&app] { app.exit(1); });
    if (app.exec() != 0)
        return 1;
    std::printf("%.2f %.2f %.2f\n", firstScreen, stalls.longestMs(), clock.nsecsElapsed() / 1e6);
    return 0;
}

// The program's folder view with the default rules applied when the folder has loaded, as the
// browser pane does.
int measureView(QApplication &app, const QString &folder, int expected, bool pictures)
{
    QTemporaryDir settingsDir;
    SettingsFolder settings(settingsDir.path(), settingsDir.path());
    FolderViewTable rules(settings);
    rules.load();
    auto *view = new FolderView;
    std::unique_ptr<QWidget> window(windowAround(view));
    window->show();
    QListView *list = view->listView();
    FolderViewThumbnails *thumbnails = view->thumbnails();

    StallMeter stalls;
    QElapsedTimer clock;
    bool applied = false;
    bool screenKnown = false;
    double firstScreen = -1;
    QSet<QString> onScreen;  // the pictures of the first screen still without a preview
    QSet<QString> previewed; // previews that have arrived
    const auto rowCount = [list] { return list->model()->rowCount(list->rootIndex()); };
    const auto firstScreenPictures = [list, rowCount] {
        QSet<QString> paths;
        const QRect area = list->viewport()->rect();
        for (int row = 0; row < rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
            const QRect rect = list->visualRect(index);
            if (rect.top() > area.bottom())
                break;
            if (rect.intersects(area))
                paths.insert(index.data(FolderListingModel::FilePathRole).toString());
        }
        return paths;
    };
    QObject::connect(view, &FolderView::loaded, view, [&] {
        if (tracing())
            std::fprintf(stderr, "loaded at %.1f ms\n", clock.nsecsElapsed() / 1e6);
        const FolderViewModes::Mode mode = rules.modeFor(view->focusedItemPath());
        if (mode != FolderViewModes::NoMode)
            view->setViewMode(mode);
        applied = true;
    });
    QObject::connect(thumbnails, &FolderViewThumbnails::previewReady, view,
                     [&](const QString &path) {
                         previewed.insert(path);
                         onScreen.remove(path);
                     });
    const auto ready = [&] {
        if (!applied || rowCount() != expected)
            return false;
        if (!pictures)
            return true;
        if (!screenKnown) {
            onScreen = firstScreenPictures();
            onScreen.subtract(previewed);
            screenKnown = true;
        }
        return onScreen.isEmpty();
    };
    PaintWatcher watcher({list->viewport(), view->detailsView()->viewport()}, ready, [&] {
        firstScreen = clock.nsecsElapsed() / 1e6;
        if (tracing())
            std::fprintf(stderr, "first screen at %.1f ms\n", firstScreen);
        if (!pictures) {
            app.quit();
            return;
        }
        scrollThrough(list, [&app] { app.quit(); });
    });
    QTimer::singleShot(kSettleMs, &app, [&] {
        stalls.start();
        clock.start();
        view->showFolder(folder);
    });
    QTimer::singleShot(kTimeoutMs, &app, [&app] { app.exit(1); });
    if (app.exec() != 0)
        return 1;
    std::printf("%.2f %.2f %.2f\n", firstScreen, stalls.longestMs(), clock.nsecsElapsed() / 1e6);
    return 0;
}

// ---- the comparison ---------------------------------------------------------------------------

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// First screen, longest stall, whole run: the numbers one child printed.
struct Figures {
    QList<double> firstScreen, stall, total;
    bool add(const QList<double> &numbers)
    {
        if (numbers.size() != 3 || numbers[0] < 0)
            return false;
        firstScreen << numbers[0];
        stall << numbers[1];
        total << numbers[2];
        return true;
    }
};

QList<double> runChild(const QString &program, const QString &kind, const QString &folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--measure"), kind, folder});
    if (!child.waitForFinished(kTimeoutMs * 2) || child.exitCode() != 0)
        return {};
    QList<double> numbers;
    for (const QString &field :
         QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u' '))
        numbers << field.toDouble();
    return numbers;
}

int compare(const QString &program, int runs)
{
    QTemporaryDir dir;
    const QString songs = dir.filePath(QStringLiteral("songs"));
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    std::printf("making %d song files and %d pictures...\n", kFiles, kPictures);
    std::fflush(stdout);
    if (!makeSongFolder(songs) || !makePictureFolder(pictures)) {
        std::fprintf(stderr, "could not make the folders\n");
        return 1;
    }
    const QStringList kinds{QStringLiteral("files-view"), QStringLiteral("files-bare"),
                            QStringLiteral("files-bare-uniform"), QStringLiteral("pictures-view"),
                            QStringLiteral("pictures-bare")};
    QHash<QString, Figures> figures;
    for (int run = 0; run < runs; ++run) {
        for (const QString &kind : kinds) {
            const QString folder = kind.startsWith(QStringLiteral("files")) ? songs : pictures;
            const QList<double> numbers = runChild(program, kind, folder);
            if (!figures[kind].add(numbers)) {
                std::fprintf(stderr, "run %d of %s failed\n", run + 1, qPrintable(kind));
                return 1;
            }
            std::printf("run %d %-19s first screen %8.1f ms  longest stall %6.1f ms\n", run + 1,
                        qPrintable(kind), numbers[0], numbers[1]);
            std::fflush(stdout);
        }
    }
    const auto of = [&](const char *kind) -> const Figures & {
        return figures[QString::fromLatin1(kind)];
    };
    const auto first = [&](const char *kind) { return median(of(kind).firstScreen); };
    const auto stall = [&](const char *kind) { return median(of(kind).stall); };
    const auto worst = [&](const char *kind) {
        return *std::max_element(of(kind).stall.cbegin(), of(kind).stall.cend());
    };
    std::printf("\nmedians of %d runs\n", runs);
    std::printf("%d files, first screen of the whole listing:\n", kFiles);
    std::printf("  folder view (details by the rules): %8.1f ms\n", first("files-view"));
    std::printf("  bare list view:                     %8.1f ms\n", first("files-bare"));
    std::printf("  bare list view, uniform items:      %8.1f ms\n", first("files-bare-uniform"));
    std::printf("  view / bare:                        %8.2f (target <= 1.2)\n",
                first("files-view") / first("files-bare"));
    std::printf("  view / bare with uniform items:     %8.2f\n",
                first("files-view") / first("files-bare-uniform"));
    std::printf("%d pictures:\n", kPictures);
    std::printf("  folder view, first screen of previews: %7.1f ms (target <= 300 ms)\n",
                first("pictures-view"));
    std::printf("  bare icon view, first screen (no previews): %7.1f ms\n", first("pictures-bare"));
    std::printf("  view / bare:                           %7.2f\n",
                first("pictures-view") / first("pictures-bare"));
    std::printf("  longest stall, folder view: median %.1f ms, worst %.1f ms (target <= 50 ms)\n",
                stall("pictures-view"), worst("pictures-view"));
    std::printf("  longest stall, bare icon view: median %.1f ms, worst %.1f ms\n",
                stall("pictures-bare"), worst("pictures-bare"));
    std::printf("  longest stall, 10 000 files: view %.1f ms, bare %.1f ms\n", stall("files-view"),
                stall("files-bare"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--measure") {
        QApplication app(argc, argv);
        const QByteArray kind = argv[2];
        const QString folder = QString::fromLocal8Bit(argv[3]);
        if (kind == "files-view")
            return measureView(app, folder, kFiles, false);
        if (kind == "pictures-view")
            return measureView(app, folder, kPictures, true);
        const bool uniform = kind == "files-bare-uniform";
        return measureBare(app, folder, kind == "files-bare" || uniform ? kFiles : kPictures,
                           kind == "pictures-bare", uniform);
    }
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        // The two folders alone, to measure one kind by hand: --measure <kind> <folder>.
        QCoreApplication app(argc, argv);
        const QDir dir(QString::fromLocal8Bit(argv[2]));
        return makeSongFolder(dir.filePath(QStringLiteral("songs"))) &&
                       makePictureFolder(dir.filePath(QStringLiteral("pictures")))
                   ? 0
                   : 1;
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kDefaultRuns;
    return compare(QCoreApplication::applicationFilePath(), runs);
}
