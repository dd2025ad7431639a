#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace kaede {

// Start-up figures for the benchmark and the tests, printed on standard output when
// KAEDE_STARTUP_TRACE is set: the monotonic clock (ms) when the main window is first mapped and
// where it was then, when the song list is first painted with its rows, and the longest stall of
// the event loop in the three seconds after the window was mapped.
class StartupTrace : public QObject {
    Q_OBJECT
public:
    static bool enabled();
    explicit StartupTrace(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    static void print(const char *what, qint64 value);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_listViewport;
    bool m_mapped = false;
    bool m_listShown = false;
    QTimer m_ticker;
    QElapsedTimer m_sinceStart;
    qint64 m_lastTick = 0;
    qint64 m_longestStall = 0;
};

} // namespace kaede
