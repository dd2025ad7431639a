#pragma once

#include <QString>
#include <QStringList>

namespace kaede {

class SettingsFolder;

// The keywords searched from the web search window, most recent first ("ウエブ倹のリスト.txt",
// one quoted keyword a line). Memory keeps up to 1001 keywords, the file the 200 newest. The file
// always starts with the text the keyword box shows when it is written, so that text comes first
// when the window next opens.
class WebSearchHistory {
public:
    static constexpr int kMemoryLimit = 1001;
    static constexpr int kFileLimit = 200;

    explicit WebSearchHistory(SettingsFolder &settings);

    // Reads the file (created when missing): its non-empty keywords in order.
    void load();
    // The keywords the box lists, most recent first.
    const QStringList &keywords() const { return m_keywords; }
    QString newest() const { return m_keywords.value(0); }

    // A search of `text`: it comes first (when not empty), each older keyword follows once, and
    // the file is written.
    void update(const QString &text);
    // Forgets `text`; the box then shows the oldest remaining keyword, returned, which the file
    // starts with.
    QString removeOne(const QString &text);
    // Forgets every keyword; the file keeps only what the box still shows.
    void removeAll(const QString &boxText);

private:
    QStringList rebuilt(const QString &text) const;
    void write(const QString &boxText);

    SettingsFolder &m_settings;
    QStringList m_keywords;
};

} // namespace kaede
