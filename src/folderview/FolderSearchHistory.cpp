/*
 * Keeps the folder view's search texts in a quoted-line settings file: a current text plus the
 * earlier entries. load reads the file; record, removeOne and removeAll change the list and the
 * text in memory, and each of them writes the file at once through save. merged is the one rule
 * for ordering and removing duplicates.
 */
#include "folderview/FolderSearchHistory.h"

#include "folderview/FolderViewTexts.h"
#include "settings/QuotedLineFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

void FolderSearchHistory::load()
{
    const QStringList values =
        QuotedLineFile::fromBytes(m_settings.loadBytes(folderviewTexts::searchHistoryFile()));
    m_entries.clear();
    for (const QString &value : values) {
        // Empty lines are skipped as entries, but the first line is still taken as the text below.
        if (!value.isEmpty())
            m_entries.append(value);
    }
    // value(0) gives an empty text when the file has no lines.
    m_text = values.value(0);
}

QStringList FolderSearchHistory::merged(const QString &first, const QStringList &earlier)
{
    QStringList entries;
    if (!first.isEmpty())
        entries.append(first);
    for (const QString &entry : earlier) {
        // Keeps the first occurrence of each entry; for example the first text "b" with earlier
        // {"a", "b", "a"} gives {"b", "a"}.
        if (!entry.isEmpty() && entry != first && !entries.contains(entry))
            entries.append(entry);
    }
    return entries;
}

void FolderSearchHistory::record(const QString &text)
{
    m_text = text;
    m_entries = merged(text, m_entries);
    save();
}

void FolderSearchHistory::removeOne(const QString &text)
{
    // Merging with an empty first text only drops empty entries and duplicates.
    m_entries = merged(QString(), m_entries);
    m_entries.removeAll(text);
    // After a removal the text becomes the last remaining entry, or empty when none remains.
    m_text = m_entries.isEmpty() ? QString() : m_entries.last();
    save();
}

void FolderSearchHistory::removeAll()
{
    m_entries.clear();
    m_text.clear();
    save();
}

// The text first, then the entries that differ from it, looking at no more than the first 200.
void FolderSearchHistory::save()
{
    QStringList values;
    if (!m_text.isEmpty())
        values.append(m_text);
    // Entries equal to the text are skipped because the text is already written first.
    for (const QString &entry : m_entries.mid(0, kLimit)) {
        if (entry != m_text)
            values.append(entry);
    }
    m_settings.saveBytes(folderviewTexts::searchHistoryFile(), QuotedLineFile::toBytes(values));
}

} // namespace kaede
