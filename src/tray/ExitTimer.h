#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QString>

#include <memory>

namespace kaede {

// The user's further choices for the end of the timer; at most one is ticked.
struct ExitTimerOptions {
    // Let the song that plays finish before the program ends or the machine powers off.
    bool finishSong = false;
    // Turn the volume down over the last 30 seconds.
    bool fadeOut = false;
};

// The sleep timer: after a number of minutes the program ends, or the machine powers off. It
// counts whole seconds on a one-second ticker (`Timer4`) and shows what is left in the label of
// the settings pane: whole minutes ("20分で終了"), then the seconds of the last minute
// ("59秒で終了" down to "0秒で終了"). With N minutes the time is up in the tick that shows 0
// seconds, N × 60 + 1 seconds after the start.
//
// Two choices of the user's go beyond that, both off unless asked for: when the time is up, let
// the song that plays finish first; or turn the volume down over the last 30 seconds.
class ExitTimer : public QObject {
    Q_OBJECT
public:
    enum class Action { EndProgram, PowerOff };
    using Options = ExitTimerOptions;

    // Remaining seconds while the timer is idle.
    static constexpr int kIdle = -3;
    static constexpr int kMinMinutes = 1;
    static constexpr int kMaxMinutes = 360;
    static constexpr int kTickMs = 1000;
    static constexpr int kFadeSeconds = 30;
    static constexpr int kFadeStepMs = 100;
    static constexpr int kFullVolume = 1000;

    explicit ExitTimer(Clock &clock = Clock::system(), QObject *parent = nullptr);
    ~ExitTimer() override;

    int remainingSeconds() const { return m_remaining; }
    Action action() const { return m_action; }
    bool isCounting() const;
    bool isWaitingForSong() const { return m_waitingForSong; }
    // What the label shows.
    QString caption() const { return m_caption; }

    // "設定する": counts afresh from `minutes` (held to 1 to 360), whatever ran before.
    void start(int minutes, Action action, Options options = {});
    // "やめる": back to idle from any state; nothing happens later.
    void cancel();

    // The label's text for `remaining` seconds (the minutes, or the seconds of the last minute).
    static QString countdownCaption(int remaining, Action action);

public Q_SLOTS:
    // Whether a song plays; a wait for the end of the song ends when it no longer plays.
    void setSongPlaying(bool playing);

Q_SIGNALS:
    void captionChanged(const QString &caption);
    // The time is up (and the song waited for has ended): stop, write the files, then end or
    // power off.
    void expired(kaede::ExitTimer::Action action);
    // The player is to stop at the end of the song that plays (true), or to go on as usual again.
    void stopAfterSongRequested(bool stop);
    // Thousandths of the full volume, while fading and when the volume is given back.
    void volumeChanged(int perMille);

private:
    void tick();
    void fadeStep();
    void timeUp();
    void finish();
    void restoreVolume();
    void setVolume(int perMille);
    void setCaption(const QString &caption);

    Clock &m_clock;
    std::unique_ptr<Ticker> m_ticker;
    std::unique_ptr<Ticker> m_fadeTicker;
    int m_remaining = kIdle;
    Action m_action = Action::EndProgram;
    Options m_options;
    QString m_caption;
    bool m_songPlaying = false;
    bool m_waitingForSong = false;
    int m_volume = kFullVolume;
    qint64 m_timeUpAtMs = 0;
};

} // namespace kaede
