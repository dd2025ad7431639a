#pragma once

#include <QList>
#include <QString>

namespace kaede {

// The bookmark shortcuts of the folder menu: up to eight (address, name) pairs of a bookmark
// list.
class BrowserPaneBookmarks {
public:
    static constexpr int kMaxShortcuts = 8;

    struct Shortcut {
        QString address;
        QString name;
        bool operator==(const Shortcut &) const = default;
    };
};

} // namespace kaede
