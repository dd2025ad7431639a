#pragma once

#include <QList>
#include <QString>

namespace kaede {

// The bookmark shortcuts of the folder menu: up to eight (address, name) pairs cut from the entry
// text of a bookmark list, where each bookmark is written as
// "εζ01ηθ" address "εζ02ηθ" name "εζ03ηθ".
class BrowserPaneBookmarks {
public:
    static constexpr int kMaxShortcuts = 8;

    struct Shortcut {
        QString address;
        QString name;
        bool operator==(const Shortcut &) const = default;
    };

    // Cutting stops at the first bookmark without an address or with a marker missing.
    static QList<Shortcut> parse(const QString &entryText);
};

} // namespace kaede
