#pragma once

#include "platform/PathNames.h"

#include <QString>

// How a song's full path is shown: its base name, the name of its folder, the row of the list and
// the text of the sample label. Pure string work: nothing here touches the disk, so a list of 3001
// rows is built without a single file-system call.
namespace kaede::SongPath {

using PathNames::baseName;
using PathNames::folderName;
// The list row: folder name, two ideographic spaces, base name; or the base name alone.
QString rowText(const QString &path, bool withFolderName);
// The sample label: folder name, two spaces, base name; or the base name alone.
QString sampleText(const QString &path, bool withFolderName);

} // namespace kaede::SongPath
