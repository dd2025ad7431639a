#include "player/SongPath.h"

#include "player/PlayerTexts.h"

namespace kaede::SongPath {

namespace {

QStringView fileNameOf(QStringView path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QStringView baseNameOf(QStringView path)
{
    const QStringView name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QStringView folderNameOf(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    if (slash == 0)
        return path.left(1); // the root
    const qsizetype before = path.lastIndexOf(u'/', slash - 1);
    return path.mid(before + 1, slash - before - 1);
}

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

QString baseName(const QString &path)
{
    return baseNameOf(path).toString();
}

QString folderName(const QString &path)
{
    return folderNameOf(path).toString();
}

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
