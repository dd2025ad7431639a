/*
 * Keeps a search history list and the box text, and stores both through QuotedLineFile. Each
 * change filters the entries through distinct and saves at once. The saved file starts with the
 * box text, which load reads back as the box text.
 */
#include "settings/SearchHistory.h"

#include "settings/QuotedLineFile.h"
#include "settings/SettingsFolder.h"

#include <QSet>

namespace kaede {

SearchHistory::SearchHistory(SettingsFolder &settings, const QString &fileName)
    : m_settings(settings), m_fileName(fileName)
{
}

QStringList SearchHistory::distinct(const QStringList &entries, const QString &except)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString &entry : entries) {
        if (result.size() >= kMaxEntries)
            break;
        // Skips empty entries, the excepted text and repeats, and keeps at most kMaxEntries.
        if (entry.isEmpty() || entry == except || seen.contains(entry))
            continue;
        seen.insert(entry);
        result.append(entry);
    }
    return result;
}

void SearchHistory::load()
{
    m_entries = distinct(QuotedLineFile::fromBytes(m_settings.loadBytes(m_fileName)), QString());
    m_text = m_entries.value(0);
}

void SearchHistory::add(const QString &text)
{
    QStringList entries = distinct(m_entries, text);
    if (!text.isEmpty()) {
        entries.prepend(text);
        // distinct already allows kMaxEntries, so the prepended text can make one too many, and
        // the last entry goes.
        if (entries.size() > kMaxEntries)
            entries.removeLast();
    }
    m_entries = entries;
    m_text = text;
    save(m_text);
}

void SearchHistory::removeOne(const QString &boxText)
{
    m_entries = distinct(m_entries, boxText);
    // The box text becomes the last entry kept, or empty when none are left.
    m_text = m_entries.isEmpty() ? QString() : m_entries.last();
    save(m_text);
}

void SearchHistory::removeAll()
{
    m_entries.clear();
    m_text.clear();
    save(m_text);
}

bool SearchHistory::save(const QString &boxText)
{
    QStringList lines;
    if (!boxText.isEmpty())
        lines.append(boxText);
    for (qsizetype i = 0; i < m_entries.size() && lines.size() < kMaxEntries; ++i) {
        // The box text is written only once, as the first line.
        if (m_entries.at(i) != boxText)
            lines.append(m_entries.at(i));
    }
    return m_settings.saveBytes(m_fileName, QuotedLineFile::toBytes(lines));
}

} // namespace kaede
