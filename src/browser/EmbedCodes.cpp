/*
 * Builds HTML snippets that embed players for registration entries whose address is a niconico or
 * YouTube watch address. Each snippet joins fixed text pieces with escaped values. An entry is
 * detected with SiteAddresses::findAfter on the configured site address and its watch part. The id
 * is the text after the watch part for niconico, or the first query value after it for YouTube.
 * fragments gives the snippets the view settings choose, and spacing gives one spacing piece per
 * site whose view is not link-only.
 */
#include "browser/EmbedCodes.h"

#include "browser/RegistrationPageEscape.h"
#include "browser/RegistrationTexts.h"

namespace kaede::EmbedCodes {

namespace embed = browserTexts::registration::embed;

bool isNiconicoEntry(const QString &address, const SiteAddresses &sites)
{
    // Only a non-negative position from findAfter counts as a match.
    return SiteAddresses::findAfter(address, sites.niconico, embed::niconicoWatch()) >= 0;
}

bool isYoutubeEntry(const QString &address, const SiteAddresses &sites)
{
    return SiteAddresses::findAfter(address, sites.youtube, embed::youtubeWatch()) >= 0;
}

bool isVideoEntry(const QString &address, const SiteAddresses &sites)
{
    return isNiconicoEntry(address, sites) || isYoutubeEntry(address, sites);
}

QString niconicoId(const QString &address)
{
    // Looks for the watch part anywhere, not only after the site address, and takes everything
    // after it to the end, any query included.
    const qsizetype at = address.indexOf(embed::niconicoWatch());
    return at < 0 ? QString() : address.mid(at + embed::niconicoWatch().size());
}

QString youtubeId(const QString &address, const SiteAddresses &sites)
{
    const qsizetype afterWatch =
        SiteAddresses::findAfter(address, sites.youtube, embed::youtubeWatch());
    if (afterWatch < 0)
        return {};
    // The id is the value after the first "=" past the watch part, up to the next "&": a tail
    // "v=abc&t=5" gives "abc".
    const qsizetype equals = address.indexOf(u'=', afterWatch);
    if (equals < 0)
        return {};
    const qsizetype start = equals + 1;
    const qsizetype ampersand = address.indexOf(u'&', start);
    // With no "&", a length of -1 makes mid take the rest of the address.
    return address.mid(start, ampersand < 0 ? -1 : ampersand - start);
}

QString spacing(const QString &address, const EmbedSettings::Values &settings,
                const SiteAddresses &sites)
{
    // With players off, no entry gets any spacing.
    if (!settings.playersOn)
        return {};
    QString text;
    // An address matching both sites gets two spacings; link-only views add none.
    if (isNiconicoEntry(address, sites) && settings.niconicoView != EmbedSettings::NiconicoLinkOnly)
        text += browserTexts::registration::page::videoSpacing();
    if (isYoutubeEntry(address, sites) && settings.youtubeView != EmbedSettings::YoutubeLinkOnly)
        text += browserTexts::registration::page::videoSpacing();
    return text;
}

QString niconicoPlayer(const QString &id, const QString &name, const SiteAddresses &sites)
{
    // Only the variable values (addresses, id, name) are escaped; the fixed pieces are joined as
    // markup.
    return embed::fragmentStart() + embed::niconicoPlayerStart() +
           htmlEscaped(sites.niconicoEmbed + embed::niconicoPlayerPath() + id) +
           embed::niconicoPlayerMiddle() +
           htmlEscaped(sites.niconico + embed::niconicoWatch() + id) +
           browserTexts::registration::page::linkMiddle() + htmlEscaped(name) +
           embed::niconicoPlayerEnd();
}

QString niconicoInformation(const QString &id, const QString &name,
                            const EmbedSettings::Values &settings, const SiteAddresses &sites)
{
    return embed::fragmentStart() + embed::frameStart() + htmlEscaped(settings.niconicoWidth) +
           embed::frameHeight() + htmlEscaped(settings.niconicoHeight) + embed::frameSource() +
           htmlEscaped(sites.niconicoEmbed + embed::niconicoFramePath() + id) +
           embed::niconicoFrameMiddle() +
           htmlEscaped(sites.niconico + embed::niconicoWatch() + id) +
           browserTexts::registration::page::linkMiddle() + htmlEscaped(name) +
           embed::niconicoFrameEnd();
}

QString youtubePlayer(const QString &id, const EmbedSettings::Values &settings,
                      const SiteAddresses &sites)
{
    return embed::fragmentStart() + embed::frameStart() + htmlEscaped(settings.youtubeWidth) +
           embed::frameHeight() + htmlEscaped(settings.youtubeHeight) + embed::frameSource() +
           htmlEscaped(sites.youtube + embed::youtubePlayerPath() + id) + embed::youtubePlayerEnd();
}

namespace {

QString niconicoFragments(const QString &address, const QString &name,
                          const EmbedSettings::Values &settings, const SiteAddresses &sites)
{
    const QString id = niconicoId(address);
    // Player-and-information and everything both give the player followed by the information
    // frame; any other view gives nothing.
    switch (settings.niconicoView) {
    case EmbedSettings::NiconicoPlayer:
        return niconicoPlayer(id, name, sites);
    case EmbedSettings::NiconicoInformation:
        return niconicoInformation(id, name, settings, sites);
    case EmbedSettings::NiconicoPlayerAndInformation:
    case EmbedSettings::NiconicoEverything:
        return niconicoPlayer(id, name, sites) + niconicoInformation(id, name, settings, sites);
    default:
        return {};
    }
}

} // namespace

QString fragments(const QString &address, const QString &name,
                  const EmbedSettings::Values &settings, const SiteAddresses &sites)
{
    QString text;
    // The niconico view chooses its pieces inside niconicoFragments; YouTube is embedded only for
    // the player view.
    if (isNiconicoEntry(address, sites))
        text += niconicoFragments(address, name, settings, sites);
    if (isYoutubeEntry(address, sites) && settings.youtubeView == EmbedSettings::YoutubePlayer)
        text += youtubePlayer(youtubeId(address, sites), settings, sites);
    return text;
}

} // namespace kaede::EmbedCodes
