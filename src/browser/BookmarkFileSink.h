#pragma once

#include "browser/BookmarkListSink.h"

#include <QStringList>

namespace kaede {

class SettingsFolder;

// The bookmark collection as its file "栞集.txt" holds it, one list a line:
//   ЧЩ01ЫЭ name ЧЩ02ЫЭ (εζ01ηθ address εζ02ηθ title εζ03ηθ)... ЧЩ03ЫЭ comment ЧЩ04ЫЭ
// A new list goes in as the first line; the lines after it are kept as they were. The file is
// read at each call, so it serves as long as nothing else holds the collection in memory.
class BookmarkFileSink final : public BookmarkListSink {
public:
    static constexpr int kMaxLists = 3001;
    static constexpr int kMaxEntries = 3001;

    explicit BookmarkFileSink(SettingsFolder &settings);

    Result insertAtTop(const QString &name, const QString &comment,
                       const QList<Entry> &entries) override;

    // The line of one list; a list without entries has one empty entry.
    static QString recordLine(const QString &name, const QString &comment,
                              const QList<Entry> &entries);
    static QString nameOf(const QString &line);

private:
    QStringList lines() const;

    SettingsFolder &m_settings;
};

} // namespace kaede
