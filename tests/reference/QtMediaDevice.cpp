/*
 * Plays songs for the player through a QMediaPlayer with its own audio output, and keeps one
 * loaded path at a time. play loads any path that is not the loaded one, pause and resume ignore
 * other paths, and closed unloads. A seek is held in m_pendingSeek until the media is buffering or
 * buffered; meanwhile it is reported as the position and keeps isReady false. loadedMode turns
 * failure, end of media, the running flag and readiness into the player's mode texts, and returns
 * an empty string after a failure.
 */
#include "reference/QtMediaDevice.h"

#include "player/PlayerTexts.h"
#include "player/SongFileLength.h"

#include <QAudioOutput>
#include <QTimer>
#include <QUrl>

namespace kaede {

QtMediaDevice::QtMediaDevice(QObject *parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            &QtMediaDevice::onMediaStatusChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &) {
                // unload clears m_loaded before it clears the source, so errors raised after that
                // are not recorded as a failure.
                if (error != QMediaPlayer::NoError && !m_loaded.isEmpty())
                    m_failed = true;
            });
}

QtMediaDevice::~QtMediaDevice()
{
    m_player->stop();
}

void QtMediaDevice::closed(const QString &path)
{
    if (isLoaded(path))
        unload();
}

QString QtMediaDevice::play(const QString &path)
{
    if (!isLoaded(path))
        load(path);
    m_running = true;
    // A song that has run to its end is first rewound to 0, so play starts it again.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_player->play();
    return {};
}

QString QtMediaDevice::pause(const QString &path)
{
    if (!isLoaded(path))
        return {};
    m_running = false;
    m_player->pause();
    return {};
}

QString QtMediaDevice::resume(const QString &path)
{
    if (!isLoaded(path))
        return {};
    m_running = true;
    m_player->play();
    return {};
}

qint64 QtMediaDevice::loadedLengthMs(const QString &path) const
{
    // Until the player reports a duration, the length is read from the file instead.
    return m_player->duration() > 0 ? m_player->duration() : songFileLengthMs(path);
}

qint64 QtMediaDevice::loadedPositionMs()
{
    return m_pendingSeek >= 0 ? m_pendingSeek : m_player->position();
}

void QtMediaDevice::seekLoaded(qint64 targetMs)
{
    m_pendingSeek = targetMs;
    applyPendingSeek();
}

QString QtMediaDevice::loadedMode() const
{
    if (m_failed)
        return {};
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        return playerTexts::modeStopped();
    if (!m_running)
        return m_player->playbackState() == QMediaPlayer::PausedState ? playerTexts::modePaused()
                                                                      : playerTexts::modeStopped();
    // While a seek is pending isReady is false, so a running song reports not ready until the seek
    // has been applied.
    return isReady() ? playerTexts::modePlaying() : playerTexts::modeNotReady();
}

bool QtMediaDevice::isReady() const
{
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        return m_pendingSeek < 0;
    default:
        return false;
    }
}

void QtMediaDevice::load(const QString &path)
{
    unload();
    m_loaded = path;
    m_failed = false;
    m_player->setSource(QUrl::fromLocalFile(path));
}

void QtMediaDevice::unload()
{
    m_running = false;
    m_pendingSeek = -1;
    m_failed = false;
    m_loaded.clear();
    m_player->stop();
    m_player->setSource(QUrl());
}

void QtMediaDevice::applyPendingSeek()
{
    if (m_pendingSeek < 0)
        return;
    // GStreamer drops a seek made before the pipeline has buffered; it is kept until then.
    const auto status = m_player->mediaStatus();
    if (status != QMediaPlayer::BufferedMedia && status != QMediaPlayer::BufferingMedia)
        return;
    m_player->setPosition(m_pendingSeek);
    m_pendingSeek = -1;
}

void QtMediaDevice::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // Status changes that arrive after unload, or before any load, are ignored.
    if (m_loaded.isEmpty())
        return;
    if (status == QMediaPlayer::InvalidMedia)
        m_failed = true;
    else if (status == QMediaPlayer::BufferedMedia && m_pendingSeek >= 0)
        // Only once the status change has been handled inside the player does the seek take.
        QTimer::singleShot(0, this, [this] { applyPendingSeek(); });
}

} // namespace kaede
