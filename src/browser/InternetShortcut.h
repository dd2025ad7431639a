#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kaede {

struct Services;

// Internet shortcut files on the desktop: "[InternetShortcut]" and "URL=" with the address, named
// after the page's title with ".url", written straight into the desktop folder. Used for the page
// shown, the selected entries of the registration list and the selected links of a link list.
class InternetShortcut {
public:
    struct Target {
        QString name;
        QString address;
    };

    explicit InternetShortcut(Services &services);

    // The title with ".url", cleaned of the characters a file name cannot hold or that would
    // change its meaning: ":" "\" "/" "*" "?" become "-"; "|", double quotes, "<" and ">" go.
    static QString fileNameFor(const QString &title);
    // The file's bytes in the settings files' code page. Line breaks in the address are dropped:
    // each would start a line of its own in the file.
    static QByteArray fileText(const QString &address);

    // A file read as a shortcut: only one whose own name ends in ".url" or ".URL". A picture in a
    // folder named "my.url.pictures" or named "photo.url.jpg" is none.
    static bool isShortcutFile(const QString &path);
    // The address of a shortcut file: the text after the first "=" of its second line (the whole
    // line when it has none). `ok` is false when the file cannot be opened, `complete` false when
    // its second line is missing or empty.
    static QString readAddress(const QString &path, bool *ok, bool *complete = nullptr);

    // Writes one shortcut; an existing file of that name is replaced. A name that lost its ".url"
    // beeps and writes nothing. Returns whether the file was written.
    bool write(const QString &title, const QString &address);
    // Writes each in order (a later one of the same name wins); a failure is reported once.
    int writeAll(const QList<Target> &targets);

private:
    enum class Outcome { Written, Refused, Failed };
    Outcome writeOne(const QString &title, const QString &address, QString *error);

    Services &m_services;
};

} // namespace kaede
