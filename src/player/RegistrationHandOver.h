#pragma once

#include <QList>
#include <QString>

namespace kaede {

// One entry of the browser's registration list: where it points and the name it shows.
struct RegistrationEntry {
    QString address;
    QString name;
    bool operator==(const RegistrationEntry &) const = default;
};

// What a drop hands to the browser's registration list: pictures, pages and Internet shortcuts
// found among the dropped files. The player does not know the registration list; the browser
// implements this and the main window connects the two.
class RegistrationHandOver {
public:
    virtual ~RegistrationHandOver() = default;
    // Keeps a copy of the registration list before a drop changes it (the "変更前" restore).
    virtual void keepPreviousRegistrationList() = 0;
    // The list becomes exactly these entries; it is saved, its page rebuilt, the pane shows it.
    virtual void replaceRegistrations(const QList<RegistrationEntry> &entries) = 0;
    // The entries are appended after the last one; saved, rebuilt, shown.
    virtual void appendRegistrations(const QList<RegistrationEntry> &entries) = 0;
};

} // namespace kaede
