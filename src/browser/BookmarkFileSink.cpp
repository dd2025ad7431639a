/*
 * Adds a bookmark list as one line of the collection file kept in SettingsFolder. Each insert
 * reads the whole file and refuses a name that is already taken or a collection that is full.
 * Otherwise it puts the new line first and writes every line back. Lines are built and read with
 * MarkerRecord fields.
 */
#include "browser/BookmarkFileSink.h"

#include "browser/LinkTexts.h"
#include "settings/LineFile.h"
#include "settings/MarkerRecord.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace texts = browserTexts::links;

BookmarkFileSink::BookmarkFileSink(SettingsFolder &settings) : m_settings(settings) {}

QStringList BookmarkFileSink::lines() const
{
    // Loaded fresh at every call, with no copy kept between calls.
    return m_settings.load(texts::bookmarkCollectionFile()).content();
}

QString BookmarkFileSink::nameOf(const QString &line)
{
    const auto name = MarkerRecord::field(line, texts::listNameOpen(), texts::listEntriesOpen());
    // A line without this field reads as the empty name.
    return name ? name->toString() : QString();
}

QString BookmarkFileSink::recordLine(const QString &name, const QString &comment,
                                     const QList<Entry> &entries)
{
    QString entryPart;
    // No entries become one empty Entry; more than kMaxEntries keeps only the first 3001.
    const QList<Entry> kept =
        entries.isEmpty() ? QList<Entry>{Entry{}} : entries.mid(0, kMaxEntries);
    for (const Entry &entry : kept) {
        // Each entry is its address field closed by the title opener, then the title and the entry
        // end appended as they are.
        MarkerRecord::appendField(entryPart, texts::entryAddressOpen(), entry.address,
                                  texts::entryTitleOpen());
        entryPart.append(entry.title).append(texts::entryEnd());
    }
    QString line;
    MarkerRecord::appendField(line, texts::listNameOpen(), name, texts::listEntriesOpen());
    line.append(entryPart);
    MarkerRecord::appendField(line, texts::listCommentOpen(), comment, texts::listEnd());
    return line;
}

BookmarkListSink::Result BookmarkFileSink::insertAtTop(const QString &name, const QString &comment,
                                                       const QList<Entry> &entries)
{
    QStringList all = lines();
    // The name check runs before the size check, so a taken name reports NameTaken even when the
    // collection is full.
    for (const QString &line : all) {
        if (nameOf(line) == name)
            return Result::NameTaken;
    }
    // A full collection would lose its last list to the new one.
    if (all.size() >= kMaxLists)
        return Result::Full;
    all.prepend(recordLine(name, comment, entries));
    LineFile file;
    file.setContent(all);
    // A failed save reports NotWritten instead of Stored.
    return m_settings.save(texts::bookmarkCollectionFile(), file) ? Result::Stored
                                                                  : Result::NotWritten;
}

} // namespace kaede
