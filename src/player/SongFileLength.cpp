/*
 * Reads a song's length from its headers through TagLib, opening the file by its locally encoded
 * name, and answers 0 when unreadable.
 */
#include "player/SongFileLength.h"

#include <QFile>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>

namespace kaede {

qint64 songFileLengthMs(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    TagLib::FileRef file(name.constData(), true, TagLib::AudioProperties::Fast);
    if (file.isNull() || !file.audioProperties())
        return 0;
    return file.audioProperties()->lengthInMilliseconds();
}

} // namespace kaede
