#include "app/DesktopBridge.h"

#include "app/Program.h"
#include "collections/Collections.h"
#include "player/MediaCommands.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "player/SongPath.h"
#include "tray/Tray.h"

namespace kaede {

namespace {

PlayerSnapshot::Status statusOf(PlayerState state)
{
    switch (state) {
    case PlayerState::Playing:
        return PlayerSnapshot::Status::Playing;
    case PlayerState::Paused:
        return PlayerSnapshot::Status::Paused;
    case PlayerState::Stopped:
        break;
    }
    return PlayerSnapshot::Status::Stopped;
}

OptionGroups::Box boxOf(PlayMode mode)
{
    switch (mode) {
    case PlayMode::Normal:
        break;
    case PlayMode::RepeatOne:
        return OptionGroups::RepeatOne;
    case PlayMode::RepeatAll:
        return OptionGroups::RepeatAll;
    case PlayMode::Random:
        return OptionGroups::Random;
    }
    return OptionGroups::NormalPlay;
}

} // namespace

PlayerSnapshot DesktopBridge::snapshot() const
{
    Player &player = m_program.player();
    const SongList &songs = player.songList();
    const PlaybackController &controller = player.controller();
    const LastRunFile::Values &values = m_program.lastRun().values();

    PlayerSnapshot now;
    now.status = statusOf(controller.state());
    now.songCount = songs.count();
    now.modes = {values.normalPlay, values.repeatOne, values.repeatAll, values.random};
    const QString listed = songs.pathAt(songs.currentIndex());
    const QString current = songs.currentPath();
    // Stopped, the song is the one a play would start; otherwise the one that sounds, which may
    // be a saved list's preview from outside the list.
    if (now.status == PlayerSnapshot::Status::Stopped) {
        now.path = listed;
        now.row = listed.isEmpty() ? -1 : songs.currentIndex();
    } else {
        now.path = current;
        now.row = !current.isEmpty() && listed == current ? songs.currentIndex() : -1;
    }
    if (now.path.isEmpty())
        return now;
    now.title =
        now.row >= 0 ? songs.rowText(now.row) : SongPath::rowText(now.path, values.showFolderNames);
    // The length is known for the song made current.
    if (now.row >= 0 && now.path == current)
        now.lengthSeconds = controller.length();
    return now;
}

double DesktopBridge::positionSeconds() const
{
    Player &player = m_program.player();
    if (player.controller().state() == PlayerState::Stopped)
        return 0;
    return player.media().position(player.songList().currentPath());
}

void DesktopBridge::play()
{
    PlaybackController &controller = m_program.player().controller();
    if (controller.state() != PlayerState::Playing)
        controller.trayPlayToggle();
}

void DesktopBridge::pause()
{
    m_program.player().controller().pauseButton();
}

void DesktopBridge::playPause()
{
    m_program.player().controller().trayPlayToggle();
}

void DesktopBridge::stop()
{
    m_program.player().controller().stopButton();
}

void DesktopBridge::next()
{
    m_program.player().controller().next();
}

void DesktopBridge::previous()
{
    m_program.player().controller().previous();
}

void DesktopBridge::seekTo(double seconds)
{
    // The device seeks by playing from the new place; a paused song resumes first, as a click
    // on a progress bar makes it.
    PlaybackController &controller = m_program.player().controller();
    if (controller.state() == PlayerState::Paused)
        controller.resume();
    controller.seekTo(seconds);
}

void DesktopBridge::choosePlayMode(PlayMode mode, bool checked)
{
    m_program.window().chooseOption(boxOf(mode), checked);
}

void DesktopBridge::openFiles(const QStringList &paths)
{
    // After the call has been answered: a drop may ask or warn in a message box.
    Player *player = &m_program.player();
    QMetaObject::invokeMethod(
        player, [player, paths] { player->dropOnList(paths); }, Qt::QueuedConnection);
}

void DesktopBridge::raise()
{
    MainWindow &window = m_program.window();
    if (!window.isVisible()) {
        m_program.tray().removeIcon();
        window.restoreFromTray(false);
    } else if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.raise();
    window.activateWindow();
}

void DesktopBridge::quit()
{
    m_program.endQuietly();
}

QStringList DesktopBridge::savedListNames() const
{
    SongCollection &lists = m_program.collections().songCollection();
    return lists.isLoaded() ? lists.names() : QStringList();
}

void DesktopBridge::activateSavedList(int list)
{
    // After the call has been answered: an empty list is refused in a message box.
    Collections *collections = &m_program.collections();
    QMetaObject::invokeMethod(
        collections, [collections, list] { collections->makeListCurrent(list); },
        Qt::QueuedConnection);
}

} // namespace kaede
