/*
 * Carries out the collections' changes to the player's song list through three shared objects: the
 * SongList holds the paths and selection, the PlaybackController stops and plays, and the
 * PreviousSongList keeps the list from before a change. Each method that replaces the paths stops
 * playback first and clears the preview flag, then refreshes and saves the list.
 */
#include "collections/CurrentSongList.h"

#include "player/PlaybackController.h"
#include "player/PreviousSongList.h"
#include "player/SongList.h"

namespace kaede {

CurrentSongList::CurrentSongList(SongList &songs, PlaybackController &controller,
                                 PreviousSongList &previous, const LastRunFile::Values &options)
    : m_songs(songs), m_controller(controller), m_previous(previous), m_options(options)
{
}

QStringList CurrentSongList::paths() const
{
    return m_songs.paths();
}

QString CurrentSongList::selectedPath() const
{
    const QList<int> &rows = m_songs.selectedRows();
    return rows.isEmpty() ? QString() : m_songs.pathAt(rows.first());
}

bool CurrentSongList::hasPrevious() const
{
    return !m_previous.isEmpty();
}

void CurrentSongList::takePrevious()
{
    m_previous.take(m_songs.paths());
}

void CurrentSongList::restorePrevious()
{
    const QStringList restored = m_previous.swap(m_songs.paths());
    // Stopping also ends any preview, so the flag is cleared along with it.
    m_controller.stop();
    m_previewing = false;
    m_songs.setPaths(restored);
    m_songs.setCurrentIndex(0);
    m_controller.makeCurrent();
    // m_options is a reference, so the option is read as it stands at the time of this call.
    if (m_options.playOnDrop)
        m_controller.play();
    m_songs.refresh();
    m_songs.save();
    m_songs.selectOnly(m_songs.currentIndex());
}

void CurrentSongList::replaceAndPlay(const QStringList &paths)
{
    m_controller.stop();
    m_previewing = false;
    m_songs.setPaths(paths);
    m_songs.setCurrentIndex(0);
    m_songs.setCurrentPath(m_songs.pathAt(0));
    m_songs.refresh();
    m_songs.save();
    m_songs.selectOnly(0);
    m_controller.play();
}

int CurrentSongList::append(const QStringList &paths)
{
    int notAdded = 0;
    for (const QString &path : paths) {
        // A path the list refuses is counted and the rest still go in: of 5 paths with 2 refused,
        // 3 are added and 2 is returned.
        if (!m_songs.append(path))
            ++notAdded;
    }
    m_songs.refresh();
    m_songs.save();
    return notAdded;
}

void CurrentSongList::removeSelected()
{
    m_songs.deleteRows();
}

void CurrentSongList::preview(const QString &path)
{
    m_controller.playFile(path);
    m_previewing = true;
}

void CurrentSongList::stopPreview()
{
    m_controller.stop();
    m_previewing = false;
}

} // namespace kaede
