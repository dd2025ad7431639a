/*
 * Builds the player's parts over one media device and wires them together. MediaCommands wraps the
 * device, SongList and PlaybackController are created as QObject children, and Resume and
 * DropIntake get references to them. DropIntake's two signals are forwarded as the player's own.
 * Most methods pass straight on to a single part.
 */
#include "player/Player.h"

#include "platform/Services.h"
#include "player/DropIntake.h"
#include "player/MediaCommands.h"
#include "player/MediaDevice.h"
#include "player/PlaybackController.h"
#include "player/PlayerTexts.h"
#include "player/PlaylistFile.h"
#include "player/SongList.h"

namespace kaede {

// Members are built in declaration order. The device and media come before the controller that
// uses them, and the sort direction and previous-song list come before the parts that take
// references to them.
Player::Player(SettingsFolder &settings, LastRunFile::Values &values, Services &services,
               std::unique_ptr<MediaDevice> device, Clock &clock, QObject *parent)
    : QObject(parent), m_values(values), m_services(services), m_device(std::move(device)),
      m_media(std::make_unique<MediaCommands>(*m_device)),
      m_songs(new SongList(settings, values, m_sortDirection, services.beeper, services.clipboard,
                           this)),
      m_controller(
          new PlaybackController(*m_media, *m_songs, values, services.beeper, clock, this)),
      m_resume(std::make_unique<Resume>(*m_controller, *m_songs, values)),
      m_drops(new DropIntake(*m_songs, *m_controller, m_previousSongList, values, this))
{
    connect(m_drops, &DropIntake::registrationListAboutToChange, this,
            &Player::registrationListAboutToChange);
    connect(m_drops, &DropIntake::registrationFilesDropped, this,
            &Player::registrationFilesDropped);
}

Player::~Player()
{
    // Silence before the device goes away.
    m_controller->stop();
}

void Player::loadSongList()
{
    m_songs->setCurrentIndex(m_values.currentIndex);
    // restorePosition only stores the seconds; nothing is sent to the device here.
    m_controller->restorePosition(m_values.position);
    m_songs->load();
}

void Player::resumeAtStartUp()
{
    m_resume->resumeAtStartUp();
}

ExitDecision Player::decideAtExit(ResumeAsker &asker)
{
    return m_resume->decideAtExit(asker);
}

void Player::decideAtExitWithoutAsking()
{
    m_resume->decideAtExitWithoutAsking();
}

void Player::dropOnList(const QStringList &paths)
{
    m_drops->dropOnList(paths);
}

void Player::dropOnAddLabel(const QStringList &paths)
{
    m_drops->dropOnAddLabel(paths);
}

void Player::dropOnReplaceLabel(const QStringList &paths)
{
    m_drops->dropOnReplaceLabel(paths);
}

bool Player::checkSongsToSave()
{
    // false tells the caller there is nothing to save.
    if (!m_songs->isEmpty())
        return true;
    m_services.beeper.beep();
    return false;
}

bool Player::saveAsPlaylist(const QString &path)
{
    QString error;
    // On failure, `error` carries the reason, which goes into the message shown to the user.
    if (PlaylistFile::writeFile(path, PlaylistFile::entriesOf(m_songs->paths(), true), &error))
        return true;
    m_services.prompter.message(playerTexts::playlistSaveFailed(path, error));
    return false;
}

void Player::folderNamesOptionChanged()
{
    m_controller->folderNamesOptionChanged();
}

void Player::clearSongList()
{
    m_controller->clearSongList();
}

} // namespace kaede
