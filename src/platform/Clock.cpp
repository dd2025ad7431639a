/*
 * Backs Clock::system with a QElapsedTimer that starts when the clock is built. It makes Tickers
 * that wrap a QTimer and pass on its timeout signal.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace kaede {

namespace {

class SystemTicker final : public Ticker {
public:
    // The timeout is passed on signal to signal, so listeners connect only to the Ticker.
    SystemTicker() : m_timer(this) { connect(&m_timer, &QTimer::timeout, this, &Ticker::timeout); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemClock final : public Clock {
public:
    SystemClock() { m_elapsed.start(); }
    qint64 nowMs() const override { return m_elapsed.elapsed(); }
    std::unique_ptr<Ticker> createTicker() override { return std::make_unique<SystemTicker>(); }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

Clock &Clock::system()
{
    // The clock is built on the first call, so nowMs counts from the first use of system() and
    // stays valid for the rest of the run.
    static SystemClock clock;
    return clock;
}

} // namespace kaede
