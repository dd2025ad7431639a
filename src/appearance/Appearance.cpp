/*
 * Ties the colour scheme to its file in the settings folder: loading a missing or short file falls
 * back to the defaults and writes them back, and resetting writes at once.
 */
#include "appearance/Appearance.h"

#include "appearance/AppearanceTexts.h"
#include "settings/SettingsFolder.h"

namespace kaede {

// m_scheme is declared before m_setting, so the scheme already exists when the setting takes its
// reference.
Appearance::Appearance(SettingsFolder &settings) : m_settings(settings), m_setting(m_scheme) {}

void Appearance::loadScheme()
{
    if (!m_scheme.load(m_settings.load(appearanceTexts::schemeFile())))
        saveScheme();
}

void Appearance::saveScheme()
{
    m_settings.save(appearanceTexts::schemeFile(), m_scheme.toFile());
}

void Appearance::resetScheme()
{
    m_scheme.resetToDefaults();
    saveScheme();
}

} // namespace kaede
