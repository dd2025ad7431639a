#include "player/DropIntake.h"

#include "player/PlaylistFile.h"
#include "player/PreviousSongList.h"
#include "player/SongList.h"

#include <QDirIterator>
#include <QFileInfo>

namespace kaede {

using DropRules::DropTarget;

DropIntake::DropIntake(SongList &songs, PlaybackController &controller, PreviousSongList &previous,
                       const LastRunFile::Values &options, QObject *parent)
    : QObject(parent), m_songs(songs), m_controller(controller), m_previous(previous),
      m_options(options)
{
}

void DropIntake::dropOnList(const QStringList &paths)
{
    replaceList(paths, DropTarget::SongList);
}

void DropIntake::dropOnReplaceLabel(const QStringList &paths)
{
    replaceList(paths, DropTarget::ReplaceLabel);
}

void DropIntake::replaceList(const QStringList &paths, DropTarget target)
{
    if (paths.isEmpty())
        return;
    m_previous.take(m_songs.paths());
    if (target == DropTarget::ReplaceLabel)
        Q_EMIT registrationListAboutToChange();
    const PlayerState before = pauseForDrop();
    const QStringList undo = m_songs.paths();
    const QList<int> selectionBefore = m_songs.selectedRows();
    m_songs.setPaths({});
    Intake intake;
    take(paths, target, intake);

    if (intake.songs > 0) {
        startNewSongs(0);
    } else {
        // No song came: the list stays as it was and so does the player. A drop on the list itself
        // does not even pass on the pictures it found.
        m_songs.setPaths(undo);
        m_songs.setSelectionFromView(selectionBefore); // the list box never changed
        if (target == DropTarget::SongList) {
            returnTo(before);
            return;
        }
        m_songs.save();
        returnTo(before);
    }
    if (!intake.registrationFiles.isEmpty())
        Q_EMIT registrationFilesDropped(intake.registrationFiles, true);
}

void DropIntake::dropOnAddLabel(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    m_previous.take(m_songs.paths());
    Q_EMIT registrationListAboutToChange();
    const PlayerState before = pauseForDrop();
    const int firstNew = m_songs.count();
    Intake intake;
    take(paths, DropTarget::AddLabel, intake);

    if (intake.songs > 0) {
        startNewSongs(firstNew);
    } else {
        m_songs.save();
        returnTo(before);
    }
    if (!intake.registrationFiles.isEmpty())
        Q_EMIT registrationFilesDropped(intake.registrationFiles, false);
}

void DropIntake::startNewSongs(int firstIndex)
{
    m_controller.stop();
    m_songs.setCurrentIndex(firstIndex);
    m_controller.makeCurrent();
    if (m_options.playOnDrop)
        m_controller.play();
    m_songs.refresh();
    m_songs.save();
    m_songs.selectOnly(m_songs.currentIndex());
}

void DropIntake::take(const QStringList &paths, DropTarget target, Intake &intake)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // A file manager drops only what is there; a path from a playlist or the command line
        // may name nothing.
        if (info.isDir())
            scanFolder(path, intake);
        else if (!info.exists())
            continue;
        else if (PlaylistFile::isPlaylist(path))
            takePlaylist(path, target, intake);
        else if (DropRules::isDroppedSong(path, target))
            addSong(path, intake);
        else if (DropRules::isDroppedRegistrationFile(path, target))
            intake.registrationFiles.append(path);
    }
}

void DropIntake::takePlaylist(const QString &playlist, DropTarget target, Intake &intake)
{
    // Its songs as if dropped one by one: the same song rules, missing files passed over. Folders
    // and further playlists it names are not followed.
    for (const QString &path : PlaylistFile::readFile(playlist)) {
        const QFileInfo info(path);
        if (info.isFile() && !PlaylistFile::isPlaylist(path) &&
            DropRules::isDroppedSong(path, target))
            addSong(path, intake);
    }
}

void DropIntake::scanFolder(const QString &folder, Intake &intake)
{
    // The folder's own files in the order the file system gives them; sub-folders are not entered.
    // An unreadable folder simply lists nothing.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        const QString path = files.next();
        if (DropRules::isFolderSong(path))
            addSong(path, intake);
        else if (DropRules::isFolderRegistrationFile(path))
            intake.registrationFiles.append(path);
    }
}

void DropIntake::addSong(const QString &path, Intake &intake)
{
    // A full list takes no more songs; nothing is said about it.
    if (DropRules::fitsListFile(path) && m_songs.append(path))
        ++intake.songs;
}

PlayerState DropIntake::pauseForDrop()
{
    const PlayerState before = m_controller.state();
    if (before == PlayerState::Playing)
        m_controller.pause();
    return before;
}

void DropIntake::returnTo(PlayerState before)
{
    if (before == PlayerState::Playing)
        m_controller.resume();
}

} // namespace kaede
