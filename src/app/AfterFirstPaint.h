#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kaede {

// Runs an action once, just after the window's first paint, or after a second when the window is
// not shown at all (a start into the tray). Work that the start does not need waits for it, so
// the window comes up as fast as it can.
class AfterFirstPaint : public QObject {
    Q_OBJECT
public:
    AfterFirstPaint(QWidget *window, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run();

    std::function<void()> m_action;
};

} // namespace kaede
