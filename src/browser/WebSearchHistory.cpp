/*
 * Keeps the search keywords in memory and mirrors them to the history file. load reads the file,
 * and update, removeOne and removeAll rebuild or clear the list. Each of those three ends in
 * write, which puts the box text first and caps the file's length.
 */
#include "browser/WebSearchHistory.h"

#include "browser/WebSearchTexts.h"
#include "settings/QuotedLineFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

WebSearchHistory::WebSearchHistory(SettingsFolder &settings) : m_settings(settings) {}

void WebSearchHistory::load()
{
    m_keywords.clear();
    const QStringList values =
        QuotedLineFile::fromBytes(m_settings.loadBytes(browserTexts::webSearch::historyFile()));
    for (const QString &value : values) {
        // Reading stops at kMemoryLimit keywords; empty lines in the file are skipped and do not
        // count toward it.
        if (m_keywords.size() >= kMemoryLimit)
            break;
        if (!value.isEmpty())
            m_keywords.append(value);
    }
}

// The remembered keywords without `text`, without empty ones and without repeats, in order.
QStringList WebSearchHistory::rebuilt(const QString &text) const
{
    QStringList list;
    for (const QString &keyword : m_keywords) {
        if (keyword.isEmpty() || keyword == text || list.contains(keyword))
            continue;
        list.append(keyword);
    }
    return list;
}

void WebSearchHistory::update(const QString &text)
{
    QStringList list = rebuilt(text);
    if (!text.isEmpty())
        list.prepend(text);
    // With text "b" and list [a, b, c], rebuilt gives [a, c], prepend gives [b, a, c], and the
    // result is cut to kMemoryLimit.
    m_keywords = list.mid(0, kMemoryLimit);
    write(text);
}

QString WebSearchHistory::removeOne(const QString &text)
{
    m_keywords = rebuilt(text);
    const QString shown = m_keywords.isEmpty() ? QString() : m_keywords.last();
    write(shown);
    return shown;
}

void WebSearchHistory::removeAll(const QString &boxText)
{
    m_keywords.clear();
    write(boxText);
}

void WebSearchHistory::write(const QString &boxText)
{
    QStringList lines;
    if (!boxText.isEmpty())
        lines.append(boxText);
    for (const QString &keyword : m_keywords) {
        // The cap counts the box text too, so the file holds at most kFileLimit lines in all.
        if (lines.size() >= kFileLimit)
            break;
        // The box text is already first, so it is skipped here and appears only once.
        if (keyword != boxText)
            lines.append(keyword);
    }
    m_settings.saveBytes(browserTexts::webSearch::historyFile(), QuotedLineFile::toBytes(lines));
}

} // namespace kaede
