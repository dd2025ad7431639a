/*
 * Counts whole seconds down on one ticker and pushes the caption to the label on each tick. When
 * fade-out is on, a second ticker lowers the volume from the clock's real time over the last 30
 * seconds. When the time is up, the timer either waits for the playing song through setSongPlaying
 * or emits expired at once. m_remaining at kIdle marks the idle state, and tick ignores it. cancel
 * undoes every pending effect: the tickers, the song wait and the volume.
 */
#include "tray/ExitTimer.h"

#include "tray/TrayTexts.h"

#include <algorithm>

namespace kaede {

ExitTimer::ExitTimer(Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_ticker(clock.createTicker()),
      m_fadeTicker(clock.createTicker()), m_caption(trayTexts::timerLabelCaption())
{
    m_ticker->setObjectName(QStringLiteral("Timer4"));
    connect(m_ticker.get(), &Ticker::timeout, this, &ExitTimer::tick);
    connect(m_fadeTicker.get(), &Ticker::timeout, this, &ExitTimer::fadeStep);
}

ExitTimer::~ExitTimer() = default;

bool ExitTimer::isCounting() const
{
    return m_ticker->isActive();
}

void ExitTimer::start(int minutes, Action action, Options options)
{
    // Cancelling first stops any fade, releases a pending song wait and restores the volume before
    // the new count begins.
    cancel();
    m_action = action;
    m_options = options;
    // For example, 0 minutes becomes 60 seconds and 500 minutes becomes 21600.
    m_remaining = std::clamp(minutes, kMinMinutes, kMaxMinutes) * 60;
    m_ticker->start(kTickMs);
}

void ExitTimer::cancel()
{
    m_remaining = kIdle;
    m_ticker->stop();
    m_fadeTicker->stop();
    if (m_waitingForSong) {
        m_waitingForSong = false;
        // Tells the player to go on past the end of the song again.
        Q_EMIT stopAfterSongRequested(false);
    }
    restoreVolume();
    setCaption(trayTexts::timerLabelCaption());
}

QString ExitTimer::countdownCaption(int remaining, Action action)
{
    const bool end = action == Action::EndProgram;
    // Integer division, so 61 or 119 seconds show "1分…" and 59 shows "59秒…".
    const int minutes = remaining / 60;
    if (minutes != 0)
        return QString::number(minutes) +
               (end ? trayTexts::minutesToEnd() : trayTexts::minutesToPowerOff());
    return QString::number(remaining) +
           (end ? trayTexts::secondsToEnd() : trayTexts::secondsToPowerOff());
}

void ExitTimer::tick()
{
    if (m_remaining == kIdle)
        return;
    setCaption(countdownCaption(m_remaining, m_action));
    // The time is up `m_remaining` seconds from this tick.
    if (m_options.fadeOut && m_remaining <= kFadeSeconds && !m_fadeTicker->isActive()) {
        // Taken from the clock rather than counted in ticks, so the fade follows real time; with
        // 30 seconds left, the end lies 30000 ms ahead.
        m_timeUpAtMs = m_clock.nowMs() + qint64(m_remaining) * kTickMs;
        m_fadeTicker->start(kFadeStepMs);
        // Sets the first step at once instead of 100 ms later.
        fadeStep();
    }
    --m_remaining;
    if (m_remaining < 0) {
        m_ticker->stop();
        timeUp();
    }
}

void ExitTimer::fadeStep()
{
    const qint64 left = std::max<qint64>(0, m_timeUpAtMs - m_clock.nowMs());
    // Scales linearly: for example, 15000 ms left gives 15000 × 1000 / 30000 = 500 per mille.
    setVolume(int(std::min<qint64>(kFullVolume, left * kFullVolume / (kFadeSeconds * 1000))));
}

void ExitTimer::setVolume(int perMille)
{
    if (perMille == m_volume)
        return;
    m_volume = perMille;
    Q_EMIT volumeChanged(perMille);
}

void ExitTimer::timeUp()
{
    if (m_fadeTicker->isActive()) {
        m_fadeTicker->stop();
        // The last fade step may have left a little volume, so the volume is forced to exactly 0.
        setVolume(0);
    }
    // Waits only while a song plays; setSongPlaying(false) later calls finish.
    if (m_options.finishSong && m_songPlaying) {
        m_waitingForSong = true;
        setCaption(m_action == Action::EndProgram ? trayTexts::endAfterSong()
                                                  : trayTexts::powerOffAfterSong());
        Q_EMIT stopAfterSongRequested(true);
        return;
    }
    finish();
}

void ExitTimer::finish()
{
    m_waitingForSong = false;
    Q_EMIT expired(m_action);
    // When the machine refuses to power off, the program goes on: with its sound.
    restoreVolume();
}

void ExitTimer::setSongPlaying(bool playing)
{
    m_songPlaying = playing;
    // Finishes only a wait that timeUp started.
    if (!playing && m_waitingForSong)
        finish();
}

void ExitTimer::restoreVolume()
{
    setVolume(kFullVolume);
}

void ExitTimer::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged(caption);
}

} // namespace kaede
