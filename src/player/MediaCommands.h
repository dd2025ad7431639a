#pragma once

#include <QString>

namespace kaede {

class MediaDevice;

// The nine operations the player uses to play a file. Each builds its command texts, sends them to
// the device and reads the reply where there is one. Times go over the wire in milliseconds;
// callers get seconds. No result code is looked at: a command that fails simply changes nothing, so
// a file that cannot be opened gives length 0, position 0 and an empty mode.
class MediaCommands {
public:
    explicit MediaCommands(MediaDevice &device) : m_device(device) {}

    void close(const QString &path);
    void openAndPlay(const QString &path);
    void pause(const QString &path);
    void resume(const QString &path);
    // Works on a song that is not open: opens it, asks, closes it again.
    double length(const QString &path);
    double position(const QString &path);
    // The reply up to its first NUL character, upper-cased: "STOPPED" once a song has ended.
    QString mode(const QString &path);
    void seekAndPlay(const QString &path, double seconds);
    // Thousandths of the full volume (0 to 1000), for this song and the ones after it.
    void setVolume(const QString &path, int perMille);

    // Reads a reply the way a decimal literal is read from the start of a text: leading blanks are
    // skipped, reading stops at the first character that cannot continue the number, and a reply
    // without a number (empty, or an error text) gives 0.
    static double readNumber(const QString &reply);

private:
    QString send(const QString &keyword, const QString &path, const QString &suffix = {});

    MediaDevice &m_device;
};

} // namespace kaede
