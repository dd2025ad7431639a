#pragma once

#include "player/CommandMediaDevice.h"

#include <QMediaPlayer>
#include <QObject>
#include <QString>

class QAudioOutput;

namespace kaede {

// The media device of the desktop: Qt Multimedia plays, TagLib tells a song's length without
// playing it. One player object serves every song for the whole run (a song is loaded into it when
// it is played), so the 100 ms poll of the playback controller never creates media objects.
//
// Replies: "open" of a missing or unreadable file fails, and every query about a device that is not
// open answers an empty text. The mode is "playing", "paused", "stopped" (also once a song has
// played to its end) or "not ready" while the file is still being loaded; a file that turns out not
// to be playable (not audio, broken) answers an empty mode, as if it could not have been opened.
class QtMediaDevice final : public QObject, public CommandMediaDevice {
    Q_OBJECT
public:
    explicit QtMediaDevice(QObject *parent = nullptr);
    ~QtMediaDevice() override;

private:
    QString play(const QString &path) override;
    QString pause(const QString &path) override;
    QString resume(const QString &path) override;
    void closed(const QString &path) override;
    bool isLoaded(const QString &path) const override
    {
        return !m_loaded.isEmpty() && m_loaded == path;
    }
    qint64 loadedLengthMs(const QString &path) const override;
    qint64 loadedPositionMs() override;
    QString loadedMode() const override;
    void seekLoaded(qint64 targetMs) override;
    void load(const QString &path);
    void unload();
    void applyPendingSeek();
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    bool isReady() const;

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    QString m_loaded;       // the open device whose file sits in the player
    bool m_failed = false;  // the loaded file cannot be played
    bool m_running = false; // asked to play (and not paused, stopped or closed since)
    qint64 m_pendingSeek = -1;
};

} // namespace kaede
