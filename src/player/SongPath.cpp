#include "player/SongPath.h"

#include "player/PlayerTexts.h"

namespace kaede::SongPath {

namespace {

QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

QString baseName(const QString &path)
{
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString folderName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    const qsizetype before = path.lastIndexOf(u'/', slash - 1);
    return path.mid(before + 1, slash - before - 1);
}

QString rowText(const QString &path, bool withFolderName)
{
    if (!withFolderName)
        return baseName(path);
    return folderName(path) + playerTexts::rowSeparator() + baseName(path);
}

QString sampleText(const QString &path, bool withFolderName)
{
    if (!withFolderName)
        return baseName(path);
    return folderName(path) + playerTexts::sampleSeparator() + baseName(path);
}

} // namespace kaede::SongPath
