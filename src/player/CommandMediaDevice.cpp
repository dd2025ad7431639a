/*
 * Parses each command text and dispatches it on its keyword. Open, close and setaudio are handled
 * whatever the state; every other keyword is passed on only for a path in the open set. An unknown
 * or malformed command answers an empty text. Open, close, setaudio and seek also answer empty
 * whether they worked or not, so their effect shows only through later status queries. Seek and
 * status reach the concrete device through its loaded-song hooks.
 */
#include "player/CommandMediaDevice.h"

#include "player/MediaCommandText.h"
#include "player/MediaCommands.h"
#include "player/PlayerTexts.h"
#include "player/SongFileLength.h"

#include <QFileInfo>
#include <algorithm>

namespace kaede {

QString CommandMediaDevice::send(const QString &command)
{
    const MediaCommandText parsed = MediaCommandText::parse(command);
    // A command needs a quoted path with a keyword before it; anything else is dropped.
    if (!parsed.valid)
        return {};
    const QString &keyword = parsed.keyword;
    if (keyword == playerTexts::openKeyword())
        return open(parsed.path);
    if (keyword == playerTexts::closeKeyword())
        return close(parsed.path);
    if (keyword == playerTexts::setAudioKeyword())
        return setAudio(parsed.suffix);
    // Close is handled before this check, so closing a path that was never opened still calls
    // closed().
    if (!isOpen(parsed.path))
        return {};
    if (keyword == playerTexts::playKeyword())
        return play(parsed.path);
    if (keyword == playerTexts::pauseKeyword())
        return pause(parsed.path);
    if (keyword == playerTexts::resumeKeyword())
        return resume(parsed.path);
    if (keyword == playerTexts::seekKeyword())
        return seek(parsed.path, parsed.suffix);
    if (keyword == playerTexts::statusKeyword())
        return status(parsed.path, parsed.suffix);
    return {};
}

QString CommandMediaDevice::open(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return {};
    // A missing or unreadable file never enters the set, so later play, seek or status commands
    // for it answer empty.
    m_open.insert(path);
    return {};
}

QString CommandMediaDevice::close(const QString &path)
{
    m_open.remove(path);
    closed(path);
    return {};
}

QString CommandMediaDevice::setAudio(const QString &suffix)
{
    const QString to = playerTexts::volumeToSuffix().trimmed();
    if (!suffix.startsWith(to))
        return {};
    // The level is clamped and then truncated: 1500 becomes 1000, -3 becomes 0, and 250.7 becomes
    // 250.
    const double level = MediaCommands::readNumber(suffix.mid(to.size()));
    setVolume(static_cast<int>(std::clamp(level, 0.0, 1000.0)));
    return {};
}

QString CommandMediaDevice::seek(const QString &path, const QString &suffix)
{
    const QString to = playerTexts::seekToSuffix().trimmed();
    if (!isLoaded(path) || !suffix.startsWith(to))
        return {};
    const qint64 target = static_cast<qint64>(MediaCommands::readNumber(suffix.mid(to.size())));
    // A target past the end fails, as a seek beyond a song's length always did: the song goes on
    // from where it is.
    const qint64 length = loadedLengthMs(path);
    // A target equal to the length is accepted. An unknown length (0) lets any non-negative target
    // through.
    if (target < 0 || (length > 0 && target > length))
        return {};
    seekLoaded(target);
    return {};
}

QString CommandMediaDevice::status(const QString &path, const QString &suffix)
{
    const QString item = suffix.trimmed();
    // The length is read from the file itself, so it is answered even when the song is not loaded.
    if (item == playerTexts::lengthSuffix().trimmed())
        return QString::number(songFileLengthMs(path));
    if (item == playerTexts::positionSuffix().trimmed())
        return isLoaded(path) ? QString::number(loadedPositionMs()) : QStringLiteral("0");
    if (item == playerTexts::modeSuffix().trimmed())
        return isLoaded(path) ? loadedMode() : playerTexts::modeStopped();
    return {};
}

} // namespace kaede
