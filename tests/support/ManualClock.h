#pragma once

#include "platform/Clock.h"

#include <QList>

#include <algorithm>

namespace kaede::test {

// A clock that moves only when the test says so. Its tickers fire in the order of their due
// times while the clock advances, so a 360-minute countdown runs in a moment and exactly.
class ManualClock final : public Clock {
public:
    qint64 nowMs() const override { return m_now; }
    std::unique_ptr<Ticker> createTicker() override
    {
        auto ticker = std::make_unique<ManualTicker>(*this);
        m_tickers.append(ticker.get());
        return ticker;
    }

    // Moves the clock forward, firing every ticker that falls due on the way.
    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        while (ManualTicker *next = nextDue(end)) {
            m_now = next->m_due;
            if (next->m_singleShot)
                next->m_active = false;
            else
                next->m_due += std::max(1, next->m_interval);
            Q_EMIT next->timeout();
        }
        m_now = end;
    }

private:
    class ManualTicker final : public Ticker {
    public:
        explicit ManualTicker(ManualClock &clock) : m_clock(&clock) {}
        ~ManualTicker() override { m_clock->m_tickers.removeOne(this); }
        void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
        void start(int intervalMs) override
        {
            m_interval = intervalMs;
            m_due = m_clock->m_now + std::max(0, intervalMs);
            m_active = true;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }

        ManualClock *m_clock;
        bool m_singleShot = false;
        bool m_active = false;
        int m_interval = 0;
        qint64 m_due = 0;
    };

    ManualTicker *nextDue(qint64 end) const
    {
        ManualTicker *next = nullptr;
        for (ManualTicker *ticker : m_tickers)
            if (ticker->m_active && ticker->m_due <= end && (!next || ticker->m_due < next->m_due))
                next = ticker;
        return next;
    }

    qint64 m_now = 0;
    QList<ManualTicker *> m_tickers;
};

} // namespace kaede::test
