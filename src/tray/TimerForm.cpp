#include "tray/TimerForm.h"

#include <algorithm>

namespace kaede {

TimerForm::TimerForm(const ExitTimer::Options &remembered) : m_options(remembered)
{
    // A file edited by hand may tick both; waiting for a song that was faded out makes no sense.
    if (m_options.finishSong)
        m_options.fadeOut = false;
}

void TimerForm::setMinutes(int minutes)
{
    m_minutes = std::clamp(minutes, ExitTimer::kMinMinutes, ExitTimer::kMaxMinutes);
}

ExitTimer::Action TimerForm::action() const
{
    return m_endProgram ? ExitTimer::Action::EndProgram : ExitTimer::Action::PowerOff;
}

void TimerForm::clickFinishSong(bool nowChecked)
{
    m_options.finishSong = nowChecked;
    if (nowChecked)
        m_options.fadeOut = false;
}

void TimerForm::clickFadeOut(bool nowChecked)
{
    m_options.fadeOut = nowChecked;
    if (nowChecked)
        m_options.finishSong = false;
}

} // namespace kaede
