#pragma once

#include "browser/PlayerEmbedSettings.h"
#include "browser/RegistrationFileHandOver.h"
#include "browser/RegistrationList.h"
#include "browser/SearchOptions.h"
#include "browser/SiteAddresses.h"

#include <QObject>

namespace kaede {

class SettingsFolder;
struct Services;

// The browser's models as the rest of the program sees them: the site addresses, the embedded
// player settings, the registration list with its page, the intake of dropped files into it, and
// the options of the web search.
// The last-run values are the live options the list reads (entry order, page pieces).
class Browser : public QObject {
    Q_OBJECT
public:
    Browser(SettingsFolder &settings, const LastRunFile::Values &lastRun, Services &services,
            QObject *parent = nullptr);

    const SiteAddresses &sites() const { return m_sites; }
    EmbedSettings &embed() { return m_embed; }
    RegistrationList &registrations() { return m_registrations; }
    RegistrationFileHandOver &droppedFiles() { return m_droppedFiles; }
    SearchOptions &searchOptions() { return m_searchOptions; }

    // Start-up: reads the registration list and writes its page when it is missing or when
    // `rebuildPage` (the last-run defaults have just been written).
    void loadRegistrations(bool rebuildPage);
    // Start-up, later: the embedded player settings ("NT.txt").
    void loadEmbedSettings();
    // Start-up: the web search options ("オプ.txt").
    void loadSearchOptions();

private:
    SettingsFolder &m_settings;
    SiteAddresses m_sites;
    EmbedSettings m_embed;
    RegistrationList m_registrations;
    RegistrationFileHandOver m_droppedFiles;
    SearchOptions m_searchOptions;
};

} // namespace kaede
