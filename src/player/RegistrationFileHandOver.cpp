/*
 * Builds registration entries from dropped files, hands them to the target in one call, and only
 * afterwards deletes the Internet shortcuts whose address went into an entry. While the entries
 * are built, each public call gathers the deletable shortcuts in a local list, so a shortcut that
 * cannot be opened produces a message and stays on disk.
 */
#include "player/RegistrationFileHandOver.h"

#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "player/DropRules.h"
#include "player/PlayerTexts.h"
#include "player/SongPath.h"

#include <QFile>
#include <QRegularExpression>

namespace kaede {

RegistrationFileHandOver::RegistrationFileHandOver(Prompter &prompter, Clipboard &clipboard)
    : m_prompter(prompter), m_clipboard(clipboard)
{
}

void RegistrationFileHandOver::replace(const QStringList &files, RegistrationHandOver &target)
{
    // Filled by entriesFor; nothing is deleted until the target has taken all the entries.
    QStringList takenOver;
    target.replaceRegistrations(entriesFor(files, &takenOver));
    deleteFiles(takenOver);
}

void RegistrationFileHandOver::append(const QStringList &files, RegistrationHandOver &target)
{
    QStringList takenOver;
    target.appendRegistrations(entriesFor(files, &takenOver));
    deleteFiles(takenOver);
}

QList<RegistrationEntry> RegistrationFileHandOver::entriesFor(const QStringList &files,
                                                              QStringList *takenOver)
{
    QList<RegistrationEntry> entries;
    entries.reserve(files.size());
    for (const QString &file : files) {
        // Any other file, a picture or a page, is its own address.
        const QString address =
            DropRules::isInternetShortcut(file) ? shortcutAddress(file, takenOver) : file;
        entries.append({address, SongPath::baseName(file)});
    }
    return entries;
}

QString RegistrationFileHandOver::shortcutAddress(const QString &path, QStringList *takenOver)
{
    bool ok = false;
    bool complete = false;
    const QString address = readShortcutAddress(path, &ok, &complete);
    // For an unreadable shortcut, the user gets its path in a message and on the clipboard, and
    // the entry points at the shortcut file itself.
    if (!ok) {
        m_prompter.message(playerTexts::badShortcutFileName() + path);
        m_clipboard.setText(path);
        return path;
    }
    // Only a shortcut whose address was really there is deleted; anything else stays on disk.
    if (complete)
        takenOver->append(path);
    return address;
}

QString RegistrationFileHandOver::readShortcutAddress(const QString &path, bool *ok, bool *complete)
{
    *ok = false;
    if (complete)
        *complete = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    *ok = true;
    const QString text = TextCodec::decode(file.readAll());
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // CRLF, CR and LF each end a line, so the second line comes out the same whichever line ends
    // the file uses.
    const QStringList lines = text.split(lineEnd);
    if (lines.size() < 2 || lines.at(1).isEmpty())
        return {};
    if (complete)
        *complete = true;
    const QString &line = lines.at(1);
    const qsizetype equals = line.indexOf(u'=');
    // A second line "URL=abc" gives "abc"; "a=b=c" gives "b=c", because only the first "=" splits.
    return equals < 0 ? line : line.mid(equals + 1);
}

void RegistrationFileHandOver::deleteFiles(const QStringList &files)
{
    for (const QString &file : files)
        QFile::remove(file); // one that cannot be deleted stays on disk
}

} // namespace kaede
