#pragma once

namespace kaede {

class SettingsFolder;

// "フォフォ.txt": the size of the folder display settings window in twips, height first.
struct FolderViewWindowSize {
    static constexpr int kDefaultHeight = 7050;
    static constexpr int kDefaultWidth = 8580;

    int height = kDefaultHeight;
    int width = kDefaultWidth;

    // As WindowSizeFile reads and writes it, with these defaults.
    static FolderViewWindowSize load(SettingsFolder &settings);
    bool save(SettingsFolder &settings) const;
};

} // namespace kaede
