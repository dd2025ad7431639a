#include "collections/BookmarkListRecord.h"

#include "collections/CollectionsTexts.h"
#include "settings/MarkerRecord.h"

namespace kaede {

namespace {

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
    line.reserve(name.size() + entryPart.size() + comment.size() + 4 * listMarker(NameOpen).size());
    MarkerRecord::appendField(line, listMarker(NameOpen), name, listMarker(EntriesOpen));
    line.append(entryPart);
    MarkerRecord::appendField(line, listMarker(CommentOpen), comment, listMarker(ListEnd));
    return line;
}

} // namespace

QString BookmarkListRecord::toLine() const
{
    return lineOf(name, entryPartOf(entries.mid(0, kMaxEntries)), comment);
}

QString BookmarkListRecord::emptyListLine(const QString &name, const QString &comment)
{
    return lineOf(name, entryPartOf({BookmarkEntry{}}), comment);
}

// Each part runs from the first of its opening marker to the first of its closing marker, so a
// line whose markers stand out of order cannot be rewritten without losing text: it is not
// readable.
BookmarkListRecord::Fields BookmarkListRecord::fieldsOf(QStringView line)
{
    Fields fields;
    const qsizetype marks[] = {
        line.indexOf(listMarker(NameOpen)), line.indexOf(listMarker(EntriesOpen)),
        line.indexOf(listMarker(CommentOpen)), line.indexOf(listMarker(ListEnd))};
    const qsizetype size = listMarker(NameOpen).size();
    for (int i = 0; i < 4; ++i) {
        if (marks[i] < 0 || (i > 0 && marks[i] < marks[i - 1] + size))
            return fields;
    }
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
    return lineOf(name, fieldsOf(line).entryPart, comment);
}

QString BookmarkListRecord::withEntries(QStringView line, const QList<BookmarkEntry> &entries)
{
    const Fields fields = fieldsOf(line);
    return lineOf(fields.name.toString(), entryPartOf(entries.mid(0, kMaxEntries)),
                  fields.comment.toString());
}

QString BookmarkListRecord::cleanText(const QString &text)
{
    QList<QStringView> markers;
    for (int number = NameOpen; number <= ListEnd; ++number)
        markers.append(listMarker(static_cast<ListMarker>(number)));
    for (int number = AddressOpen; number <= EntryEnd; ++number)
        markers.append(entryMarker(static_cast<EntryMarker>(number)));
    return MarkerRecord::valueWithout(text, markers);
}

const NamedListLineFormat &BookmarkListRecord::lineFormat()
{
    static const NamedListLineFormat format{
        [](QStringView line) {
            const Fields fields = fieldsOf(line);
            return NamedListLineFormat::Heading{fields.name, fields.comment, fields.readable};
        },
        &emptyListLine, &withNameAndComment, &cleanText};
    return format;
}

} // namespace kaede
