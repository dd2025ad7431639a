#pragma once

#include "browser/BookmarkListSink.h"
#include "browser/LinkCollection.h"

#include <QString>

namespace kaede {

struct Services;

// The rules of the dialog that saves the links of the link collection as a new bookmark list:
// its proposed name and comment, and its OK. The registration list is not touched.
class LinkListSaveForm {
public:
    LinkListSaveForm(BookmarkListSink &sink, Services &services);

    QString name() const { return m_name; }
    QString comment() const { return m_comment; }
    // Both are one line: line breaks are removed at once.
    void setName(const QString &name);
    void setComment(const QString &comment);

    // OK: an empty name beeps, a name in use is refused with the message; true when the links
    // were stored and the dialog closes.
    bool accept(const QList<LinkCollection::Link> &links);

private:
    BookmarkListSink &m_sink;
    Services &m_services;
    QString m_name;
    QString m_comment;
};

} // namespace kaede
