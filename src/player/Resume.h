#pragma once

#include "settings/LastRunFile.h"

namespace kaede {

class PlaybackController;
class ResumeAsker;
class SongList;

enum class ExitDecision { GoOnClosing, Cancelled };

// Brings back, at the next start, the song that was current at exit and where it was. The decision
// is taken at exit (always, never, or by asking) and kept with the song's index and position in the
// last-run values (lines 13 to 15 of "前回.txt"), which the main window then writes.
class Resume {
public:
    Resume(PlaybackController &controller, SongList &songs, LastRunFile::Values &values);

    // Closing the main window. Decides by the resume boxes (asking through `asker` when "ask" is
    // ticked), stops playback and keeps the decision, index and position in the values; the main
    // window then writes "前回.txt" and closes. "Cancelled" means the user chose "cancel": playback
    // has stopped and the program keeps running (nothing is kept).
    ExitDecision decideAtExit(ResumeAsker &asker);
    // The tray menu's exit and the exit timer: as above, but "ask" counts as yes.
    void decideAtExitWithoutAsking();
    // At start, after the song list is loaded: when the last exit decided yes, plays the saved
    // song from the saved position.
    void resumeAtStartUp();

private:
    void stopAndKeep(bool resumeFlag);

    PlaybackController &m_controller;
    SongList &m_songs;
    LastRunFile::Values &m_values;
};

} // namespace kaede
