/*
 * Translates the main window's play-mode flags into the desktop's loop status and shuffle flag,
 * and turns a value the desktop writes into at most one box click. clickForLoopStatus first
 * compares the written status with what loopStatus would show, so the same mapping decides both
 * what is shown and what counts as no change.
 */
#include "desktop/PlayModeMapping.h"

namespace kaede {

QString PlayModeMapping::loopStatus(const PlayModes &modes)
{
    // Repeat one is checked first, so it wins over any other flag that is also set.
    if (modes.repeatOne)
        return track();
    if (modes.repeatAll || modes.random)
        return playlist();
    return none();
}

std::optional<PlayModeMapping::Click> PlayModeMapping::clickForLoopStatus(const PlayModes &modes,
                                                                          const QString &status)
{
    if (status == loopStatus(modes))
        return std::nullopt;
    if (status == none())
        return Click{PlayMode::Normal, true};
    if (status == track())
        return Click{PlayMode::RepeatOne, true};
    if (status == playlist())
        return Click{PlayMode::RepeatAll, true};
    return std::nullopt;
}

std::optional<PlayModeMapping::Click> PlayModeMapping::clickForShuffle(const PlayModes &modes,
                                                                       bool shuffle)
{
    // Writing the shuffle value already shown gives no click; otherwise the Random box is checked
    // or unchecked to match.
    if (shuffle == modes.random)
        return std::nullopt;
    return Click{PlayMode::Random, shuffle};
}

} // namespace kaede
