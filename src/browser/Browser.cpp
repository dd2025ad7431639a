/*
 * Builds the browser's models in member order, so the registration list gets the embed settings
 * and site addresses made before it, and the dropped-file intake gets the list. The load calls
 * then fill them at start-up.
 */
#include "browser/Browser.h"

#include "platform/Services.h"

#include <QFile>

namespace kaede {

Browser::Browser(SettingsFolder &settings, const LastRunFile::Values &lastRun, Services &services,
                 QObject *parent)
    : QObject(parent), m_settings(settings), m_sites(SiteAddresses::fromEnvironment()),
      m_registrations(settings, lastRun, m_embed, m_sites, services),
      m_droppedFiles(m_registrations, services.prompter, services.clipboard)
{
}

void Browser::loadRegistrations(bool rebuildPage)
{
    m_registrations.load();
    // The page is written on request or when its file is absent, so a first start or a deleted
    // page gets one.
    if (rebuildPage || !QFile::exists(m_registrations.pagePath()))
        m_registrations.regeneratePage();
}

void Browser::loadEmbedSettings()
{
    m_embed.load(m_settings);
}

void Browser::loadSearchOptions()
{
    m_searchOptions.load(m_settings);
}

} // namespace kaede
