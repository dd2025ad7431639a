#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kaede::RegularFile {

// No settings file comes anywhere near this; anything larger is not one of ours.
constexpr qint64 kMaxSize = 64 * 1024 * 1024;

// What is at a path, as far as reading or replacing it goes. Symbolic links are followed.
enum class Kind {
    Missing, // nothing, a link to nothing, or a path that cannot be looked at
    Regular, // a regular file of at most the size limit
    Foreign, // a folder, FIFO, device, socket or an oversized file: never read, never replaced
};

Kind kindOf(const QString &path, qint64 maxSize = kMaxSize);

// The whole file, or nothing when it is not a readable regular file within the size limit.
// Never blocks: a FIFO or a device is recognised before anything is read from it.
std::optional<QByteArray> read(const QString &path, qint64 maxSize = kMaxSize);

// Creates an empty file when nothing is at the path; whatever is there is not opened.
void createIfMissing(const QString &path);

} // namespace kaede::RegularFile
