#pragma once

#include <QString>

namespace kaede {

class SettingsFolder;

// The size of one of the program's windows in twips, height first, kept in a settings file of its
// own (the page source settings, the folder display settings, the link collection, ...).
struct WindowSizeFile {
    int height = 0;
    int width = 0;

    // A new file gets `defaults`, written at once; a line that is not a sensible size (a positive
    // number of twips, below ten million) keeps its default.
    static WindowSizeFile load(SettingsFolder &settings, const QString &fileName,
                               WindowSizeFile defaults);
    bool save(SettingsFolder &settings, const QString &fileName) const;
};

} // namespace kaede
