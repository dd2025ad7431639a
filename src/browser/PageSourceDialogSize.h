#pragma once

namespace kaede {

class SettingsFolder;

// "B設定.txt": the size of the page source settings window in twips, height first.
struct PageSourceDialogSize {
    static constexpr int kDefaultHeight = 5415;
    static constexpr int kDefaultWidth = 8730;

    int height = kDefaultHeight;
    int width = kDefaultWidth;

    // As WindowSizeFile reads and writes it, with these defaults.
    static PageSourceDialogSize load(SettingsFolder &settings);
    bool save(SettingsFolder &settings) const;
};

} // namespace kaede
