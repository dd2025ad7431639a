/*
 * Checks the name and comment typed into one naming dialog and applies them to a
 * BookmarkCollection, following the mode set by one of the factory functions. Each factory fills
 * in what its mode needs. Registrations and links carry entries, an edit starts from the list's
 * name and comment, and a rename starts from the entry's title with no comment. The setters strip
 * line breaks. confirm checks for empty boxes, then for a taken name, and only then edits, renames
 * or inserts, with insert also reporting the collection's own refusals. The Outcome tells the
 * caller whether the dialog closes.
 */
#include "collections/BookmarkNameForm.h"

#include "collections/BookmarkCollection.h"
#include "collections/CollectionsTexts.h"
#include "platform/Services.h"

namespace kaede {

namespace texts = collectionsTexts;

namespace {

// CR and LF are deleted wherever they stand, so "a\r\nb" becomes "ab" rather than two lines.
QString oneLine(const QString &text)
{
    QString line = text;
    line.remove(u'\r');
    line.remove(u'\n');
    return line;
}

} // namespace

// The comment starts from a preset text; forEdit, forRename and forRegistrations-free modes keep
// or replace it as each factory decides.
BookmarkNameForm::BookmarkNameForm(Mode mode, BookmarkCollection &collection, Services &services)
    : m_mode(mode), m_collection(collection), m_services(services),
      m_comment(texts::bookmarkComment())
{
}

BookmarkNameForm BookmarkNameForm::forRegistrations(BookmarkCollection &collection,
                                                    Services &services,
                                                    const QList<BookmarkEntry> &registrations)
{
    BookmarkNameForm form(Mode::RegisterRegistrations, collection, services);
    form.m_entries = registrations;
    // Goes through setName so a title with line breaks is joined into one line; an empty
    // registration list leaves the name empty, which confirm then refuses with a beep.
    form.setName(registrations.isEmpty() ? QString() : registrations.first().title);
    return form;
}

BookmarkNameForm BookmarkNameForm::forEdit(BookmarkCollection &collection, Services &services,
                                           int list)
{
    BookmarkNameForm form(Mode::EditList, collection, services);
    form.m_list = list;
    form.m_name = collection.name(list);
    form.m_comment = collection.comment(list);
    return form;
}

BookmarkNameForm BookmarkNameForm::forRename(BookmarkCollection &collection, Services &services,
                                             int list, int entry)
{
    BookmarkNameForm form(Mode::RenameEntry, collection, services);
    form.m_list = list;
    form.m_entry = entry;
    // Read through value(), so an entry index out of range gives a default-constructed entry's
    // title instead of failing.
    form.m_name = collection.entries(list).value(entry).title;
    // Cleared because a bookmark's title carries no comment, and confirm does not ask for one in
    // this mode.
    form.m_comment.clear();
    return form;
}

BookmarkNameForm BookmarkNameForm::forNewList(BookmarkCollection &collection, Services &services)
{
    BookmarkNameForm form(Mode::NewList, collection, services);
    form.m_name = texts::newBookmarksName();
    return form;
}

BookmarkNameForm BookmarkNameForm::forLinks(BookmarkCollection &collection, Services &services,
                                            const QList<BookmarkEntry> &links)
{
    BookmarkNameForm form(Mode::SaveLinks, collection, services);
    form.m_entries = links;
    form.m_name = texts::linksListName();
    return form;
}

QString BookmarkNameForm::caption() const
{
    switch (m_mode) {
    case Mode::RegisterRegistrations:
        return texts::registerBookmarksCaption();
    case Mode::EditList:
        return texts::editBookmarksCaption();
    case Mode::RenameEntry:
        return texts::renameBookmarkCaption();
    case Mode::NewList:
        return texts::newBookmarksCaption();
    case Mode::SaveLinks:
        return texts::saveLinksCaption();
    }
    return {};
}

void BookmarkNameForm::setName(const QString &text)
{
    m_name = oneLine(text);
}

void BookmarkNameForm::setComment(const QString &text)
{
    m_comment = oneLine(text);
}

// As the collection will store it: a name that only differs by a marker is the same name.
bool BookmarkNameForm::nameTaken() const
{
    // Compared in the cleaned form so the check matches what the collection would actually store.
    const QString name = BookmarkListRecord::cleanText(m_name);
    // Other modes look for the name among all list names, which on an edit includes the list's own
    // name. A rename looks only at titles in its own list, so keeping the entry's current title
    // also counts as taken.
    if (m_mode != Mode::RenameEntry)
        return m_collection.containsName(name);
    for (const BookmarkEntry &entry : m_collection.entries(m_list)) {
        if (entry.title == name)
            return true;
    }
    return false;
}

BookmarkNameForm::Outcome BookmarkNameForm::confirm()
{
    // A comment is required only when registering the registration list or editing a list; a new
    // list and saved links may go without one.
    const bool needsComment = m_mode == Mode::RegisterRegistrations || m_mode == Mode::EditList;
    if (m_name.isEmpty() || (needsComment && m_comment.isEmpty())) {
        m_services.beeper.beep();
        return Outcome::StayOpen;
    }
    if (nameTaken()) {
        m_services.prompter.message(texts::bookmarkNameExists());
        return Outcome::StayOpen;
    }
    switch (m_mode) {
    case Mode::EditList:
        m_collection.edit(m_list, m_name, m_comment);
        return Outcome::Close;
    case Mode::RenameEntry:
        m_collection.renameEntry(m_list, m_entry, m_name);
        return Outcome::Close;
    case Mode::RegisterRegistrations:
    case Mode::NewList:
    case Mode::SaveLinks:
        // These three modes create a list at the top, so they share insert.
        return insert();
    }
    return Outcome::StayOpen;
}

BookmarkNameForm::Outcome BookmarkNameForm::insert()
{
    // A new list is created without entries; the other two modes insert the entries their factory
    // stored.
    const auto result = m_mode == Mode::NewList
                            ? m_collection.insertEmptyAtTop(m_name, m_comment)
                            : m_collection.insertAtTop(m_name, m_comment, m_entries);
    switch (result) {
    case BookmarkCollection::InsertResult::Inserted:
        return Outcome::Close;
    // The collection can still refuse the name, so the dialog stays open with the same message
    // nameTaken gives.
    case BookmarkCollection::InsertResult::NameExists:
        m_services.prompter.message(texts::bookmarkNameExists());
        return Outcome::StayOpen;
    case BookmarkCollection::InsertResult::Full:
        m_services.prompter.message(texts::bookmarkCollectionFull());
        return Outcome::StayOpen;
    }
    return Outcome::StayOpen;
}

} // namespace kaede
