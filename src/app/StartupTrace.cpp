/*
 * Watches the main window and, if present, the viewport of the item view named "List1" through an
 * event filter, printing "name value" lines on standard output. The window's first paint prints
 * the monotonic time and its geometry, then starts a precise 2 ms ticker. The first viewport paint
 * with at least one model row prints the list time. Each tick measures how late it came, and after
 * three seconds the ticker stops and prints the longest delay.
 */
#include "app/StartupTrace.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace kaede {

namespace {
constexpr int kTickMs = 2;
constexpr int kWatchMs = 3000;

// The steady clock, so the benchmark can compare it with the moment it started the process.
qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

bool StartupTrace::enabled()
{
    return qEnvironmentVariableIsSet("KAEDE_STARTUP_TRACE");
}

StartupTrace::StartupTrace(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
    if (auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("List1"))) {
        m_listViewport = list->viewport();
        m_listViewport->installEventFilter(this);
    }
    m_ticker.setInterval(kTickMs);
    m_ticker.setTimerType(Qt::PreciseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &StartupTrace::tick);
}

void StartupTrace::print(const char *what, qint64 value)
{
    std::printf("%s %lld\n", what, static_cast<long long>(value));
    std::fflush(stdout);
}

bool StartupTrace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && !m_mapped && event->type() == QEvent::Paint) {
        m_mapped = true;
        print("mapped_ms", monotonicMs());
        const QRect geometry = m_window->geometry();
        print("window_x", geometry.x());
        print("window_y", geometry.y());
        print("window_width", geometry.width());
        print("window_height", geometry.height());
        // Stalls count from the moment the user can see the window.
        m_sinceStart.start();
        m_ticker.start();
    }
    if (watched == m_listViewport && !m_listShown && event->type() == QEvent::Paint) {
        auto *list = qobject_cast<QAbstractItemView *>(m_listViewport->parent());
        // A paint of the empty list does not count; the time is taken only once rows are there.
        if (list && list->model() && list->model()->rowCount() > 0) {
            m_listShown = true;
            print("list_shown_ms", monotonicMs());
        }
    }
    // False lets every event go on to its object: the filter only observes.
    return false;
}

void StartupTrace::tick()
{
    const qint64 now = m_sinceStart.elapsed();
    // The lateness beyond the 2 ms interval, e.g. ticks at 10 and 47 ms give 47 - 10 - 2 = 35 ms;
    // starting from 0, a negative result never becomes the longest.
    m_longestStall = std::max(m_longestStall, now - m_lastTick - kTickMs);
    m_lastTick = now;
    if (now >= kWatchMs) {
        m_ticker.stop();
        print("longest_stall_ms", m_longestStall);
    }
}

} // namespace kaede
