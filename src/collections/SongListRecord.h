#pragma once

#include "collections/NamedListLineFormat.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kaede {

// One named song list of the collection, and its line in "選曲リスト.txt": the name, each song's
// full path and the comment, each enclosed by its two markers with nothing between the parts.
// The line is what the collection keeps; names, songs and comments are read from it when needed.
struct SongListRecord {
    static constexpr int kMaxSongs = 3001;

    QString name;
    QStringList songs;
    QString comment;

    // Marker 001, name, 002, (003, path, 004) for each song, 005, comment, 006. No songs give no
    // song part at all.
    QString toLine() const;
    // A list created empty: its song part is exactly one empty song.
    static QString emptyListLine(const QString &name, const QString &comment);

    // Where the name and the comment of a line stand; found once, so that a whole collection is
    // read with a single pass over each line.
    struct Fields {
        QStringView name;
        QStringView comment;
        // The name and comment markers are there, in their order.
        bool readable = false;
        // Where the song part starts (after the first marker 002) and ends (at the first 005).
        qsizetype songsStart = -1;
        qsizetype songsEnd = -1;
    };
    static Fields fieldsOf(QStringView line);
    // How the collection reads and rewrites the name and the comment of a line.
    static const NamedListLineFormat &lineFormat();

    static std::optional<QString> nameOf(QStringView line);
    static std::optional<QString> commentOf(QStringView line);
    // The songs in order, at most 3001; the first empty song ends them.
    static QStringList songsOf(QStringView line);
    // A line the program can rewrite: it has its name and comment markers in their order. Other
    // lines are kept exactly as they stand.
    static bool isReadable(QStringView line);
    // The line with a new name and comment; the song part between the first marker 002 and the
    // first marker 005 is kept byte for byte. Only for readable lines.
    static QString withNameAndComment(QStringView line, const QString &name,
                                      const QString &comment);

    // A name or comment as it can stand in a line: without line breaks and markers, which would
    // break the line or the fields apart.
    static QString cleanText(const QString &text);
    // A path that reads back as written: not empty, without line breaks and markers.
    static bool canHold(QStringView path);
};

} // namespace kaede
