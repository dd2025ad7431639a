#pragma once

#include "collections/BookmarkListRecord.h"

#include <QString>

namespace kaede {

class BookmarkCollection;
struct Services;

// The rules of the dialog "Fブックマーク集登録", which asks for a name (or a title) and a
// comment: save the registration list as a new bookmark list, edit a list, rename one bookmark,
// create an empty list, or save the links of the link collection. Its mode is its caption.
class BookmarkNameForm {
public:
    enum class Mode { RegisterRegistrations, EditList, RenameEntry, NewList, SaveLinks };
    enum class Outcome { StayOpen, Close };

    // `registrations` are the registration list's entries, in order.
    static BookmarkNameForm forRegistrations(BookmarkCollection &collection, Services &services,
                                             const QList<BookmarkEntry> &registrations);
    static BookmarkNameForm forEdit(BookmarkCollection &collection, Services &services, int list);
    static BookmarkNameForm forRename(BookmarkCollection &collection, Services &services, int list,
                                      int entry);
    static BookmarkNameForm forNewList(BookmarkCollection &collection, Services &services);
    static BookmarkNameForm forLinks(BookmarkCollection &collection, Services &services,
                                     const QList<BookmarkEntry> &links);

    Mode mode() const { return m_mode; }
    QString caption() const;
    // Only a bookmark's new title has no comment.
    bool hasComment() const { return m_mode != Mode::RenameEntry; }
    int list() const { return m_list; }
    int entry() const { return m_entry; }
    QString name() const { return m_name; }
    QString comment() const { return m_comment; }
    // Both are one line: line breaks are removed at once.
    void setName(const QString &text);
    void setComment(const QString &text);

    // "OK": an empty box beeps, a name already there (letter case counts; on an edit the list's
    // own name too) shows a message; otherwise the collection changes and the dialog closes.
    Outcome confirm();

private:
    BookmarkNameForm(Mode mode, BookmarkCollection &collection, Services &services);
    bool nameTaken() const;
    Outcome insert();

    Mode m_mode;
    BookmarkCollection &m_collection;
    Services &m_services;
    int m_list = -1;
    int m_entry = -1;
    QList<BookmarkEntry> m_entries;
    QString m_name;
    QString m_comment;
};

} // namespace kaede
