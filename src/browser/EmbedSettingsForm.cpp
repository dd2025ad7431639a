/*
 * Holds a working copy of the player embed settings for the settings window and writes it back
 * only on request. The constructor copies the stored values, and the window edits that copy
 * through values(). resetToDefaults writes the defaults at once. accept first runs the four size
 * boxes through checkSizes and sizeValue and writes only when they pass. Both writing paths set
 * the values on the shared EmbedSettings and then save them into the settings folder.
 */
#include "browser/EmbedSettingsForm.h"

#include "browser/RegistrationTexts.h"
#include "platform/Services.h"
#include "settings/LastRunFile.h"

#include <cmath>
#include <limits>

namespace kaede {

EmbedSettingsForm::EmbedSettingsForm(EmbedSettings &settings, SettingsFolder &folder,
                                     Prompter &prompter)
    : m_settings(settings), m_folder(folder), m_prompter(prompter), m_values(settings.values())
{
}

void EmbedSettingsForm::resetToDefaults()
{
    // The working copy is replaced too, so the window shows the defaults it has just written.
    m_values = EmbedSettings::Values();
    m_settings.setValues(m_values);
    m_settings.save(m_folder);
}

std::optional<int> EmbedSettingsForm::sizeValue(const QString &text)
{
    double number = 0;
    if (!SettingsText::toNumber(text, &number))
        return std::nullopt;
    // For example "2.5" gives 2 and "3.5" gives 4; "-0.4" gives 0, which checkSizes later reports
    // as below one.
    const double rounded = std::nearbyint(number); // the default rounding: half to even
    // The range is checked after rounding: "32767.4" rounds to 32767 and passes, while "32767.6"
    // rounds to 32768 and is refused.
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

// All four boxes are converted first; only then is each held against the lower bound.
EmbedSettingsForm::SizeProblem EmbedSettingsForm::checkSizes(const EmbedSettings::Values &v)
{
    const QString boxes[] = {v.youtubeWidth, v.youtubeHeight, v.niconicoWidth, v.niconicoHeight};
    int smallest = std::numeric_limits<int>::max();
    for (const QString &box : boxes) {
        const std::optional<int> size = sizeValue(box);
        if (!size)
            return SizeProblem::NotNumbers;
        smallest = std::min(smallest, *size);
    }
    // Example: sizes 640, 360, 0 and 480 give a smallest of 0 and so BelowOne; a box holding "abc"
    // would already have returned NotNumbers.
    return smallest < 1 ? SizeProblem::BelowOne : SizeProblem::None;
}

bool EmbedSettingsForm::accept()
{
    switch (checkSizes(m_values)) {
    case SizeProblem::NotNumbers:
        m_prompter.message(browserTexts::registration::sizesMustBeNumbers());
        return false;
    case SizeProblem::BelowOne:
        m_prompter.message(browserTexts::registration::sizesMustBePositive());
        return false;
    case SizeProblem::None:
        break;
    }
    // The players switch belongs to the settings window behind this one; keep its state.
    EmbedSettings::Values stored = m_values;
    stored.playersOn = m_settings.values().playersOn;
    m_settings.setValues(stored);
    // The window's own copy keeps whatever playersOn it held; only the stored values take the
    // other window's state.
    m_settings.save(m_folder);
    return true;
}

} // namespace kaede
