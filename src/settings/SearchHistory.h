#pragma once

#include <QString>
#include <QStringList>

namespace kaede {

class SettingsFolder;

// The texts searched before in a search box of the collection windows or of the folder display
// settings: most recent first, each once, kept in a file of one quoted text a line
// ("検索履歴のリスト.txt", "栞検索履歴.txt", "FHS履歴のリスト.txt"). The box's own text is part of
// the state, because the file is written from it: the box's text first, then the entries that
// differ from it, at most 200 in all.
class SearchHistory {
public:
    static constexpr int kMaxEntries = 200;

    SearchHistory(SettingsFolder &settings, const QString &fileName);

    // Creates a missing file; the box then shows the first (most recent) entry.
    void load();
    const QStringList &entries() const { return m_entries; }
    // What the box shows after the last load or change.
    QString text() const { return m_text; }

    // After a search for `text` (the box's text): it goes first, without repeats. Writes the file.
    void add(const QString &text);
    // "検索履歴1個削除": the box's text leaves the entries, and the box shows the oldest entry
    // left.
    void removeOne(const QString &boxText);
    // "検索履歴全部削除".
    void removeAll();
    // Writes the file with `boxText` as the box's text (also when the window closes).
    bool save(const QString &boxText);

private:
    // Non-empty entries in order, without `except` and without repeats, at most 200.
    static QStringList distinct(const QStringList &entries, const QString &except);

    SettingsFolder &m_settings;
    QString m_fileName;
    QStringList m_entries;
    QString m_text;
};

} // namespace kaede
