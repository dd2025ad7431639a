/*
 * Turns dropped file paths into registration entries and hands them to the list, either replacing
 * it or appending to it. Each call builds the entries in drop order and lets the list store them.
 * Only after that does it delete the Internet shortcut files whose address was read completely, so
 * a shortcut is removed only once its address is in the list. A shortcut that cannot be read is
 * reported, its path is put on the clipboard, and the path itself becomes the entry's address.
 */
#include "browser/RegistrationFileHandOver.h"

#include "browser/InternetShortcut.h"
#include "browser/PaneTexts.h"
#include "browser/RegistrationList.h"
#include "platform/PathNames.h"
#include "platform/Services.h"

#include <QFile>

namespace kaede {

RegistrationFileHandOver::RegistrationFileHandOver(RegistrationList &list, Prompter &prompter,
                                                   Clipboard &clipboard)
    : m_list(list), m_prompter(prompter), m_clipboard(clipboard)
{
}

void RegistrationFileHandOver::keepPreviousList()
{
    m_list.keepPreviousRegistrationList();
}

void RegistrationFileHandOver::replaceWithFiles(const QStringList &files)
{
    QStringList takenOver;
    m_list.replaceRegistrations(entriesFor(files, &takenOver));
    deleteFiles(takenOver);
}

void RegistrationFileHandOver::appendFiles(const QStringList &files)
{
    QStringList takenOver;
    m_list.appendRegistrations(entriesFor(files, &takenOver));
    deleteFiles(takenOver);
}

QList<RegistrationEntry> RegistrationFileHandOver::entriesFor(const QStringList &files,
                                                              QStringList *takenOver)
{
    QList<RegistrationEntry> entries;
    entries.reserve(files.size());
    for (const QString &file : files) {
        const QString address =
            InternetShortcut::isShortcutFile(file) ? shortcutAddress(file, takenOver) : file;
        entries.append({address, PathNames::baseName(file)});
    }
    return entries;
}

QString RegistrationFileHandOver::shortcutAddress(const QString &path, QStringList *takenOver)
{
    bool ok = false;
    bool complete = false;
    const QString address = InternetShortcut::readAddress(path, &ok, &complete);
    if (!ok) {
        // The entry is still added, pointing at the shortcut file itself, and the file is not put
        // on the deletion list.
        m_prompter.message(browserTexts::pane::badShortcutFileName() + path);
        m_clipboard.setText(path);
        return path;
    }
    // Only a shortcut whose address was really there is deleted; anything else stays on disk.
    if (complete)
        takenOver->append(path);
    return address;
}

void RegistrationFileHandOver::deleteFiles(const QStringList &files)
{
    for (const QString &file : files)
        QFile::remove(file); // one that cannot be deleted stays on disk
}

} // namespace kaede
