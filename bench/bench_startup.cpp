// Start-up of the whole program with a 3001-song list, against a bare Qt window showing the same
// number of rows (the reference, run in the same session): time to the window on screen, to the
// list painted with its rows, the longest event-loop stall in the first 3 s, and the memory (PSS)
// of all processes 3 s after the start.
//
//   bench_startup [runs]          (needs DISPLAY; prints medians and the ratio to the reference)
//   bench_startup --reference     (the reference window itself)

#include "StartupTrace.h"
#include "platform/TextCodec.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using startupTrace::nowMs;

// Prints the moment the watched widget is first painted.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *watched, const char *label) : m_label(label)
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_label) {
            std::printf("%s %lld\n", m_label, static_cast<long long>(nowMs()));
            std::fflush(stdout);
            m_label = nullptr;
        }
        return false;
    }

private:
    const char *m_label;
};

// The same stall watch as the program's own trace: a 2 ms timer for 3 s after the first paint.
class StallWatch : public QObject {
public:
    void start()
    {
        m_clock.start();
        m_timer = startTimer(2, Qt::PreciseTimer);
    }
    void timerEvent(QTimerEvent *) override
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last - 2);
        m_last = now;
        if (now >= 3000) {
            killTimer(m_timer);
            std::printf("longest_stall_ms %lld\n", static_cast<long long>(m_longest));
            std::fflush(stdout);
        }
    }

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_timer = 0;
};

int runReference(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *list = new QListWidget(&window);
    list->setObjectName(QStringLiteral("List1"));
    for (int i = 0; i < 3001; ++i)
        list->addItem(QStringLiteral("Music　　song %1").arg(i));
    list->setGeometry(10, 30, 800, 480);
    window.resize(850, 570);
    FirstPaint mapped(&window, "mapped_ms");
    FirstPaint shown(list->viewport(), "list_shown_ms");
    StallWatch stalls;
    QTimer::singleShot(0, &window, [&] { stalls.start(); });
    window.show();
    QTimer::singleShot(3500, &app, &QApplication::quit);
    return app.exec();
}

QList<qint64> descendants(qint64 pid)
{
    QList<qint64> all{pid};
    for (int i = 0; i < all.size(); ++i) {
        const QDir proc(QStringLiteral("/proc"));
        for (const QString &entry : proc.entryList(QDir::Dirs)) {
            bool ok = false;
            const qint64 child = entry.toLongLong(&ok);
            if (!ok)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1).toLongLong() == all.at(i))
                all.append(child);
        }
    }
    return all;
}

double pssMiB(qint64 pid)
{
    double kib = 0;
    for (qint64 each : descendants(pid)) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(each));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                kib += line.mid(4).trimmed().split(' ').first().toDouble();
        }
    }
    return kib / 1024.0;
}

struct Sample : startupTrace::Figures {
    double pss = -1;
};

Sample runOnce(const QString &program, const QStringList &arguments)
{
    QProcess process;
    Sample sample;
    const qint64 start = nowMs();
    startupTrace::start(process, program, arguments);
    bool measuredMemory = false;
    while (nowMs() - start < 3600) {
        process.waitForReadyRead(50);
        startupTrace::read(process, start, sample);
        if (!measuredMemory && nowMs() - start >= 3000) {
            sample.pss = pssMiB(process.processId());
            measuredMemory = true;
        }
    }
    process.kill();
    process.waitForFinished();
    return sample;
}

double median(QList<double> values)
{
    values.removeAll(-1);
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void report(const char *name, const QList<Sample> &samples)
{
    QList<double> mapped, shown, stall, pss;
    for (const Sample &s : samples) {
        mapped.append(s.mapped);
        shown.append(s.listShown);
        stall.append(s.stall);
        pss.append(s.pss);
    }
    std::printf(
        "%-10s mapped %6.0f ms   list shown %6.0f ms   longest stall %4.0f ms   PSS %6.1f MiB\n",
        name, median(mapped), median(shown), median(stall), median(pss));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--reference")
        return runReference(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 7;

    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("設定"));
    QDir().mkpath(settings);
    QString list;
    for (int i = 0; i < 3001; ++i)
        list += QStringLiteral("/music/アルバム%1/曲%2.mp3\r\n").arg(i / 12).arg(i);
    QFile file(QDir(settings).filePath(QStringLiteral("リスト.txt")));
    file.open(QIODevice::WriteOnly);
    file.write(kaede::TextCodec::encode(list + QStringLiteral("\r\n")));
    file.close();

    // One start to create the other files, so every measured start reads a full folder.
    runOnce(QStringLiteral(KAEDE_BINARY), {QStringLiteral("--settings"), settings});

    QList<Sample> kaedeSamples, referenceSamples;
    for (int i = 0; i < runs; ++i) {
        kaedeSamples.append(
            runOnce(QStringLiteral(KAEDE_BINARY), {QStringLiteral("--settings"), settings}));
        referenceSamples.append(
            runOnce(QCoreApplication::applicationFilePath(), {QStringLiteral("--reference")}));
    }
    std::printf("median of %d starts, 3001 songs\n", runs);
    report("kaede", kaedeSamples);
    report("reference", referenceSamples);
    return 0;
}
