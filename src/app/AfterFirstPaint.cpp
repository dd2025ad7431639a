/*
 * Defers an action until just after the window's first paint, with a one-second timer for a window
 * never shown. Whichever comes first runs it.
 */
#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kaede {

namespace {
constexpr int kUnshownWindowMs = 1000;
} // namespace

AfterFirstPaint::AfterFirstPaint(QWidget *window, std::function<void()> action)
    : QObject(window), m_action(std::move(action))
{
    window->installEventFilter(this);
    QTimer::singleShot(kUnshownWindowMs, this, &AfterFirstPaint::run);
}

bool AfterFirstPaint::eventFilter(QObject *, QEvent *event)
{
    // After the paint, not during it: the window is on screen first.
    if (event->type() == QEvent::Paint)
        QTimer::singleShot(0, this, &AfterFirstPaint::run);
    return false;
}

void AfterFirstPaint::run()
{
    if (!m_action)
        return;
    // The action is moved out and cleared before the call, so a later paint or the timer finds it
    // empty and returns.
    const std::function<void()> action = std::move(m_action);
    m_action = nullptr;
    action();
    deleteLater();
}

} // namespace kaede
