/*
 * Finds the names in a path by slicing views of it. The results point into the caller's string, so
 * they must not outlive it.
 */
#include "platform/PathNames.h"

namespace kaede::PathNames {

QStringView fileNameOf(QStringView path)
{
    // With no "/", lastIndexOf gives -1 and the whole path is the name; a trailing "/" gives an
    // empty name.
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
    // For "/music/album/a.mp3", slash is 12 and before is 6, giving "album"; for "album/a.mp3",
    // before is -1, which also gives "album".
    return path.mid(before + 1, slash - before - 1);
}

} // namespace kaede::PathNames
