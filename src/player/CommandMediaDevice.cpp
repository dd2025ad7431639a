#include "player/CommandMediaDevice.h"

#include "player/MediaCommandText.h"
#include "player/PlayerTexts.h"

#include <QFileInfo>

namespace kaede {

QString CommandMediaDevice::send(const QString &command)
{
    const MediaCommandText parsed = MediaCommandText::parse(command);
    if (!parsed.valid)
        return {};
    const QString &keyword = parsed.keyword;
    if (keyword == playerTexts::openKeyword())
        return open(parsed.path);
    if (keyword == playerTexts::closeKeyword())
        return close(parsed.path);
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
    m_open.insert(path);
    return {};
}

QString CommandMediaDevice::close(const QString &path)
{
    m_open.remove(path);
    closed(path);
    return {};
}

} // namespace kaede
