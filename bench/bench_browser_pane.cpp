// How long the browser pane takes from its first show (the web engine is made then) to the
// completion of a generated local page of 101 links, and how long a second show takes. Each run
// is a fresh process (the bench starts itself again), since only the first show of a process pays
// for the engine. The reference, in the same run: a bare web view of the engine's module, made
// and shown in a fresh process and loading the same page.
//
// Run under a display; as root the engine needs QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox.
//   bench_browser_pane [runs]
#include "browser/BrowserComponent.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/WebEngineBrowserModule.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"
#include "widgets/QtServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace kaede;

namespace {

constexpr int kEntries = 101;
constexpr int kDefaultRuns = 5;
constexpr int kTimeoutMs = 30000;
constexpr int kSettleMs = 500;

QString writePage(const QTemporaryDir &dir)
{
    QString html = QStringLiteral("<HTML><BODY bgColor=#000066 text=white link=white>"
                                  "<title>bench</title><center><TABLE BORDER=0 width=90%>");
    for (int i = 0; i < kEntries; ++i)
        html += QStringLiteral("<br><A href='https://example.invalid/%1'>Site number %1</a>\r\n")
                    .arg(i);
    html += QStringLiteral("<br><br>%1</center></TABLE></BODY></HTML>").arg(kEntries);
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(html.toUtf8());
    return path;
}

// One measurement of the pane in this process: prints "pane <first show ms> <second show ms>".
int measurePane(QApplication &app)
{
    QTemporaryDir dir;
    const QString page = writePage(dir);
    QtServices services;
    SettingsFolder settings(dir.filePath(QStringLiteral("settings")), dir.path());
    LastRunFile::Values lastRun;
    lastRun.homeAddress = page;
    BrowserPane pane(services.services(), settings, lastRun);
    pane.resize(800, 600);

    QElapsedTimer clock;
    double firstShow = -1;
    double secondShow = -1;
    QObject::connect(&pane.controller(), &BrowserPaneController::pageCompleted, &app, [&] {
        if (firstShow >= 0)
            return;
        firstShow = clock.nsecsElapsed() / 1e6;
        // Once the page has settled, the pane is hidden (another tab) and shown again.
        QTimer::singleShot(kSettleMs, &app, [&] {
            pane.hide();
            QCoreApplication::processEvents();
            QElapsedTimer again;
            again.start();
            pane.show();
            QCoreApplication::processEvents();
            secondShow = again.nsecsElapsed() / 1e6;
            app.quit();
        });
    });
    QTimer::singleShot(kTimeoutMs, &app, [&app] { app.exit(1); });
    clock.start();
    pane.show();
    if (app.exec() != 0)
        return 1;
    std::printf("pane %.1f %.1f\n", firstShow, secondShow);
    return 0;
}

// The reference: a bare view shown and loading the same page, then hidden and shown again.
// Prints "bare <first ms> <second show ms>".
int measureBare(QApplication &app)
{
    QTemporaryDir dir;
    const QString page = writePage(dir);
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.resize(800, 600);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    std::unique_ptr<WebEngineBrowserEngine> engine = WebEngineBrowserModule::create(&window);
    if (!engine)
        return 1;
    layout->addWidget(engine->view());
    double loaded = -1;
    double secondShow = -1;
    engine->loadEnded = [&](WebEngineBrowserEngine::LoadEnd) {
        if (loaded >= 0)
            return;
        loaded = clock.nsecsElapsed() / 1e6;
        QTimer::singleShot(kSettleMs, &app, [&] {
            window.hide();
            QCoreApplication::processEvents();
            QElapsedTimer again;
            again.start();
            window.show();
            QCoreApplication::processEvents();
            secondShow = again.nsecsElapsed() / 1e6;
            app.quit();
        });
    };
    QTimer::singleShot(kTimeoutMs, &app, [&app] { app.exit(1); });
    window.show();
    engine->load(QUrl::fromLocalFile(page));
    if (app.exec() != 0)
        return 1;
    std::printf("bare %.1f %.1f\n", loaded, secondShow);
    return 0;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs this program again in `mode` and returns the numbers it printed.
QList<double> runChild(const QString &program, const QString &mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("qt.webenginecontext.info=false"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--measure"), mode});
    if (!child.waitForFinished(kTimeoutMs * 2) || child.exitCode() != 0)
        return {};
    const QStringList fields =
        QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    QList<double> numbers;
    for (qsizetype i = 1; i < fields.size(); ++i)
        numbers << fields[i].toDouble();
    return numbers;
}

int compare(const QString &program, int runs)
{
    QList<double> first, second, bare, bareSecond;
    for (int run = 0; run < runs; ++run) {
        const QList<double> pane = runChild(program, QStringLiteral("pane"));
        const QList<double> reference = runChild(program, QStringLiteral("bare"));
        if (pane.size() != 2 || reference.size() != 2) {
            std::fprintf(stderr, "a run failed (is QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox "
                                 "set when running as root?)\n");
            return 1;
        }
        first << pane[0];
        second << pane[1];
        bare << reference[0];
        bareSecond << reference[1];
        std::printf("run %d: pane %.1f ms, again %.1f ms; bare view %.1f ms, again %.1f ms\n",
                    run + 1, pane[0], pane[1], reference[0], reference[1]);
    }
    const double firstMedian = median(first);
    const double bareMedian = median(bare);
    std::printf("median of %d runs, %d links:\n", runs, kEntries);
    std::printf("  first show of the pane to page complete: %.1f ms (target <= 600 ms)\n",
                firstMedian);
    std::printf("  second show of the pane:                 %.2f ms\n", median(second));
    std::printf("  reference, bare view shown and loaded:   %.1f ms\n", bareMedian);
    std::printf("  reference, bare view shown again:        %.2f ms\n", median(bareSecond));
    std::printf("  pane / reference:                         %.2f\n", firstMedian / bareMedian);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--measure") {
        QApplication app(argc, argv);
        return QByteArray(argv[2]) == "pane" ? measurePane(app) : measureBare(app);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kDefaultRuns;
    return compare(QCoreApplication::applicationFilePath(), runs);
}
