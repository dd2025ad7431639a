/*
 * Reads and writes one bookmark-list line: four list markers enclose the name, the entry part and
 * the comment, and inside the entry part three entry markers enclose each address and title.
 * fieldsOf finds the four markers in one pass and yields views into the line. entriesOf scans the
 * entry part, and the writers rebuild a whole line with lineOf. lineFormat hands the readers and
 * writers to the collection as one static table.
 */
#include "collections/BookmarkListRecord.h"

#include "collections/CollectionsTexts.h"
#include "settings/MarkerRecord.h"

#include <array>

namespace kaede {

namespace {

// Numbered from 1, so each value minus one indexes the marker tables below.
enum ListMarker { NameOpen = 1, EntriesOpen, CommentOpen, ListEnd };
enum EntryMarker { AddressOpen = 1, TitleOpen, EntryEnd };

const QString &listMarker(ListMarker which)
{
    static const QString markers[] = {
        collectionsTexts::bookmarkListMarker(1), collectionsTexts::bookmarkListMarker(2),
        collectionsTexts::bookmarkListMarker(3), collectionsTexts::bookmarkListMarker(4)};
    return markers[which - 1];
}

const QString &entryMarker(EntryMarker which)
{
    static const QString markers[] = {collectionsTexts::bookmarkEntryMarker(1),
                                      collectionsTexts::bookmarkEntryMarker(2),
                                      collectionsTexts::bookmarkEntryMarker(3)};
    return markers[which - 1];
}

void appendEntry(QString &part, const BookmarkEntry &entry)
{
    MarkerRecord::appendField(part, entryMarker(AddressOpen), entry.address,
                              entryMarker(TitleOpen));
    part.append(entry.title).append(entryMarker(EntryEnd));
}

QString lineOf(const QString &name, QStringView entryPart, const QString &comment)
{
    QString line;
    // The capacity counts four markers at the first marker's length, an estimate used only for
    // reserve.
    line.reserve(name.size() + entryPart.size() + comment.size() + 4 * listMarker(NameOpen).size());
    MarkerRecord::appendField(line, listMarker(NameOpen), name, listMarker(EntriesOpen));
    line.append(entryPart);
    MarkerRecord::appendField(line, listMarker(CommentOpen), comment, listMarker(ListEnd));
    return line;
}

// The length of the beginning the four list markers share.
qsizetype sharedStemSize()
{
    const QString &first = listMarker(NameOpen);
    // Starting from the whole first marker, the prefix shrinks one character at a time until every
    // other marker begins with it: a 3-character first marker whose first 2 characters the others
    // share gives 2.
    qsizetype size = first.size();
    for (int i = EntriesOpen; i <= ListEnd; ++i)
        while (!listMarker(ListMarker(i)).startsWith(QStringView(first).left(size)))
            --size;
    return size;
}

// The first place of each list marker (or -1), found in one pass over the line: the markers
// begin alike, and a hundred bookmarks between the second and the third make the line long.
std::array<qsizetype, 4> firstListMarks(QStringView line)
{
    static const qsizetype stemSize = sharedStemSize();
    const QStringView stem = QStringView(listMarker(NameOpen)).left(stemSize);
    std::array<qsizetype, 4> marks{-1, -1, -1, -1};
    int missing = 4;
    // Each occurrence of the shared stem is a candidate, taken as the first still-missing marker
    // that begins there; the scan ends once all four are found or the stem no longer occurs.
    for (qsizetype at = line.indexOf(stem); at >= 0 && missing > 0;
         at = line.indexOf(stem, at + 1)) {
        const QStringView rest = line.mid(at);
        for (int i = 0; i < 4; ++i) {
            if (marks[i] < 0 && rest.startsWith(listMarker(ListMarker(i + 1)))) {
                marks[i] = at;
                --missing;
                break;
            }
        }
    }
    return marks;
}

} // namespace

QString BookmarkListRecord::toLine() const
{
    // Bookmarks past the 3001st are cut off, since entriesOf would not read them back.
    return lineOf(name, entryPartOf(entries.mid(0, kMaxEntries)), comment);
}

QString BookmarkListRecord::emptyListLine(const QString &name, const QString &comment)
{
    // The single default bookmark has an empty address, so entriesOf reads this line back as
    // having no bookmarks.
    return lineOf(name, entryPartOf({BookmarkEntry{}}), comment);
}

// Each part runs from the first of its opening marker to the first of its closing marker, so a
// line whose markers stand out of order cannot be rewritten without losing text: it is not
// readable.
BookmarkListRecord::Fields BookmarkListRecord::fieldsOf(QStringView line)
{
    Fields fields;
    const std::array<qsizetype, 4> marks = firstListMarks(line);
    // All four spans use the first marker's length.
    const qsizetype size = listMarker(NameOpen).size();
    for (int i = 0; i < 4; ++i) {
        // A missing marker, or one starting before the previous marker ends, leaves readable false
        // and all views empty.
        if (marks[i] < 0 || (i > 0 && marks[i] < marks[i - 1] + size))
            return fields;
    }
    // Each part lies between the end of one marker and the start of the next: with marks at 0 and
    // 10 and 2-character markers, the name is the 8 characters from position 2.
    fields.name = line.mid(marks[0] + size, marks[1] - marks[0] - size);
    fields.entryPart = line.mid(marks[1] + size, marks[2] - marks[1] - size);
    fields.comment = line.mid(marks[2] + size, marks[3] - marks[2] - size);
    fields.readable = true;
    return fields;
}

QList<BookmarkEntry> BookmarkListRecord::entriesOf(QStringView entryPart)
{
    QList<BookmarkEntry> entries;
    MarkerRecord::Scanner scanner(entryPart);
    // Reading stops after 3001 bookmarks, at a bookmark with a missing or empty address, or at one
    // whose title has no end marker; what was read so far is kept.
    while (entries.size() < kMaxEntries && scanner.seek(entryMarker(AddressOpen))) {
        const auto address = scanner.takeUntil(entryMarker(TitleOpen));
        if (!address || address->isEmpty())
            break;
        const auto title = scanner.takeUntil(entryMarker(EntryEnd));
        if (!title)
            break;
        entries.append({address->toString(), title->toString()});
    }
    return entries;
}

QString BookmarkListRecord::entryPartOf(const QList<BookmarkEntry> &entries)
{
    // The reserve estimate counts three entry markers per bookmark at the address marker's length.
    qsizetype size = 0;
    for (const BookmarkEntry &entry : entries)
        size += entry.address.size() + entry.title.size() + 3 * entryMarker(AddressOpen).size();
    QString part;
    part.reserve(size);
    for (const BookmarkEntry &entry : entries)
        appendEntry(part, entry);
    return part;
}

QString BookmarkListRecord::withNameAndComment(QStringView line, const QString &name,
                                               const QString &comment)
{
    // The entry part is taken from the old line unchanged.
    return lineOf(name, fieldsOf(line).entryPart, comment);
}

QString BookmarkListRecord::withEntries(QStringView line, const QList<BookmarkEntry> &entries)
{
    const Fields fields = fieldsOf(line);
    // The name and comment views are copied out before lineOf builds the new line.
    return lineOf(fields.name.toString(), entryPartOf(entries.mid(0, kMaxEntries)),
                  fields.comment.toString());
}

QString BookmarkListRecord::cleanText(const QString &text)
{
    QList<QStringView> markers;
    // All seven markers are stripped, so stored text cannot open or close a part.
    for (int number = NameOpen; number <= ListEnd; ++number)
        markers.append(listMarker(static_cast<ListMarker>(number)));
    for (int number = AddressOpen; number <= EntryEnd; ++number)
        markers.append(entryMarker(static_cast<EntryMarker>(number)));
    return MarkerRecord::valueWithout(text, markers);
}

const NamedListLineFormat &BookmarkListRecord::lineFormat()
{
    // Built once on first use; the lambda exposes only the name, comment and readability the
    // collection needs.
    static const NamedListLineFormat format{
        [](QStringView line) {
            const Fields fields = fieldsOf(line);
            return NamedListLineFormat::Heading{fields.name, fields.comment, fields.readable};
        },
        &emptyListLine, &withNameAndComment, &cleanText};
    return format;
}

} // namespace kaede
