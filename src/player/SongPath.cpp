#include "player/SongPath.h"

#include "platform/PathNames.h"
#include "player/PlayerTexts.h"

namespace kaede::SongPath {

namespace {

using PathNames::baseNameOf;
using PathNames::folderNameOf;

// Folder name, separator, base name, built in one allocation: a list of 3001 rows is rebuilt
// after every edit.
QString joined(QStringView path, const QString &separator, bool withFolderName)
{
    const QStringView base = baseNameOf(path);
    if (!withFolderName)
        return base.toString();
    const QStringView folder = folderNameOf(path);
    QString text;
    text.reserve(folder.size() + separator.size() + base.size());
    text.append(folder).append(separator).append(base);
    return text;
}

} // namespace

QString rowText(const QString &path, bool withFolderName)
{
    static const QString separator = playerTexts::rowSeparator();
    return joined(path, separator, withFolderName);
}

QString sampleText(const QString &path, bool withFolderName)
{
    return joined(path, playerTexts::sampleSeparator(), withFolderName);
}

} // namespace kaede::SongPath
