#pragma once

#include "player/RegistrationHandOver.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kaede {

class Clipboard;
class Prompter;

// Turns the pictures, pages and Internet shortcuts collected from a drop into entries of the
// browser's registration list and hands them over: each entry is named by the file's base name and
// points at the file itself, except an Internet shortcut, which points at the address written in
// it. A shortcut whose address has been taken over is deleted: it now lives in the list.
class RegistrationFileHandOver {
public:
    RegistrationFileHandOver(Prompter &prompter, Clipboard &clipboard);

    void replace(const QStringList &files, RegistrationHandOver &target);
    void append(const QStringList &files, RegistrationHandOver &target);

    // The address of an Internet shortcut: the text after the first "=" of the file's second line
    // (the whole line when it has none). `ok` is false when the file cannot be opened, `complete`
    // false when its second line is missing or empty.
    static QString readShortcutAddress(const QString &path, bool *ok, bool *complete = nullptr);

private:
    // The entries, in order; `takenOver` gets the shortcuts that may now be deleted.
    QList<RegistrationEntry> entriesFor(const QStringList &files, QStringList *takenOver);
    QString shortcutAddress(const QString &path, QStringList *takenOver);
    static void deleteFiles(const QStringList &files);

    Prompter &m_prompter;
    Clipboard &m_clipboard;
};

} // namespace kaede
