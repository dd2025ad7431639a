#pragma once

#include "browser/BrowserPaneBookmarks.h"

#include <QString>

namespace kaede {

// The patrol through the links of a page ("巡回"), as the browser pane drives it; the link
// collection runs it. Until it is set the pane offers no patrol.
class PatrolRoute {
public:
    virtual ~PatrolRoute() = default;
    // Going home while a patrol runs goes to its next link instead; true when it did.
    virtual bool goToNextLink() = 0;
    // The home label's tool tip while a patrol runs; empty when none runs.
    virtual QString tip() const = 0;
    // The folder menu's patrol item: collect the links of the page shown and start.
    virtual void patrolPageShown() = 0;
    // A drop replaced the registration list: the patrol stops.
    virtual void stop() = 0;
};

// Where the folder menu finds its bookmark items: the first bookmarks of one bookmark list, as
// far as they have addresses (the bookmark collection keeps them and reads its own file). Until
// it is set the menu offers no bookmarks.
class BookmarkSource {
public:
    virtual ~BookmarkSource() = default;
    virtual QList<BrowserPaneBookmarks::Shortcut> bookmarkShortcuts(int count) const = 0;
};

} // namespace kaede
