#pragma once

#include <QStringList>

namespace kaede {

// The saved song lists as the desktop offers them.
class SavedListSource {
public:
    virtual ~SavedListSource() = default;
    // In the collection's order; empty until the collection has been read.
    virtual QStringList savedListNames() const = 0;
    // The list at `list` becomes the song list and plays, as the collection window's OK makes it.
    virtual void activateSavedList(int list) = 0;
};

} // namespace kaede
