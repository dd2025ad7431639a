#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Records of one line whose fields are enclosed by fixed marker strings with nothing between them
// and no escaping, as the collection files and the folder display rules keep them, e.g.
//   <name-open>name<name-close><song-open>path<song-close>...<comment-open>comment<comment-close>
// A field is found by searching for its markers, so a value that holds no marker reads back as
// written; a line that lacks a marker yields no value for that field instead of failing.
namespace kaede::MarkerRecord {

// Walks a line from its start, field by field.
class Scanner {
public:
    explicit Scanner(QStringView line) : m_line(line) {}

    // Moves just past the next `open`; false (and the scanner stays) when none follows.
    bool seek(QStringView open);
    // The text up to the next `close`, and moves just past that `close`; nothing (and the scanner
    // stays) when no `close` follows.
    std::optional<QStringView> takeUntil(QStringView close);
    // Where the scanner stands, in characters from the line's start.
    qsizetype position() const { return m_position; }

private:
    QStringView m_line;
    qsizetype m_position = 0;
};

// The text after the first `open` of the line up to the first `close` after it.
std::optional<QStringView> field(QStringView line, QStringView open, QStringView close);

// `open`, the value and `close`, appended to the line.
inline void appendField(QString &line, QStringView open, QStringView value, QStringView close)
{
    line.append(open).append(value).append(close);
}

// The text as a field value can hold it: without line breaks (which would end the line) and
// without any of `markers` (which would split the fields).
QString valueWithout(const QString &text, const QList<QStringView> &markers);

} // namespace kaede::MarkerRecord
