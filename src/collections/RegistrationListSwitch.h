#pragma once

#include "browser/RegistrationEntry.h"
#include "collections/BookmarkListRecord.h"

#include <QObject>

namespace kaede {

class BookmarkCollection;
class RegistrationList;
class Beeper;

// What the bookmark collection does to the browser's registration list: a saved bookmark list
// replaces it (the list writes its files and its page), and the list before the last such change
// can be brought back. Each replacement asks for the page to be shown.
class RegistrationListSwitch : public QObject {
    Q_OBJECT
public:
    RegistrationListSwitch(BookmarkCollection &collection, RegistrationList &registrations,
                           Beeper &beeper, QObject *parent = nullptr);

    static QList<BookmarkEntry> toBookmarks(const QList<RegistrationEntry> &entries);
    static QList<RegistrationEntry> toRegistrations(const QList<BookmarkEntry> &entries);

    // The registration list's entries as bookmarks.
    QList<BookmarkEntry> registrationEntries() const;
    QString firstRegistrationName() const;

    // "このブックマークに切り替える" keeps the list it replaces; OK and a double click do not.
    void makeListCurrent(int list, bool keepPrevious);
    // "  先頭の栞リストにする": a beep while the registration list is empty; otherwise the first
    // bookmark list (none when the collection is empty) replaces it, the old one kept.
    void makeFirstListCurrent();
    // "  変更前の栞リストに戻す": the kept list and the current one change places.
    bool hasPrevious() const;
    void restorePrevious();

Q_SIGNALS:
    // The registration list was replaced: its page is to be shown (and patrol stopped).
    void pageRequested();

private:
    void replace(const QList<RegistrationEntry> &entries);

    BookmarkCollection &m_collection;
    RegistrationList &m_registrations;
    Beeper &m_beeper;
};

} // namespace kaede
