#pragma once

#include "browser/PlayerEmbedSettings.h"
#include "browser/SiteAddresses.h"

#include <QString>

namespace kaede::EmbedCodes {

// Video entries of the registration list: a niconico watch page or a YouTube watch page.
bool isNiconicoEntry(const QString &address, const SiteAddresses &sites);
bool isYoutubeEntry(const QString &address, const SiteAddresses &sites);
bool isVideoEntry(const QString &address, const SiteAddresses &sites);

// The text after the first "watch/", to the end.
QString niconicoId(const QString &address);
// The text after the first "=" behind the site's "watch", up to the next "&" or the end.
QString youtubeId(const QString &address, const SiteAddresses &sites);

// Room around a video entry's link while the players are on; empty while they are off.
QString spacing(const QString &address, const EmbedSettings::Values &settings,
                const SiteAddresses &sites);

// The players and information frames shown above a video entry's link, by the chosen options.
QString fragments(const QString &address, const QString &name,
                  const EmbedSettings::Values &settings, const SiteAddresses &sites);

QString niconicoPlayer(const QString &id, const QString &name, const SiteAddresses &sites);
QString niconicoInformation(const QString &id, const QString &name,
                            const EmbedSettings::Values &settings, const SiteAddresses &sites);
QString youtubePlayer(const QString &id, const EmbedSettings::Values &settings,
                      const SiteAddresses &sites);

} // namespace kaede::EmbedCodes
