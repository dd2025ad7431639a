/*
 * Holds the name and comment for saving the collected links as a new bookmark list, starting from
 * proposed texts. On OK each link becomes an entry of its href and text, and the entries are
 * inserted at the top through the sink. Each refusal the sink reports becomes a beep or a message,
 * and false.
 */
#include "browser/LinkListSaveForm.h"

#include "browser/LinkTexts.h"
#include "browser/RegistrationList.h"
#include "platform/Services.h"

namespace kaede {

namespace texts = browserTexts::links;

LinkListSaveForm::LinkListSaveForm(BookmarkListSink &sink, Services &services)
    : m_sink(sink), m_services(services), m_name(texts::proposedListName()),
      m_comment(texts::proposedComment())
{
}

void LinkListSaveForm::setName(const QString &name)
{
    m_name = RegistrationList::singleLine(name);
}

void LinkListSaveForm::setComment(const QString &comment)
{
    m_comment = RegistrationList::singleLine(comment);
}

bool LinkListSaveForm::accept(const QList<LinkCollection::Link> &links)
{
    // The stored name has already been through singleLine, so this tests what remained after it.
    if (m_name.isEmpty()) {
        m_services.beeper.beep();
        return false;
    }
    QList<BookmarkListSink::Entry> entries;
    entries.reserve(links.size());
    for (const LinkCollection::Link &link : links)
        entries.append({link.href, link.text});
    switch (m_sink.insertAtTop(m_name, m_comment, entries)) {
    case BookmarkListSink::Result::Stored:
        return true;
    case BookmarkListSink::Result::NameTaken:
        m_services.prompter.message(texts::nameTaken());
        return false;
    case BookmarkListSink::Result::Full:
        m_services.prompter.message(texts::collectionFull());
        return false;
    case BookmarkListSink::Result::NotWritten:
        // The settings folder has told the user already.
        return false;
    }
    // This is reached only for a result outside the listed ones, and it counts as not stored.
    return false;
}

} // namespace kaede
