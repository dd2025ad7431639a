#pragma once

#include "player/DropRules.h"
#include "player/PlaybackController.h"
#include "settings/LastRunFile.h"

#include <QObject>
#include <QStringList>

namespace kaede {

class PreviousSongList;
class SongList;

// Songs come into the song list only by drops of files and folders, on the list itself (replaces
// the list), on the browser pane's label "追加" (appends) and on its label "書換" (replaces the
// list and the registration list). Dropped folders are read one level deep, in the order the file
// system lists them; nothing is opened or measured while reading, so a folder of ten thousand
// files is taken at once (the list keeps the first 3001 songs). Pictures, pages and Internet
// shortcuts are handed on, as files, for the browser's registration list. A dropped playlist file
// (.m3u, .m3u8) brings the songs it names.
//
// While a drop is taken a playing song pauses; afterwards the player moves to the new songs or
// goes back to what it was doing.
class DropIntake : public QObject {
    Q_OBJECT
public:
    DropIntake(SongList &songs, PlaybackController &controller, PreviousSongList &previous,
               const LastRunFile::Values &options, QObject *parent = nullptr);

    // Each takes the dropped items as full paths in drop order; an empty list (a drop of text,
    // not of files) changes nothing.
    void dropOnList(const QStringList &paths);
    void dropOnAddLabel(const QStringList &paths);
    void dropOnReplaceLabel(const QStringList &paths);

Q_SIGNALS:
    // A drop on a label is about to hand files over: the registration list is kept as it is now,
    // for the "変更前" restore.
    void registrationListAboutToChange();
    // Pictures, pages and Internet shortcuts of a drop, in drop order: they replace the
    // registration list (a drop on the list or on "書換") or are appended to it (on "追加").
    void registrationFilesDropped(const QStringList &files, bool replace);

private:
    struct Intake {
        int songs = 0;
        QStringList registrationFiles;
    };

    void replaceList(const QStringList &paths, DropRules::DropTarget target);
    void take(const QStringList &paths, DropRules::DropTarget target, Intake &intake);
    void takePlaylist(const QString &playlist, DropRules::DropTarget target, Intake &intake);
    void scanFolder(const QString &folder, Intake &intake);
    void addSong(const QString &path, Intake &intake);
    void startNewSongs(int firstIndex);
    PlayerState pauseForDrop();
    void returnTo(PlayerState before);

    SongList &m_songs;
    PlaybackController &m_controller;
    PreviousSongList &m_previous;
    const LastRunFile::Values &m_options;
};

} // namespace kaede
