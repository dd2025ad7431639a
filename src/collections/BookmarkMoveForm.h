#pragma once

#include "collections/BookmarkCollectionEditor.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kaede {

class BookmarkCollection;
class SettingsFolder;
struct Services;

// The rules of the dialog "Fブックマーク移動" ("ブックマーク移動コピー"): copy or move bookmarks
// into the chosen list, from a bookmark list or from the registration list, or add the page being
// registered. The list chosen last time is kept in "移先.txt". A move takes the bookmarks out of
// their source only after they were added.
class BookmarkMoveForm {
public:
    // Takes the selected entries out of the registration list (beeping when none is selected).
    using RegistrationRemover = std::function<void()>;

    BookmarkMoveForm(BookmarkCollection &collection, SettingsFolder &settings, Services &services,
                     const BookmarkMoveRequest &request, RegistrationRemover removeRegistrations);

    const BookmarkMoveRequest &request() const { return m_request; }
    // The titles, each followed by CR LF.
    QString entriesText() const;
    QStringList destinations() const;
    // Reads "移先.txt" (written with the current position, -1, when its line is empty): the list
    // chosen last time when it still exists, else -1.
    int loadDestination();
    int destination() const { return m_destination; }
    void setDestination(int list) { m_destination = list; }

    // "コピー": true when the bookmarks were added. "移先.txt" is written either way.
    bool copy();
    // "移動": true when the bookmarks were added and taken out of their source.
    bool move();

private:
    bool transfer();
    bool addTo(int list);
    void saveDestination();

    BookmarkCollection &m_collection;
    SettingsFolder &m_settings;
    Services &m_services;
    BookmarkMoveRequest m_request;
    RegistrationRemover m_removeRegistrations;
    int m_destination = -1;
};

} // namespace kaede
