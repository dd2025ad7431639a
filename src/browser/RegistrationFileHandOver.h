#pragma once

#include "browser/RegistrationEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kaede {

class Clipboard;
class Prompter;
class RegistrationList;

// Takes the pictures, pages and Internet shortcuts of a drop into the registration list: each
// entry is named by the file's base name and points at the file itself, except an Internet
// shortcut, which points at the address written in it. A shortcut whose address has been taken
// over is deleted: it now lives in the list.
class RegistrationFileHandOver {
public:
    RegistrationFileHandOver(RegistrationList &list, Prompter &prompter, Clipboard &clipboard);

    // Keeps the list as it is, for the "変更前" restore, before a drop changes it.
    void keepPreviousList();
    void replaceWithFiles(const QStringList &files);
    void appendFiles(const QStringList &files);

private:
    // The entries, in order; `takenOver` gets the shortcuts that may now be deleted.
    QList<RegistrationEntry> entriesFor(const QStringList &files, QStringList *takenOver);
    QString shortcutAddress(const QString &path, QStringList *takenOver);
    static void deleteFiles(const QStringList &files);

    RegistrationList &m_list;
    Prompter &m_prompter;
    Clipboard &m_clipboard;
};

} // namespace kaede
