#pragma once

#include "settings/LastRunFile.h"

#include <QStringList>

namespace kaede {

class PlaybackController;
class PreviousSongList;
class SongList;

// What the collections do to the player's song list and to playback: make a saved list the
// current one, add songs to it, take songs out of it, go back to the list before the last change,
// and play one song of a saved list as a preview.
class CurrentSongList {
public:
    CurrentSongList(SongList &songs, PlaybackController &controller, PreviousSongList &previous,
                    const LastRunFile::Values &options);

    QStringList paths() const;
    // The song selected in the main window's list (the first, when several are), else empty.
    QString selectedPath() const;

    bool hasPrevious() const;
    void takePrevious();
    // The kept list and the current one change places; playback stops, the first song becomes
    // current and plays when "ドロップ時演奏を開始する" is on.
    void restorePrevious();

    // Playback stops, the list becomes `paths` (saved), its first song is selected and plays.
    void replaceAndPlay(const QStringList &paths);
    // The paths go to the end of the list (saved); returns how many found no room.
    int append(const QStringList &paths);
    // The selected entries leave the list, as its own "リストから削除" does.
    void removeSelected();

    // A song of a saved list played outside the list; the flag stays set until stopped, also
    // after the collection window has closed.
    void preview(const QString &path);
    void stopPreview();
    bool isPreviewing() const { return m_previewing; }

private:
    SongList &m_songs;
    PlaybackController &m_controller;
    PreviousSongList &m_previous;
    const LastRunFile::Values &m_options;
    bool m_previewing = false;
};

} // namespace kaede
