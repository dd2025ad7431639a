/*
 * Pure string helpers for pane addresses, built on searches for "/" and on the mark lists and file
 * scheme of the pane texts. The folder helpers work in pairs: cutBeforeLastSeparator drops the
 * last component, and folderOf restores the root that this loses.
 */
#include "browser/BrowserPaneAddresses.h"

#include "browser/PaneTexts.h"

namespace kaede::BrowserPaneAddresses {

namespace {

QChar separator()
{
    return QLatin1Char('/');
}

bool containsAny(const QString &address, const QStringList &marks)
{
    for (const QString &mark : marks) {
        if (address.contains(mark))
            return true;
    }
    return false;
}

} // namespace

bool isPictureAddress(const QString &address)
{
    return containsAny(address, browserTexts::pane::pictureMarks());
}

QString displayTitle(const QString &address, const QString &title, bool titleRead)
{
    // Pictures and shortcut addresses use the file name even when a title was read, so the menus
    // show the file rather than the document title.
    if (isPictureAddress(address) || containsAny(address, browserTexts::pane::shortcutMarks()))
        return lastComponent(address);
    return titleRead ? title : lastComponent(address);
}

QString lastComponent(const QString &address)
{
    // With no "/", lastIndexOf gives -1 and mid(0) returns the whole text; "a/b/c" gives "c".
    return address.mid(address.lastIndexOf(separator()) + 1);
}

QString cutBeforeLastSeparator(const QString &path)
{
    const qsizetype at = path.lastIndexOf(separator());
    // "/a/b" gives "/a", while "/x" finds "/" at 0 and left(0) gives an empty text.
    return at < 0 ? QString() : path.left(at);
}

QString folderOf(const QString &path)
{
    const QString folder = cutBeforeLastSeparator(path);
    // "/x" cuts to empty but starts with "/", so it gives "/"; a relative "x" stays empty.
    return folder.isEmpty() && path.startsWith(separator()) ? QString(separator()) : folder;
}

QString withoutFileScheme(const QString &address)
{
    return address.startsWith(browserTexts::pane::fileScheme())
               ? address.mid(browserTexts::pane::fileScheme().size())
               : address;
}

QString oneLevelUpTarget(const QString &focusedPath)
{
    // From "/a/b/c" the shown folder is "/a/b" and the target is "/a". From "/a/b" it is "/a" and
    // folderOf gives "/". From "/x" or an empty path the shown folder is empty, so there is no
    // target.
    const QString shown = cutBeforeLastSeparator(focusedPath);
    if (shown.isEmpty())
        return {};
    return folderOf(shown);
}

bool offersOneLevelUp(const QString &focusedPath)
{
    // At least two characters starting with "/", so "/" alone or a relative name is not offered.
    return focusedPath.size() >= 2 && focusedPath.startsWith(separator());
}

bool enablesOneLevelUp(const QString &focusedPath)
{
    // More than one "/" means the shown folder is not the root: "/a/b" has 2 and is enabled, "/x"
    // has 1 and is not.
    return focusedPath.count(separator()) > 1;
}

QString homeFromDroppedPath(const QString &path, bool isFolder)
{
    return isFolder ? path : folderOf(path);
}

} // namespace kaede::BrowserPaneAddresses
