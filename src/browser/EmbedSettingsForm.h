#pragma once

#include "browser/PlayerEmbedSettings.h"

#include <QString>

#include <optional>

namespace kaede {

class Prompter;
class SettingsFolder;

// The rules of the player settings window: it edits a copy of the settings, and OK writes them
// only when all four sizes are whole numbers of at least 1.
class EmbedSettingsForm {
public:
    enum class SizeProblem { None, NotNumbers, BelowOne };

    EmbedSettingsForm(EmbedSettings &settings, SettingsFolder &folder, Prompter &prompter);

    EmbedSettings::Values &values() { return m_values; }
    const EmbedSettings::Values &values() const { return m_values; }

    // Defaults (players on as well), written at once.
    void resetToDefaults();
    // Checks the sizes; a problem is shown as its message and nothing is written.
    bool accept();

    static SizeProblem checkSizes(const EmbedSettings::Values &values);
    // A size as the boxes take it: a number within 16 bits, a fraction rounded half to even.
    static std::optional<int> sizeValue(const QString &text);

private:
    EmbedSettings &m_settings;
    SettingsFolder &m_folder;
    Prompter &m_prompter;
    EmbedSettings::Values m_values;
};

} // namespace kaede
