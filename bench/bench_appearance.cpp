// Two measures of the main window's appearance, in one run of the program's own window:
//
// 1. Applying the whole colour scheme (every slot changes, so every element takes a new palette),
//    against two references measured in the same run: setting one fresh palette on each of the
//    same elements directly (the least Qt can do for the same change), and one full repaint of
//    the window into an image.
// 2. Resizing the window while the browser pane shows a page: how often each control of the
//    pane is moved or resized, hidden or shown, per resize of the window, against a bare web
//    view in a box layout resized the same way. A pane that is laid out once per resize, with
//    nothing hidden on the way, shows no intermediate state and does not flicker.
//
// Run under a display; as root the web engine needs QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox.
//   bench_appearance [rounds]
#include "SilentServices.h"
#include "app/Program.h"
#include "appearance/Appearance.h"
#include "appearance/ColorScheme.h"
#include "appearance/ColourValue.h"
#include "browser/BrowserComponent.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "browser/ui/WebEngineBrowserModule.h"
#include "settings/SettingsFolder.h"
#include "shell/ui/MainWindow.h"
#include "widgets/ButtonLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace kaede;

namespace {

constexpr int kDefaultRounds = 200;
constexpr int kResizeSteps = 40;

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A file of 110 colours, all different from those of `shift` - 1.
LineFile schemeFile(int shift)
{
    QStringList lines;
    for (int slot = 0; slot < ColorScheme::kSlotCount; ++slot)
        lines.append(QString::number((slot * 2113 + shift * 977) & 0xFFFFFF));
    LineFile file;
    file.setContent(lines);
    return file;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void measureScheme(Program &program, int rounds)
{
    ColorScheme &scheme = program.appearance().scheme();
    MainWindow &window = program.window();
    QList<QWidget *> elements;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->window() == &window && widget->autoFillBackground())
            elements.append(widget);
    }
    QList<double> apply, direct, repaint;
    for (int round = 0; round < rounds; ++round) {
        const LineFile file = schemeFile(round);
        QElapsedTimer clock;
        clock.start();
        scheme.load(file);
        apply.append(clock.nsecsElapsed() / 1e6);
        settle();

        // The reference: one new palette on each element, nothing looked up or converted.
        const QColor colour = QColor::fromRgb(static_cast<QRgb>(round * 7919) | 0xFF000000u);
        clock.restart();
        for (QWidget *widget : elements) {
            QPalette palette;
            palette.setColor(QPalette::Window, colour);
            palette.setColor(QPalette::WindowText, colour.lighter());
            widget->setPalette(palette);
        }
        direct.append(clock.nsecsElapsed() / 1e6);
        settle();

        clock.restart();
        const QPixmap image = window.grab();
        repaint.append(clock.nsecsElapsed() / 1e6);
        Q_UNUSED(image);
    }
    const double applyMedian = median(apply);
    std::printf("applying the whole scheme (%lld elements), median of %d rounds:\n",
                static_cast<long long>(elements.size()), rounds);
    std::printf("  apply:                              %.3f ms (target <= 5 ms)\n", applyMedian);
    std::printf("  reference, palettes set directly:   %.3f ms   apply / reference %.2f\n",
                median(direct), applyMedian / median(direct));
    std::printf("  reference, one repaint of window:   %.3f ms   apply / reference %.2f\n",
                median(repaint), applyMedian / median(repaint));
}

// How many different geometries each watched widget passes through per resize of the window
// (more than one is an intermediate state that may be painted), and hides and shows.
class ResizeWatch : public QObject {
public:
    void watch(QWidget *widget, const QString &name)
    {
        widget->installEventFilter(this);
        m_names.insert(widget, name);
    }
    void startStep() { m_step.clear(); }
    void endStep()
    {
        for (auto it = m_step.cbegin(); it != m_step.cend(); ++it)
            m_most[it.key()] = std::max(m_most.value(it.key()), int(it.value().size()));
    }
    int visibilityChanges() const { return m_visibility; }
    void print(const char *indent) const
    {
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
            std::printf("%s%-12s at most %d geometry per window resize\n", indent,
                        qPrintable(it.value()), m_most.value(it.key()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            const QWidget *widget = static_cast<QWidget *>(watched);
            QList<QRect> &seen = m_step[watched];
            if (!seen.contains(widget->geometry()))
                seen.append(widget->geometry());
        } else if (event->type() == QEvent::Hide || event->type() == QEvent::Show)
            ++m_visibility;
        return false;
    }

private:
    QHash<QObject *, QString> m_names;
    QHash<QObject *, QList<QRect>> m_step;
    QHash<QObject *, int> m_most;
    int m_visibility = 0;
};

// Grows the window step by step; returns the milliseconds per step.
double resizeSteps(QWidget *window, ResizeWatch &watch)
{
    const QSize start = window->size();
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= kResizeSteps; ++step) {
        watch.startStep();
        window->resize(start + QSize(step * 7, step * 5));
        settle();
        watch.endStep();
    }
    return clock.nsecsElapsed() / 1e6 / kResizeSteps;
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

int measureResize(Program &program)
{
    MainWindow &window = program.window();
    BrowserPane *pane = program.browserUi().pane();
    window.showSinglePane(PaneLayout::BrowserPane);
    window.show();
    if (!waitFor([pane] { return pane->browser() != nullptr; }, 20000)) {
        std::fprintf(stderr, "the browser did not come up\n");
        return 1;
    }
    waitFor([] { return false; }, 1500); // the first page settles
    ResizeWatch watch;
    watch.watch(pane, QStringLiteral("pane"));
    watch.watch(pane->browserHost(), QStringLiteral("IE1 frame"));
    watch.watch(pane->browser()->widget(), QStringLiteral("IE1"));
    watch.watch(pane->arrowStrip(), QStringLiteral("arrows"));
    watch.watch(pane->homeLabel(), QStringLiteral("home label"));
    watch.watch(pane->addLabel(), QStringLiteral("add label"));
    watch.watch(pane->replaceLabel(), QStringLiteral("replace lbl"));
    watch.watch(pane->playerButtons(), QStringLiteral("buttons"));
    const double paneMs = resizeSteps(&window, watch);

    // The reference: a bare view of the same engine filling a window through a box layout.
    QWidget bare;
    bare.resize(window.size() - QSize(kResizeSteps * 7, kResizeSteps * 5));
    auto *layout = new QVBoxLayout(&bare);
    layout->setContentsMargins(0, 0, 0, 0);
    std::unique_ptr<WebEngineBrowserEngine> engine = WebEngineBrowserModule::create(&bare);
    if (!engine)
        return 1;
    layout->addWidget(engine->view());
    bare.show();
    waitFor([] { return false; }, 1500);
    ResizeWatch reference;
    reference.watch(engine->view(), QStringLiteral("bare view"));
    const double bareMs = resizeSteps(&bare, reference);

    std::printf("resizing the window %d times with the browser pane shown:\n", kResizeSteps);
    watch.print("  ");
    std::printf("  hides and shows in the pane:       %d\n", watch.visibilityChanges());
    std::printf("  time per resize, laid out:         %.2f ms\n", paneMs);
    std::printf("reference, a bare web view in a box layout:\n");
    reference.print("  ");
    std::printf("  time per resize:                   %.2f ms   pane / reference %.2f\n", bareMs,
                paneMs / bareMs);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kDefaultRounds;
    QTemporaryDir dir;
    bench::SilentServices services;
    SettingsFolder settings(dir.filePath(QStringLiteral("settings")), dir.path());
    Program program(settings, services.services);
    program.startUp();
    program.window().show();
    settle();
    measureScheme(program, rounds);
    const int result = measureResize(program);
    program.window().close();
    return result;
}
