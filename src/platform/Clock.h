#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace kaede {

// A timer made by a clock: it reports `timeout` every interval, or once when single-shot.
class Ticker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setSingleShot(bool singleShot) = 0;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void timeout();
};

// Where the program's timers and countdowns take their time from: the system's clock, or in tests
// a clock that is moved by hand, so that a countdown of hours runs in no time and nothing waits.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds on a clock that never goes back.
    virtual qint64 nowMs() const = 0;
    virtual std::unique_ptr<Ticker> createTicker() = 0;

    // The system's clock, for the whole run.
    static Clock &system();
};

} // namespace kaede
