#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kaede {

// Playlist files of other players (.m3u, .m3u8): read into the full paths they name, and the song
// list written as one. Reading and writing work on bytes; the file itself is the caller's.
class PlaylistFile {
public:
    // One song of a written playlist.
    struct Entry {
        QString path;
        qint64 seconds = -1; // -1: not known
        QString name;
    };

    // By the name's extension, in any case.
    static bool isPlaylist(const QString &path);

    // The local paths the file names, in its order: relative ones against `folder`, "file://"
    // addresses as the paths they stand for. Comments and "#EXTINF" lines (whose titles say
    // nothing the path does not) are passed over, as are web addresses, which no song list holds.
    // An .m3u8 is UTF-8; an .m3u is UTF-8 when its bytes are valid UTF-8, else cp932, the code
    // page such files were written in here. Nothing is checked on disk.
    static QStringList read(const QByteArray &bytes, const QString &folder, bool utf8Only);
    // Reads the file at `path` (at most a size no playlist reaches); empty when it cannot be read.
    static QStringList readFile(const QString &path);

    // UTF-8 without a byte-order mark, "#EXTM3U" first, LF line ends (what other players write).
    static QByteArray write(const QList<Entry> &entries);
    // Atomically; false with a reason when the file could not be written.
    static bool writeFile(const QString &path, const QList<Entry> &entries,
                          QString *error = nullptr);
    // The entries of a song list: the song's name as the list shows it, its length when
    // `measure` is set (read from the file's headers).
    static QList<Entry> entriesOf(const QStringList &paths, bool measure);
};

} // namespace kaede
