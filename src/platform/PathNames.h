#pragma once

#include <QString>
#include <QStringView>

// The names in a full path, by string work alone: nothing here touches the disk, so thousands of
// paths are named without a single file-system call. The separator is "/".
namespace kaede::PathNames {

// The name after the last "/".
QStringView fileNameOf(QStringView path);
// The file name without its last extension ("a.b.mp3" gives "a.b", ".hidden" gives "").
QStringView baseNameOf(QStringView path);
// The name of the folder that directly holds the file; "/" for a file at the root, empty for a
// path without a folder.
QStringView folderNameOf(QStringView path);

inline QString baseName(const QString &path)
{
    return baseNameOf(path).toString();
}
inline QString folderName(const QString &path)
{
    return folderNameOf(path).toString();
}

} // namespace kaede::PathNames
