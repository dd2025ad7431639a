/*
 * Reads and writes the one-line form of a named song list, built from six markers numbered like
 * the Marker enum. lineOf builds a line field by field. fieldsOf finds the name, the comment and
 * the bounds of the song part in one pass, and the rewriter and the heading reader of lineFormat
 * build on it, while the other readers go to MarkerRecord directly. cleanText and canHold keep
 * markers and line breaks out of what is written, so that written lines read back the same.
 */
#include "collections/SongListRecord.h"

#include "collections/CollectionsTexts.h"
#include "settings/MarkerRecord.h"

namespace kaede {

namespace {

// Numbered from 1 to match the songMarker numbers, which is why marker indexes with which - 1.
enum Marker { NameOpen = 1, NameClose, SongOpen, SongClose, CommentOpen, CommentClose };

const QString &marker(Marker which)
{
    // Built once on first use and shared by every later call.
    static const QString markers[] = {
        collectionsTexts::songMarker(1), collectionsTexts::songMarker(2),
        collectionsTexts::songMarker(3), collectionsTexts::songMarker(4),
        collectionsTexts::songMarker(5), collectionsTexts::songMarker(6)};
    return markers[which - 1];
}

QString lineOf(const QString &name, const QStringList &songs, const QString &comment)
{
    // Only an estimate of the final length for reserve; the four name and comment markers are all
    // counted with the length of the first marker.
    qsizetype size = name.size() + comment.size() + 4 * marker(NameOpen).size();
    for (const QString &song : songs)
        size += song.size() + 2 * marker(SongOpen).size();
    QString line;
    line.reserve(size);
    MarkerRecord::appendField(line, marker(NameOpen), name, marker(NameClose));
    for (const QString &song : songs)
        MarkerRecord::appendField(line, marker(SongOpen), song, marker(SongClose));
    MarkerRecord::appendField(line, marker(CommentOpen), comment, marker(CommentClose));
    return line;
}

} // namespace

QString SongListRecord::toLine() const
{
    return lineOf(name, songs, comment);
}

QString SongListRecord::emptyListLine(const QString &name, const QString &comment)
{
    // One empty song: songsOf stops at the first empty song, so this line reads back with no songs
    // while still having a song part.
    return lineOf(name, {QString()}, comment);
}

std::optional<QString> SongListRecord::nameOf(QStringView line)
{
    const auto name = MarkerRecord::field(line, marker(NameOpen), marker(NameClose));
    // Copied into a QString, so the result outlives line.
    return name ? std::optional<QString>(name->toString()) : std::nullopt;
}

std::optional<QString> SongListRecord::commentOf(QStringView line)
{
    const auto comment = MarkerRecord::field(line, marker(CommentOpen), marker(CommentClose));
    return comment ? std::optional<QString>(comment->toString()) : std::nullopt;
}

QStringList SongListRecord::songsOf(QStringView line)
{
    QStringList songs;
    MarkerRecord::Scanner scanner(line);
    // Ends at kMaxSongs songs, when seek or takeUntil fails, or at the first empty song; songs
    // after an empty one are never read.
    while (songs.size() < kMaxSongs && scanner.seek(marker(SongOpen))) {
        const auto song = scanner.takeUntil(marker(SongClose));
        if (!song || song->isEmpty())
            break;
        songs.append(song->toString());
    }
    return songs;
}

SongListRecord::Fields SongListRecord::fieldsOf(QStringView line)
{
    Fields fields;
    const auto name = MarkerRecord::field(line, marker(NameOpen), marker(NameClose));
    // nameClose is the first marker 002 in the line, and the song part starts right after it.
    const qsizetype nameClose = line.indexOf(marker(NameClose));
    if (!name || nameClose < 0)
        return fields;
    // The first marker 005 of the line: none may stand before the name's end.
    if (line.left(nameClose).contains(marker(CommentOpen)))
        return fields;
    // Searched only from the end of the name on. Example with markers written as digits, "1 N 2 3
    // p 4 5 C 6": songsStart falls just after the 2 and songsEnd at the 5; for a list without
    // songs the two are equal.
    const qsizetype commentOpen = line.indexOf(marker(CommentOpen), nameClose);
    if (commentOpen < 0)
        return fields;
    const auto comment =
        MarkerRecord::field(line.mid(commentOpen), marker(CommentOpen), marker(CommentClose));
    if (!comment)
        return fields;
    // These views point into line, so they stay valid only as long as the caller's string does.
    fields.name = *name;
    fields.comment = *comment;
    // Only a line that passed every check gets readable, name and comment; any other line keeps
    // the defaults, with both bounds at -1.
    fields.readable = true;
    fields.songsStart = nameClose + marker(NameClose).size();
    fields.songsEnd = commentOpen;
    return fields;
}

bool SongListRecord::isReadable(QStringView line)
{
    return fieldsOf(line).readable;
}

QString SongListRecord::withNameAndComment(QStringView line, const QString &name,
                                           const QString &comment)
{
    const Fields fields = fieldsOf(line);
    // The song part is copied as it stands, so songs that songsOf would not read are kept.
    const QStringView songPart = line.mid(fields.songsStart, fields.songsEnd - fields.songsStart);
    QString result;
    result.reserve(line.size() + name.size() + comment.size());
    result.append(marker(NameOpen)).append(name).append(marker(NameClose));
    result.append(songPart);
    MarkerRecord::appendField(result, marker(CommentOpen), comment, marker(CommentClose));
    return result;
}

QString SongListRecord::cleanText(const QString &text)
{
    QList<QStringView> markers;
    // Collects all six markers, from NameOpen to CommentClose.
    for (int number = NameOpen; number <= CommentClose; ++number)
        markers.append(marker(static_cast<Marker>(number)));
    return MarkerRecord::valueWithout(text, markers);
}

bool SongListRecord::canHold(QStringView path)
{
    // An empty path would read back as the end of the songs, and a line break would split the
    // line.
    if (path.isEmpty() || path.contains(u'\r') || path.contains(u'\n'))
        return false;
    for (int number = NameOpen; number <= CommentClose; ++number) {
        if (path.contains(marker(static_cast<Marker>(number))))
            return false;
    }
    return true;
}

const NamedListLineFormat &SongListRecord::lineFormat()
{
    // Built once; the heading lambda returns views into the line it is given.
    static const NamedListLineFormat format{
        [](QStringView line) {
            const Fields fields = fieldsOf(line);
            return NamedListLineFormat::Heading{fields.name, fields.comment, fields.readable};
        },
        &emptyListLine, &withNameAndComment, &cleanText};
    return format;
}

} // namespace kaede
