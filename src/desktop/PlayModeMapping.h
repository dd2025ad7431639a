#pragma once

#include "desktop/PlayerSnapshot.h"

#include <QString>

#include <optional>

namespace kaede {

// The main window's play modes as the desktop's media controls name them: a loop status
// ("None" for normal play, "Track" for repeat one, "Playlist" for repeat all) and a shuffle flag
// for random play. Random play never runs out of songs, so it loops the list too ("Playlist").
// A write from the desktop becomes one click on a play-mode box, so the group's own rules decide
// what else changes: a loop status chosen turns random off; shuffle switched off falls back to
// normal play.
class PlayModeMapping {
public:
    static QString none() { return QStringLiteral("None"); }
    static QString track() { return QStringLiteral("Track"); }
    static QString playlist() { return QStringLiteral("Playlist"); }

    // One click on a box: the box and its new state.
    struct Click {
        PlayMode mode;
        bool checked;
        bool operator==(const Click &) const = default;
    };

    static QString loopStatus(const PlayModes &modes);
    static bool shuffle(const PlayModes &modes) { return modes.random; }

    // Nothing when the value is already shown or unknown: writing back the value shown must not
    // change the mode (random play shows "Playlist").
    static std::optional<Click> clickForLoopStatus(const PlayModes &modes, const QString &status);
    static std::optional<Click> clickForShuffle(const PlayModes &modes, bool shuffle);
};

} // namespace kaede
