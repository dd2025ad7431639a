#pragma once

#include <QString>

namespace kaede {

// Length in milliseconds from the file's headers (TagLib, without decoding or playing the file),
// 0 when it cannot be read. Every media device answers the length query this way, so a song's
// length is known before it is played and costs no playback pipeline.
qint64 songFileLengthMs(const QString &path);

} // namespace kaede
