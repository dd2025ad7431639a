#pragma once

#include <QString>

// How the browser pane reads and turns addresses: titles, folders, the "file://" form. Addresses
// are Linux paths or URLs; the separator is "/" for both.
namespace kaede::BrowserPaneAddresses {

// The address contains one of the picture extensions (case as written, anywhere in the address).
bool isPictureAddress(const QString &address);

// The title the history menus show for an address: the file name for pictures and Internet
// shortcuts, else the document's title, else (no title could be read: a folder) the text after
// the last "/".
QString displayTitle(const QString &address, const QString &title, bool titleRead);

// The text after the last "/"; the whole text when it has none.
QString lastComponent(const QString &address);

// The text before the last "/"; empty when that is the root or there is no "/".
QString cutBeforeLastSeparator(const QString &path);

// The folder that holds `path`; the root "/" for a path directly under it.
QString folderOf(const QString &path);

// Drops a leading "file://" (exactly those seven characters) and nothing else.
QString withoutFileScheme(const QString &address);

// The folder that "one level up" goes to from the focused item `focusedPath`: the parent of the
// folder shown. Empty when the folder shown is the root (there is no level above).
QString oneLevelUpTarget(const QString &focusedPath);
// The "one level up" item is offered for a focused item that is a full path, and enabled when
// the folder shown is not the root.
bool offersOneLevelUp(const QString &focusedPath);
bool enablesOneLevelUp(const QString &focusedPath);

// A path dropped as the home address: a folder as it is, a file as the folder holding it.
QString homeFromDroppedPath(const QString &path, bool isFolder);

} // namespace kaede::BrowserPaneAddresses
