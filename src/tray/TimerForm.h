#pragma once

#include "tray/ExitTimer.h"

namespace kaede {

// The rules of the dialog "タイマー設定" (`Form6`): it starts each time from 20 minutes and
// "プログラムを終了する"; exactly one of the two actions is ticked (unticking one ticks the
// other); the minutes run from 1 to 360. The two further options (wait for the song, fade out) are
// remembered from the last setting; at most one of them is ticked.
class TimerForm {
public:
    static constexpr int kDefaultMinutes = 20;

    explicit TimerForm(const ExitTimer::Options &remembered = {});

    int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    bool endsProgram() const { return m_endProgram; }
    bool powersOff() const { return !m_endProgram; }
    ExitTimer::Action action() const;
    const ExitTimer::Options &options() const { return m_options; }

    // Clicks on the check boxes, with the state the click gave the box.
    void clickEndProgram(bool nowChecked) { m_endProgram = nowChecked; }
    void clickPowerOff(bool nowChecked) { m_endProgram = !nowChecked; }
    void clickFinishSong(bool nowChecked);
    void clickFadeOut(bool nowChecked);

private:
    int m_minutes = kDefaultMinutes;
    bool m_endProgram = true;
    ExitTimer::Options m_options;
};

} // namespace kaede
