#pragma once

#include <QString>

namespace kaede {

// How the register dialog ended: cancelled, or confirmed with a name and the places to register.
struct RegisterChoice {
    bool cancelled = true;
    bool toRegistrationList = false;
    bool toBookmarks = false;
    QString name;
};

// Asks the user to confirm a new entry. The window behind it is modal; the registration list only
// sees the answer, so its rules are tested with a scripted answer instead of a window.
class RegistrationPrompt {
public:
    virtual ~RegistrationPrompt() = default;
    virtual RegisterChoice askToRegister(const QString &proposedName) = 0;
};

} // namespace kaede
