#pragma once

#include "player/DropRules.h"
#include "player/PlaybackController.h"
#include "player/RegistrationFileHandOver.h"
#include "shell/LastRunFile.h"

#include <QStringList>

namespace kaede {

class PreviousSongList;
class RegistrationHandOver;
class SongList;
struct Services;

// Songs come into the song list only by drops of files and folders, on the list itself (replaces
// the list), on the browser pane's label "追加" (appends) and on its label "書換" (replaces the
// list and the registration list). Dropped folders are read one level deep, in the order the file
// system lists them; nothing is opened or measured while reading, so a folder of ten thousand
// files is taken at once (the list keeps the first 3001 songs). Pictures, pages and Internet
// shortcuts go to the browser's registration list.
//
// While a drop is taken a playing song pauses; afterwards the player moves to the new songs or
// goes back to what it was doing.
class DropIntake {
public:
    DropIntake(SongList &songs, PlaybackController &controller, PreviousSongList &previous,
               const LastRunFile::Values &options, Services &services);

    // Where pictures, pages and shortcuts go; none until the browser is there.
    void setRegistrationHandOver(RegistrationHandOver *handOver) { m_handOver = handOver; }

    // Each takes the dropped items as full paths in drop order; an empty list (a drop of text,
    // not of files) changes nothing.
    void dropOnList(const QStringList &paths);
    void dropOnAddLabel(const QStringList &paths);
    void dropOnReplaceLabel(const QStringList &paths);

private:
    struct Intake {
        int songs = 0;
        QStringList registrationFiles;
    };

    void replaceList(const QStringList &paths, DropRules::DropTarget target);
    void take(const QStringList &paths, DropRules::DropTarget target, Intake &intake);
    void scanFolder(const QString &folder, Intake &intake);
    void addSong(const QString &path, Intake &intake);
    void startNewSongs(int firstIndex);
    PlayerState pauseForDrop();
    void returnTo(PlayerState before);

    SongList &m_songs;
    PlaybackController &m_controller;
    PreviousSongList &m_previous;
    const LastRunFile::Values &m_options;
    RegistrationFileHandOver m_registrationFiles;
    RegistrationHandOver *m_handOver = nullptr;
};

} // namespace kaede
