#pragma once

#include <QString>

namespace kaede {

// One entry of a folder as the folder view lists it.
struct FolderEntry {
    QString name;
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
    bool isDir = false;
};

} // namespace kaede
