/*
 * Copies or moves the requested bookmark entries into a destination list picked from the
 * collection's names, and stores that pick in a settings file. loadDestination reads the stored
 * position before the dialog shows. copy and move both go through transfer, which checks the
 * collection, the destination and the source before addTo appends. move takes entries out of a
 * bookmark-list source, or calls the registration remover, only after the append succeeded. An
 * AddPage move returns without touching any source and without writing the destination.
 */
#include "collections/BookmarkMoveForm.h"

#include "collections/BookmarkCollection.h"
#include "collections/CollectionsTexts.h"
#include "platform/Services.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace texts = collectionsTexts;
using Source = BookmarkMoveRequest::Source;

BookmarkMoveForm::BookmarkMoveForm(BookmarkCollection &collection, SettingsFolder &settings,
                                   Services &services, const BookmarkMoveRequest &request,
                                   RegistrationRemover removeRegistrations)
    : m_collection(collection), m_settings(settings), m_services(services), m_request(request),
      m_removeRegistrations(std::move(removeRegistrations))
{
}

QString BookmarkMoveForm::entriesText() const
{
    QString text;
    for (const BookmarkEntry &entry : m_request.entries)
        text += entry.title + QStringLiteral("\r\n");
    return text;
}

QStringList BookmarkMoveForm::destinations() const
{
    return m_collection.names();
}

int BookmarkMoveForm::loadDestination()
{
    const LineFile file = m_settings.load(texts::bookmarkDestinationFile());
    // A missing file is written with -1 at once, so the next load finds a line to read.
    if (file.isNew()) {
        m_destination = -1;
        saveDestination();
        return m_destination;
    }
    bool ok = false;
    // A stored position that is not a number or is out of range becomes -1, so a list that no
    // longer exists is never preselected: "5" with three lists gives -1.
    const int position = file.cell(0).trimmed().toInt(&ok);
    m_destination = ok && position >= 0 && position < m_collection.count() ? position : -1;
    return m_destination;
}

void BookmarkMoveForm::saveDestination()
{
    LineFile file;
    file.setCell(0, QString::number(m_destination));
    m_settings.save(texts::bookmarkDestinationFile(), file);
}

bool BookmarkMoveForm::addTo(int list)
{
    switch (m_collection.appendEntries(list, m_request.entries)) {
    case BookmarkCollection::AppendResult::Appended:
        return true;
    case BookmarkCollection::AppendResult::TooManyEntries:
        m_services.prompter.message(texts::bookmarkListFull());
        return false;
    case BookmarkCollection::AppendResult::Unreadable:
        m_services.prompter.message(texts::unreadableListUnchangeable());
        return false;
    }
    // Reached only if the result holds a value outside the three cases.
    return false;
}

bool BookmarkMoveForm::transfer()
{
    if (m_collection.isEmpty()) {
        m_services.prompter.message(texts::createBookmarkListFirst());
        return false;
    }
    if (m_destination < 0 || m_destination >= m_collection.count()) {
        m_services.prompter.message(texts::noDestination());
        return false;
    }
    // A page has no source to be confused with.
    if (m_request.source != Source::AddPage &&
        m_collection.name(m_destination) == m_request.sourceName) {
        m_services.prompter.message(texts::sameSourceAndDestination());
        return false;
    }
    return addTo(m_destination);
}

bool BookmarkMoveForm::copy()
{
    const bool done = transfer();
    // Written whatever transfer returned, so the chosen list is remembered even when nothing was
    // added.
    saveDestination();
    return done;
}

bool BookmarkMoveForm::move()
{
    const bool done = transfer();
    // An added page has no source to take entries out of, and this path also skips writing the
    // destination.
    if (m_request.source == Source::AddPage)
        return done;
    // Removal follows only a successful append, so a refused transfer leaves the source list as it
    // was.
    if (done && m_request.source == Source::BookmarkList)
        m_collection.removeEntries(m_request.sourceList, m_request.positions);
    if (done && m_request.source == Source::RegistrationList && m_removeRegistrations)
        m_removeRegistrations();
    saveDestination();
    return done;
}

} // namespace kaede
