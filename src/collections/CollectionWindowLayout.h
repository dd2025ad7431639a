#pragma once

#include <QRect>
#include <QString>

namespace kaede {

class SettingsFolder;

// The layout of the two collection windows (the song lists and the bookmark lists share it): the
// file that remembers the window's size, the font size of its lists and where its splitter stands
// ("過リス.txt", "栞リス.txt"), and where each control goes for a size and a splitter position.
// Everything is in twips; the size is the window's inner size.
class CollectionWindowLayout {
public:
    struct Values {
        int height = 7875;
        int width = 10845;
        double fontSize = 11;
        int splitterLeft = 4680;
    };

    // Where the controls go.
    struct Places {
        QRect searchBox, searchLabel, switchLabel, newListLabel;
        QRect names, songs, splitter, comment;
        QRect arrows[4];
        QRect namesCount, songsCount;
        QRect cancel, ok;
    };

    CollectionWindowLayout(SettingsFolder &settings, const QString &fileName);

    // Read each time the window is about to open: when line 0 or line 3 is empty the defaults are
    // used and written. Values are read back as whole numbers; one that is not a sound number
    // falls back to its default.
    const Values &load();
    // Written as single-precision numbers (for example "9.75").
    bool save(const Values &values);
    const Values &values() const { return m_values; }
    // The splitter's place as last read, written or dragged.
    int storedSplitterLeft() const { return m_values.splitterLeft; }
    void setStoredSplitterLeft(int twips) { m_values.splitterLeft = twips; }

    // The list of names takes 45% of the width and the splitter stands 100 right of it.
    static int splitterAfterResize(int width);
    // The splitter never leaves either list without room.
    static int clampedSplitter(int width, int splitterLeft);
    static Places place(int width, int height, int splitterLeft);

private:
    SettingsFolder &m_settings;
    QString m_fileName;
    Values m_values;
};

} // namespace kaede
