#pragma once

#include "settings/LastRunFile.h"

#include <QString>

namespace kaede {

// The option check boxes of the main window and their rules. Three groups keep exactly one box
// checked: a click that checks a box clears the others of its group, and a click that leaves the
// group empty checks the group's fallback. Nothing happens while the program is starting, so
// loading the settings never triggers the rules. The values live in the last-run file's values.
class OptionGroups {
public:
    enum Box {
        StartInAllPanes,
        StartInSongList,
        StartInTray,
        NormalPlay,
        RepeatOne,
        RepeatAll,
        Random,
        ResumeAtStart,
        AskResumeAtExit,
        NeverResume,
        PlayOnDrop,
        ShowFolderNames,
        BookmarksInOrder,
        BoxCount
    };

    explicit OptionGroups(LastRunFile::Values &values) : m_values(values) {}

    bool isChecked(Box box) const;
    void setChecked(Box box, bool checked);

    void setStarting(bool starting) { m_starting = starting; }
    bool isStarting() const { return m_starting; }

    // A user's click: the box has already taken its new state (as a check box does). Returns
    // false when the click is ignored because the program is starting.
    bool click(Box box, bool nowChecked);

    static QString caption(Box box);
    static QString controlName(Box box);

private:
    bool &value(Box box);
    bool value(Box box) const { return const_cast<OptionGroups *>(this)->value(box); }

    LastRunFile::Values &m_values;
    bool m_starting = false;
};

} // namespace kaede
