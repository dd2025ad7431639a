#pragma once

#include "appearance/ColorScheme.h"
#include "appearance/ColourSetting.h"

namespace kaede {

class SettingsFolder;

// The appearance of the main window as the rest of the program meets it: the colour scheme with
// its file "色設定.txt", and colour setting while the program runs.
class Appearance {
public:
    explicit Appearance(SettingsFolder &settings);

    ColorScheme &scheme() { return m_scheme; }
    ColourSetting &setting() { return m_setting; }

    // Start-up: the file's colours, or the defaults (written at once) for a missing or short file.
    void loadScheme();
    // Shut-down, the tray's exit and the exit timer.
    void saveScheme();
    // "色設定の初期化" and "全部初期化": the defaults, shown and written; nothing is asked.
    void resetScheme();

private:
    SettingsFolder &m_settings;
    ColorScheme m_scheme;
    ColourSetting m_setting;
};

} // namespace kaede
