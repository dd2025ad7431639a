#include "player/PlaylistFile.h"

#include "platform/AtomicFile.h"
#include "platform/PathNames.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "player/SongFileLength.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

namespace kaede {

namespace {

// A playlist of the longest song list is some hundreds of kilobytes; anything far beyond is no
// playlist and is not read into memory.
constexpr qint64 kMaxPlaylistSize = 16 * 1024 * 1024;

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

QString decodeText(const QByteArray &bytes, bool utf8Only)
{
    const QByteArray body = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8Only || !utf8.hasError())
        return text;
    return TextCodec::decode(body);
}

// A line of a playlist written on Windows names its folders with backslashes; on this side a
// backslash may be part of a name, so only a line with no slash at all is read that way.
QString withSlashes(const QString &line)
{
    if (line.contains(u'/') || !line.contains(u'\\'))
        return line;
    QString path = line;
    path.replace(u'\\', u'/');
    return path;
}

// Empty for a line that names no local file.
QString localPath(const QString &line, const QDir &folder)
{
    if (line.contains(QStringLiteral("://"))) {
        const QUrl url(line);
        return url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
    }
    const QString path = withSlashes(line);
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : folder.filePath(path));
}

QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

bool PlaylistFile::isPlaylist(const QString &path)
{
    return path.endsWith(QStringLiteral(".m3u"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".m3u8"), Qt::CaseInsensitive);
}

QStringList PlaylistFile::read(const QByteArray &bytes, const QString &folder, bool utf8Only)
{
    const QString text = decodeText(bytes, utf8Only);
    const QDir base(folder);
    QStringList paths;
    for (QStringView rawLine : QStringView(text).split(u'\n')) {
        const QString line = rawLine.trimmed().toString();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString path = localPath(line, base);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

QStringList PlaylistFile::readFile(const QString &path)
{
    const std::optional<QByteArray> bytes = RegularFile::read(path, kMaxPlaylistSize);
    if (!bytes)
        return {};
    const bool utf8Only = path.endsWith(QStringLiteral(".m3u8"), Qt::CaseInsensitive);
    return read(*bytes, QFileInfo(path).absolutePath(), utf8Only);
}

QByteArray PlaylistFile::write(const QList<Entry> &entries)
{
    QString text = QStringLiteral("#EXTM3U\n");
    for (const Entry &entry : entries) {
        // A path with a line break would read back as two lines; the song list holds none.
        if (entry.path.contains(u'\n') || entry.path.contains(u'\r'))
            continue;
        const qint64 seconds = entry.seconds >= 0 ? entry.seconds : -1;
        text +=
            QStringLiteral("#EXTINF:%1,%2\n").arg(QString::number(seconds), oneLine(entry.name));
        text += entry.path + u'\n';
    }
    return text.toUtf8();
}

bool PlaylistFile::writeFile(const QString &path, const QList<Entry> &entries, QString *error)
{
    return writeFileAtomically(path, write(entries), error);
}

QList<PlaylistFile::Entry> PlaylistFile::entriesOf(const QStringList &paths, bool measure)
{
    QList<Entry> entries;
    entries.reserve(paths.size());
    for (const QString &path : paths) {
        Entry entry{path, -1, PathNames::baseName(path)};
        if (measure) {
            const qint64 ms = songFileLengthMs(path);
            if (ms > 0)
                entry.seconds = (ms + 500) / 1000;
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace kaede
