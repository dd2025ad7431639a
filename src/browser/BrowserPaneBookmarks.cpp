#include "browser/BrowserPaneBookmarks.h"

namespace kaede {

namespace {

QString addressMark()
{
    return QStringLiteral("εζ01ηθ");
}
QString nameMark()
{
    return QStringLiteral("εζ02ηθ");
}
QString endMark()
{
    return QStringLiteral("εζ03ηθ");
}

// The next bookmark is looked for a little past the start of the previous end marker, as the
// lists have always been read.
constexpr int kResumeOffset = 4;

} // namespace

QList<BrowserPaneBookmarks::Shortcut> BrowserPaneBookmarks::parse(const QString &entryText)
{
    QList<Shortcut> shortcuts;
    qsizetype from = 0;
    while (shortcuts.size() < kMaxShortcuts) {
        const qsizetype start = entryText.indexOf(addressMark(), from);
        if (start < 0)
            break;
        const qsizetype addressAt = start + addressMark().size();
        const qsizetype nameStart = entryText.indexOf(nameMark(), addressAt);
        if (nameStart < 0)
            break;
        const qsizetype nameAt = nameStart + nameMark().size();
        const qsizetype end = entryText.indexOf(endMark(), nameAt);
        if (end < 0)
            break;
        const QString address = entryText.mid(addressAt, nameStart - addressAt);
        if (address.isEmpty())
            break;
        shortcuts.append({address, entryText.mid(nameAt, end - nameAt)});
        from = end + kResumeOffset;
    }
    return shortcuts;
}

} // namespace kaede
