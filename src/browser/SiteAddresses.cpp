/*
 * Builds the site roots from environment variables and matches addresses against them whether they
 * use http or https. `fromEnvironment` starts from the struct's defaults and replaces only the
 * variables that hold a non-blank value. `findAfter` and `isRoot` both go through
 * `schemeVariants`, so a root configured as https still matches a stored http address, and the
 * reverse.
 */
#include "browser/SiteAddresses.h"

#include <QStringList>

namespace kaede {

namespace {

QString withClosingSlash(const QString &address)
{
    return address.endsWith(u'/') ? address : address + u'/';
}

void overrideFrom(const QProcessEnvironment &environment, const QString &name, QString *address)
{
    // A value of only whitespace counts as unset and keeps the default.
    const QString value = environment.value(name).trimmed();
    if (!value.isEmpty())
        *address = withClosingSlash(value);
}

// The site as configured, and the same site under the other of the two web schemes.
QStringList schemeVariants(const QString &site)
{
    const QString http = QStringLiteral("http://");
    const QString https = QStringLiteral("https://");
    if (site.startsWith(https))
        return {site, http + site.mid(https.size())};
    if (site.startsWith(http))
        return {site, https + site.mid(http.size())};
    // A site with neither prefix is matched only as written.
    return {site};
}

} // namespace

SiteAddresses SiteAddresses::fromEnvironment(const QProcessEnvironment &environment)
{
    SiteAddresses sites;
    overrideFrom(environment, QStringLiteral("KAEDE_GOOGLE_ADDRESS"), &sites.google);
    overrideFrom(environment, QStringLiteral("KAEDE_YOUTUBE_ADDRESS"), &sites.youtube);
    overrideFrom(environment, QStringLiteral("KAEDE_NICONICO_ADDRESS"), &sites.niconico);
    overrideFrom(environment, QStringLiteral("KAEDE_NICONICO_EMBED_ADDRESS"), &sites.niconicoEmbed);
    return sites;
}

qsizetype SiteAddresses::findAfter(const QString &address, const QString &site, const QString &path)
{
    qsizetype best = -1;
    qsizetype bestEnd = -1;
    for (const QString &variant : schemeVariants(site)) {
        const QString needle = variant + path;
        const qsizetype at = address.indexOf(needle);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            bestEnd = at + needle.size();
        }
    }
    return bestEnd;
}

bool SiteAddresses::isRoot(const QString &address, const QString &site)
{
    // This is an exact string match: a query, a fragment or a missing trailing slash means the
    // address is not the root.
    return schemeVariants(site).contains(address);
}

} // namespace kaede
