#pragma once

#include <QString>

namespace kaede {

class SettingsFolder;

// "登録条件.txt": which of the register dialog's two boxes were ticked the last time, so the
// dialog opens the way the user left it.
struct RegistrationConditions {
    bool toRegistrationList = true;
    bool toBookmarks = false;

    // A new file (empty first line) gets the defaults, written at once.
    static RegistrationConditions load(SettingsFolder &settings);
    bool save(SettingsFolder &settings) const;
};

} // namespace kaede
