#pragma once

#include <QString>
#include <QStringList>

namespace kaede {

class SettingsFolder;

// The search texts of the folder display settings ("FHS履歴のリスト.txt"): most recent first,
// without repeats, at most 200 in the file. Like the search box it fills, it has a list of entries
// and a text of its own; the file is written after every search and every deletion.
class FolderSearchHistory {
public:
    static constexpr int kLimit = 200;

    explicit FolderSearchHistory(SettingsFolder &settings) : m_settings(settings) {}

    // Reads the file (made when missing): the non-empty values become the entries, the first
    // value the text.
    void load();
    // After a search for `text`: it becomes the first entry, the earlier ones follow.
    void record(const QString &text);
    // "検索履歴1個削除": `text` leaves the entries and the text becomes the oldest entry left, so
    // that it is written first.
    void removeOne(const QString &text);
    // "検索履歴全部削除": no entries, no text, an empty file.
    void removeAll();

    const QStringList &entries() const { return m_entries; }
    const QString &text() const { return m_text; }

private:
    // `first` (when not empty), then the earlier entries that are neither empty, nor `first`,
    // nor a repeat.
    static QStringList merged(const QString &first, const QStringList &earlier);
    void save();

    SettingsFolder &m_settings;
    QStringList m_entries;
    QString m_text;
};

} // namespace kaede
