#pragma once

#include <QSize>

namespace kaede {

class SettingsFolder;

// "リンク集フォーム.txt": the size of the link collection window in twips, height first.
struct LinkCollectionFormSize {
    int height = 0;
    int width = 0;

    // As WindowSizeFile reads and writes it; a new file first takes the window's size as it is
    // (`current`).
    static LinkCollectionFormSize load(SettingsFolder &settings, const QSize &currentTwips);
    bool save(SettingsFolder &settings) const;
    QSize toSize() const { return {width, height}; }
};

} // namespace kaede
