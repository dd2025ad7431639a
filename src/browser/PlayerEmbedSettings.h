#pragma once

#include "settings/LineFile.h"

#include <QString>

namespace kaede {

class SettingsFolder;

// How the registration page shows niconico and YouTube entries: with the sites' players and
// information frames, or as plain links ("NT.txt", one value a line).
class EmbedSettings {
public:
    // The niconico option buttons, in file order (lines 1 to 5); NoOption when none is ticked.
    enum NiconicoView {
        NoOption = -1,
        NiconicoPlayer = 0,
        NiconicoInformation = 1,
        NiconicoPlayerAndInformation = 2,
        NiconicoEverything = 3, // same output as the one before; its button is never shown
        NiconicoLinkOnly = 4,
    };
    // The YouTube option buttons (lines 6 and 7).
    enum YoutubeView { YoutubePlayer = 0, YoutubeLinkOnly = 1 };

    static constexpr int kNiconicoOptionCount = 5;
    static constexpr int kYoutubeOptionCount = 2;

    struct Values {
        bool playersOn = true;
        int niconicoView = NiconicoInformation;
        int youtubeView = YoutubePlayer;
        // Sizes in pixels, as typed into their boxes.
        QString youtubeWidth = QStringLiteral("640");
        QString youtubeHeight = QStringLiteral("390");
        QString niconicoWidth = QStringLiteral("312");
        QString niconicoHeight = QStringLiteral("176");
        bool operator==(const Values &) const = default;
    };

    Values &values() { return m_values; }
    const Values &values() const { return m_values; }
    void setValues(const Values &values) { m_values = values; }

    // Reads the file; a new file (empty first line) gets the defaults, written at once.
    void load(SettingsFolder &settings);
    bool save(SettingsFolder &settings) const;

    static Values fromFile(const LineFile &file);
    static LineFile toFile(const Values &values);

private:
    Values m_values;
};

} // namespace kaede
