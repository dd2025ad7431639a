/*
 * Connects the bookmark collection to the browser's registration list. The two static converters
 * map entries field by field in both directions. Every change to the registration list goes
 * through replace, which sets the entries and then emits pageRequested. Before a replacement,
 * keepPreviousRegistrationList can store the outgoing list, and restorePrevious swaps that stored
 * list with the current one.
 */
#include "collections/RegistrationListSwitch.h"

#include "browser/RegistrationList.h"
#include "collections/BookmarkCollection.h"
#include "platform/Services.h"

namespace kaede {

RegistrationListSwitch::RegistrationListSwitch(BookmarkCollection &collection,
                                               RegistrationList &registrations, Beeper &beeper,
                                               QObject *parent)
    : QObject(parent), m_collection(collection), m_registrations(registrations), m_beeper(beeper)
{
}

// A registration's address and name become a bookmark's address and title; toRegistrations below
// maps them back the same way.
QList<BookmarkEntry> RegistrationListSwitch::toBookmarks(const QList<RegistrationEntry> &entries)
{
    QList<BookmarkEntry> bookmarks;
    bookmarks.reserve(entries.size());
    for (const RegistrationEntry &entry : entries)
        bookmarks.append({entry.address, entry.name});
    return bookmarks;
}

QList<RegistrationEntry>
RegistrationListSwitch::toRegistrations(const QList<BookmarkEntry> &entries)
{
    QList<RegistrationEntry> registrations;
    registrations.reserve(entries.size());
    for (const BookmarkEntry &entry : entries)
        registrations.append({entry.address, entry.title});
    return registrations;
}

QList<BookmarkEntry> RegistrationListSwitch::registrationEntries() const
{
    return toBookmarks(m_registrations.entries());
}

QString RegistrationListSwitch::firstRegistrationName() const
{
    // An empty list gives a null QString instead of calling first() on nothing.
    return m_registrations.isEmpty() ? QString() : m_registrations.entries().first().name;
}

void RegistrationListSwitch::replace(const QList<RegistrationEntry> &entries)
{
    // The list writes its two files and regenerates its page.
    m_registrations.setEntries(entries);
    // Emitted only after setEntries, so whatever shows the page finds the new entries already in
    // place.
    Q_EMIT pageRequested();
}

void RegistrationListSwitch::makeListCurrent(int list, bool keepPrevious)
{
    // The keep has to come before replace; otherwise the kept copy would already be the new list.
    if (keepPrevious)
        m_registrations.keepPreviousRegistrationList();
    replace(toRegistrations(m_collection.entries(list)));
}

void RegistrationListSwitch::makeFirstListCurrent()
{
    // The kept list is only overwritten when the list really changes, so that a refused command
    // does not throw away the list the user could go back to.
    if (m_registrations.isEmpty()) {
        m_beeper.beep();
        return;
    }
    m_registrations.keepPreviousRegistrationList();
    replace(toRegistrations(m_collection.entries(0)));
}

bool RegistrationListSwitch::hasPrevious() const
{
    return !m_registrations.previousEntries().isEmpty();
}

void RegistrationListSwitch::restorePrevious()
{
    if (!hasPrevious()) {
        m_beeper.beep();
        return;
    }
    // Copied before replace overwrites the entries, then stored as the kept list, so a second
    // restore returns to where the user started.
    const QList<RegistrationEntry> current = m_registrations.entries();
    replace(m_registrations.previousEntries());
    m_registrations.setPreviousEntries(current);
}

} // namespace kaede
