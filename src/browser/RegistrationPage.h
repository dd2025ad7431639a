#pragma once

#include "browser/PlayerEmbedSettings.h"
#include "browser/RegistrationEntry.h"
#include "browser/SiteAddresses.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kaede::RegistrationPage {

// What the generated pages are made of: the entries, the user's own header and footer pieces
// (eight HTML texts, kept raw: they are meant to be markup), and the video settings.
struct Sources {
    const QList<RegistrationEntry> &entries;
    const QStringList &pieces;
    const EmbedSettings::Values &embed;
    const SiteAddresses &sites;
};

bool isPictureOrShortcut(const QString &address);

// The whole text of the registration page file: header pieces 0-3, the entries with their
// players, the total, footer pieces 4-7, and the closing line end.
QString pageText(const Sources &sources);

// The whole text of the preview file, built from the pieces as they stand in the settings window.
QString previewText(const Sources &sources);

// The zoom that makes the shorter side of a picture 400 pixels; 0 when the size is unknown.
double pictureZoom(const QSize &size);

} // namespace kaede::RegistrationPage
