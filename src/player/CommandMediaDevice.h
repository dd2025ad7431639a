#pragma once

#include "player/MediaDevice.h"

#include <QSet>
#include <QString>

namespace kaede {

// Reads the command texts and keeps the set of open devices (songs); what each command does to the
// sound is the concrete device's. "open" of a missing or unreadable file fails; the other commands
// reach the device only for songs that are open, except "close", which is always answered, and
// "setaudio", whose volume holds for every song the device plays.
class CommandMediaDevice : public MediaDevice {
public:
    QString send(const QString &command) final;

protected:
    bool isOpen(const QString &path) const { return m_open.contains(path); }

    // Called for open songs only.
    virtual QString play(const QString &path) = 0;
    virtual QString pause(const QString &path) = 0;
    virtual QString resume(const QString &path) = 0;
    // The song is no longer open: release it if it is loaded.
    virtual void closed(const QString &path) = 0;
    // The volume of everything the device plays, in thousandths of full (0 to 1000).
    virtual void setVolume(int perMille) { Q_UNUSED(perMille); }

    // The song whose file sits in the player.
    virtual bool isLoaded(const QString &path) const = 0;
    // Of the loaded song: its length (0 when unknown), where it is (a seek still held counts as
    // done), its mode reply, and a seek to a target within the song.
    virtual qint64 loadedLengthMs(const QString &path) const = 0;
    virtual qint64 loadedPositionMs() = 0;
    virtual QString loadedMode() const = 0;
    virtual void seekLoaded(qint64 targetMs) = 0;

private:
    QString open(const QString &path);
    QString close(const QString &path);
    QString seek(const QString &path, const QString &suffix);
    QString status(const QString &path, const QString &suffix);
    QString setAudio(const QString &suffix);

    QSet<QString> m_open;
};

} // namespace kaede
