#include "browser/PlayerEmbedSettings.h"

#include "browser/RegistrationTexts.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace {

constexpr int kPlayersLine = 0;
constexpr int kFirstNiconicoLine = 1;
constexpr int kFirstYoutubeLine = 6;
constexpr int kYoutubeWidthLine = 8;
constexpr int kYoutubeHeightLine = 9;
constexpr int kNiconicoWidthLine = 10;
constexpr int kNiconicoHeightLine = 11;

bool isTrue(const QString &text)
{
    bool flag = false;
    // Text that toFlag cannot read counts as false.
    return SettingsText::toFlag(text, &flag) && flag;
}

// Option buttons are read in order; like ticking them one after another, the last ticked wins.
int tickedOption(const LineFile &file, int firstLine, int count)
{
    int ticked = EmbedSettings::NoOption;
    for (int i = 0; i < count; ++i) {
        if (isTrue(file.cell(firstLine + i)))
            ticked = i;
    }
    return ticked;
}

} // namespace

EmbedSettings::Values EmbedSettings::fromFile(const LineFile &file)
{
    Values v;
    v.playersOn = file.cell(kPlayersLine) == QStringLiteral("1");
    v.niconicoView = tickedOption(file, kFirstNiconicoLine, kNiconicoOptionCount);
    v.youtubeView = tickedOption(file, kFirstYoutubeLine, kYoutubeOptionCount);
    v.youtubeWidth = file.cell(kYoutubeWidthLine);
    v.youtubeHeight = file.cell(kYoutubeHeightLine);
    v.niconicoWidth = file.cell(kNiconicoWidthLine);
    v.niconicoHeight = file.cell(kNiconicoHeightLine);
    return v;
}

LineFile EmbedSettings::toFile(const Values &v)
{
    LineFile file;
    file.setCell(kPlayersLine, SettingsText::fromCheck(v.playersOn));
    for (int i = 0; i < kNiconicoOptionCount; ++i)
        file.setCell(kFirstNiconicoLine + i, SettingsText::fromFlag(v.niconicoView == i));
    for (int i = 0; i < kYoutubeOptionCount; ++i)
        file.setCell(kFirstYoutubeLine + i, SettingsText::fromFlag(v.youtubeView == i));
    file.setCell(kYoutubeWidthLine, v.youtubeWidth);
    file.setCell(kYoutubeHeightLine, v.youtubeHeight);
    file.setCell(kNiconicoWidthLine, v.niconicoWidth);
    file.setCell(kNiconicoHeightLine, v.niconicoHeight);
    return file;
}

void EmbedSettings::load(SettingsFolder &settings)
{
    const LineFile file = settings.load(browserTexts::registration::embedSettingsFile());
    // A new file is replaced by the defaults, not by what m_values held before.
    if (file.isNew()) {
        m_values = Values();
        save(settings);
        return;
    }
    m_values = fromFile(file);
}

bool EmbedSettings::save(SettingsFolder &settings) const
{
    return settings.save(browserTexts::registration::embedSettingsFile(), toFile(m_values));
}

} // namespace kaede
