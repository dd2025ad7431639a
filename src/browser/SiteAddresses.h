#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace kaede {

// The root addresses of the search and video sites, each ending in "/". They are configuration: the
// defaults are the sites' https roots, and the environment can point them elsewhere (a local test
// server, a mirror) without rebuilding the program.
struct SiteAddresses {
    QString google = QStringLiteral("https://www.google.com/");
    QString youtube = QStringLiteral("https://www.youtube.com/");
    QString niconico = QStringLiteral("https://www.nicovideo.jp/");
    QString niconicoEmbed = QStringLiteral("https://ext.nicovideo.jp/");

    // KAEDE_GOOGLE_ADDRESS, KAEDE_YOUTUBE_ADDRESS, KAEDE_NICONICO_ADDRESS and
    // KAEDE_NICONICO_EMBED_ADDRESS override the defaults; a value without its closing "/" gets one.
    static SiteAddresses fromEnvironment(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // Where `site` followed by `path` occurs in `address`, accepting the site under either http
    // or https: lists kept for years hold http addresses, while pages report https today.
    // Returns the index just past the match, or -1.
    static qsizetype findAfter(const QString &address, const QString &site, const QString &path);
    // Whether `address` is the site's root itself, under either scheme.
    static bool isRoot(const QString &address, const QString &site);
};

} // namespace kaede
