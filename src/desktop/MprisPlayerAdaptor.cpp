/*
 * Answers the player interface from the MediaPlayerControl the service holds. Every read takes a
 * fresh snapshot and converts it through PlayerProperties and PlayModeMapping, and every command
 * becomes the same call the window's own controls make. Loop and shuffle changes turn into a click
 * on a play-mode box, and nothing happens when the mapping gives no click. Seek and SetPosition
 * ignore requests while stopped or out of range, and OpenUri answers anything but a local file
 * with an error.
 */
#include "desktop/MprisPlayerAdaptor.h"

#include "desktop/MediaPlayerControl.h"
#include "desktop/MprisService.h"
#include "desktop/PlayModeMapping.h"
#include "desktop/PlayerProperties.h"

#include <QUrl>

namespace kaede {

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService *service)
    : QDBusAbstractAdaptor(service), m_service(service)
{
}

// Builds the whole property map for each lookup, so the Can* answers below always agree with what
// the service announces.
QVariant MprisPlayerAdaptor::property(const char *name) const
{
    return PlayerProperties::of(m_service->player().snapshot()).value(QString::fromLatin1(name));
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return PlayerProperties::playbackStatus(m_service->player().snapshot().status);
}

QString MprisPlayerAdaptor::loopStatus() const
{
    return PlayModeMapping::loopStatus(m_service->player().snapshot().modes);
}

void MprisPlayerAdaptor::setLoopStatus(const QString &status)
{
    MediaPlayerControl &player = m_service->player();
    // No click is made when the mapping returns none for this status.
    if (const auto click = PlayModeMapping::clickForLoopStatus(player.snapshot().modes, status))
        player.choosePlayMode(click->mode, click->checked);
}

bool MprisPlayerAdaptor::shuffle() const
{
    return PlayModeMapping::shuffle(m_service->player().snapshot().modes);
}

void MprisPlayerAdaptor::setShuffle(bool shuffle)
{
    MediaPlayerControl &player = m_service->player();
    if (const auto click = PlayModeMapping::clickForShuffle(player.snapshot().modes, shuffle))
        player.choosePlayMode(click->mode, click->checked);
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return PlayerProperties::metadata(m_service->player().snapshot());
}

qlonglong MprisPlayerAdaptor::position() const
{
    // The player's seconds become the microseconds the bus uses.
    return PlayerProperties::microseconds(m_service->player().positionSeconds());
}

bool MprisPlayerAdaptor::canGoNext() const
{
    return property("CanGoNext").toBool();
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    return property("CanGoPrevious").toBool();
}

bool MprisPlayerAdaptor::canPlay() const
{
    return property("CanPlay").toBool();
}

bool MprisPlayerAdaptor::canPause() const
{
    return property("CanPause").toBool();
}

bool MprisPlayerAdaptor::canSeek() const
{
    return property("CanSeek").toBool();
}

void MprisPlayerAdaptor::Next()
{
    m_service->player().next();
}

void MprisPlayerAdaptor::Previous()
{
    m_service->player().previous();
}

void MprisPlayerAdaptor::Pause()
{
    m_service->player().pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    m_service->player().playPause();
}

void MprisPlayerAdaptor::Stop()
{
    m_service->player().stop();
}

void MprisPlayerAdaptor::Play()
{
    m_service->player().play();
}

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    MediaPlayerControl &player = m_service->player();
    const PlayerSnapshot now = player.snapshot();
    // A stopped song or one with no known length (zero or less) cannot be sought.
    if (now.status == PlayerSnapshot::Status::Stopped || now.lengthSeconds <= 0)
        return;
    // The offset is in microseconds. At 30 s an offset of -45,000,000 gives -15, clamped to 0; in
    // a 200 s song, 180,000,000 from 30 s gives 210, which is past the end and moves to the next
    // song.
    const double target = player.positionSeconds() + static_cast<double>(offset) / 1e6;
    // Past the end is the next song; before the start is the start.
    if (target > now.lengthSeconds)
        player.next();
    else
        player.seekTo(std::max(0.0, target));
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &trackId, qlonglong position)
{
    MediaPlayerControl &player = m_service->player();
    const PlayerSnapshot now = player.snapshot();
    // A position meant for a song that is no longer current is stale.
    if (now.status == PlayerSnapshot::Status::Stopped ||
        trackId != PlayerProperties::trackId(now) || position < 0 ||
        position > PlayerProperties::microseconds(now.lengthSeconds))
        return;
    player.seekTo(static_cast<double>(position) / 1e6);
}

void MprisPlayerAdaptor::OpenUri(const QString &uri)
{
    const QUrl url(uri);
    if (!url.isLocalFile()) {
        // The error goes back as the reply to this bus call through the service's QDBusContext.
        m_service->sendErrorReply(QDBusError::NotSupported,
                                  QStringLiteral("Only local files can be opened: ") + uri);
        return;
    }
    m_service->player().openFiles({url.toLocalFile()});
}

} // namespace kaede
