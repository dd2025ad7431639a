#pragma once

#include <QString>

namespace kaede {

// The four play modes of the main window: one exclusive group.
enum class PlayMode { Normal, RepeatOne, RepeatAll, Random };

struct PlayModes {
    bool normal = false;
    bool repeatOne = false;
    bool repeatAll = false;
    bool random = false;

    bool operator==(const PlayModes &) const = default;
};

// What the desktop's media controls show of the player at one moment.
struct PlayerSnapshot {
    enum class Status { Playing, Paused, Stopped };

    Status status = Status::Stopped;
    int songCount = 0;
    // The song that plays or would play next: its row in the song list (-1 when it is not in the
    // list, as a preview of a saved list is not), its path (empty when there is none), the name
    // the list shows for it and its length in seconds (0 when unknown).
    int row = -1;
    QString path;
    QString title;
    double lengthSeconds = 0;
    PlayModes modes;
};

} // namespace kaede
