/*
 * Builds the text of the registration page from the entries and eight template pieces: pieces 0 to
 * 3 come before the links, then a total line, then pieces 4 to 7. Each entry becomes an escaped
 * link. The first entry also gets a picture when its address is a picture or shortcut. Video
 * entries get spacing and, while the players are on, player fragments. previewText builds the same
 * layout from the settings window's pieces as typed, without the picture or the spacing after
 * video links.
 */
#include "browser/RegistrationPage.h"

#include "browser/EmbedCodes.h"
#include "browser/RegistrationPageEscape.h"
#include "browser/RegistrationTexts.h"
#include "settings/LastRunFile.h"

#include <algorithm>

namespace kaede::RegistrationPage {

namespace page = browserTexts::registration::page;

namespace {

constexpr double kPictureSide = 400.0;

QString piece(const QStringList &pieces, int index)
{
    // A missing index gives an empty string through value() before the conversion.
    return SettingsText::toOptional(pieces.value(index));
}

QString joinedPieces(const QStringList &pieces, int first, int count)
{
    QString text;
    for (int i = first; i < first + count; ++i)
        text += piece(pieces, i);
    return text;
}

QString link(const RegistrationEntry &entry)
{
    return page::linkStart() + htmlEscaped(entry.address) + page::linkMiddle() +
           htmlEscaped(entry.name) + page::linkEnd() + page::lineEnd();
}

QString picture(const QString &address)
{
    return page::pictureStart() + htmlEscaped(address) + page::pictureEnd();
}

// Spacing and players above a video entry's link, while the players are on.
QString players(const RegistrationEntry &entry, const Sources &s)
{
    if (!s.embed.playersOn || !EmbedCodes::isVideoEntry(entry.address, s.sites))
        return {};
    return EmbedCodes::spacing(entry.address, s.embed, s.sites) +
           EmbedCodes::fragments(entry.address, entry.name, s.embed, s.sites);
}

QString pageEntry(int index, const Sources &s)
{
    const RegistrationEntry &entry = s.entries.at(index);
    QString text;
    // Only the first entry can be shown as a picture.
    if (index == 0 && isPictureOrShortcut(entry.address))
        text += picture(entry.address);
    text += players(entry, s);
    text += link(entry);
    // Spacing follows a video link whether or not the players are on.
    if (EmbedCodes::isVideoEntry(entry.address, s.sites))
        text += EmbedCodes::spacing(entry.address, s.embed, s.sites);
    return text;
}

} // namespace

bool isPictureOrShortcut(const QString &address)
{
    const QStringList marks = page::pictureOrShortcutMarks();
    return std::any_of(marks.begin(), marks.end(),
                       [&](const QString &mark) { return address.contains(mark); });
}

QString pageText(const Sources &s)
{
    const QString crlf = page::lineEnd();
    QString text = joinedPieces(s.pieces, 0, 4) + crlf;
    for (int i = 0; i < s.entries.size(); ++i)
        text += pageEntry(i, s);
    text += page::totalStart() + page::totalWord() +
            browserTexts::registration::countText(static_cast<int>(s.entries.size())) + crlf +
            crlf + crlf + page::lineBreak() + crlf;
    text += joinedPieces(s.pieces, 4, 4);
    text += crlf;
    return text;
}

// The boxes of the settings window are used as they stand.
QString previewText(const Sources &s)
{
    const QString crlf = page::lineEnd();
    QString text;
    for (int i = 0; i < 4; ++i)
        text += s.pieces.value(i) + crlf;
    text += crlf + crlf;
    for (const RegistrationEntry &entry : s.entries)
        text += players(entry, s) + link(entry);
    text += page::lineBreak() +
            browserTexts::registration::countText(static_cast<int>(s.entries.size())) + crlf +
            crlf + crlf;
    for (int i = 4; i < 8; ++i)
        text += s.pieces.value(i) + crlf;
    text += crlf;
    return text;
}

double pictureZoom(const QSize &size)
{
    // A missing or empty size gives 0, which runPageStep skips.
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    // Zooms so the shorter side becomes 400: 800 by 600 gives max(0.5, 0.667) = 0.667, and 600 ×
    // 0.667 = 400.
    return std::max(kPictureSide / size.width(), kPictureSide / size.height());
}

} // namespace kaede::RegistrationPage
