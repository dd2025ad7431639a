#include "appearance/ColourValue.h"

#include <cmath>
#include <limits>

namespace kaede {

namespace {

std::optional<qint32> parseHex(QStringView digits)
{
    // "&H" and up to eight digits; more would not fit 32 bits. The bits are taken as they stand, so
    // "&H80000005" is the negative number of the desktop's window colour.
    if (digits.endsWith(u'&'))
        digits.chop(1);
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const quint32 bits = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<qint32>(bits);
}

std::optional<qint32> parseDecimal(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isDigit() && c != u'-' && c != u'+' && c != u'.')
            return std::nullopt;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // A fraction rounds to the nearest whole number, halves to the even one.
    const double whole = std::nearbyint(number);
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(whole);
}

// What each desktop colour number means, taken from the desktop's palette.
QColor systemColour(int index, const QPalette &desktop)
{
    using P = QPalette;
    switch (index) {
    case 0:  // scroll bar
    case 22: // light edge of 3-D elements
        return desktop.color(P::Midlight);
    case 1:  // desktop
    case 12: // application workspace
    case 16: // button shadow
        return desktop.color(P::Dark);
    case 2:  // active title bar
    case 13: // selection
    case 27: // gradient of the active title bar
    case 29: // selected menu item
        return desktop.color(P::Highlight);
    case 3:  // inactive title bar
    case 28: // gradient of the inactive title bar
        return desktop.color(P::Mid);
    case 4:  // menu
    case 30: // menu bar
        return desktop.color(P::Window);
    case 5: // window background
        return desktop.color(P::Base);
    case 6:  // window frame
    case 21: // dark shadow of 3-D elements
        return desktop.color(P::Shadow);
    case 7: // menu text
        return desktop.color(P::WindowText);
    case 8: // window text
        return desktop.color(P::Text);
    case 9:  // title text
    case 14: // selected text
        return desktop.color(P::HighlightedText);
    case 10: // active border
    case 11: // inactive border
    case 15: // button face
        return desktop.color(P::Button);
    case 17: // disabled text
        return desktop.color(P::Disabled, P::Text);
    case 18: // button text
        return desktop.color(P::ButtonText);
    case 19: // inactive title text
        return desktop.color(P::Inactive, P::WindowText);
    case 20: // button highlight
        return desktop.color(P::Light);
    case 23: // tool tip text
        return desktop.color(P::ToolTipText);
    case 24: // tool tip background
        return desktop.color(P::ToolTipBase);
    case 26: // hot-tracked item
        return desktop.color(P::Link);
    default:
        return {};
    }
}

} // namespace

std::optional<qint32> ColourValue::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive))
        return parseHex(QStringView(trimmed).mid(2));
    return parseDecimal(trimmed);
}

bool ColourValue::isSystem(qint32 value)
{
    return (static_cast<quint32>(value) & 0xFF000000u) == kSystemFlag;
}

bool ColourValue::isColour(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    if (bits <= 0x00FFFFFFu)
        return true;
    const quint32 index = bits & ~kSystemFlag;
    return isSystem(value) && index <= kLastSystemColour && index != 25;
}

std::optional<qint32> ColourValue::parseColour(const QString &text)
{
    const std::optional<qint32> value = parse(text);
    if (value && isColour(*value))
        return value;
    return std::nullopt;
}

QColor ColourValue::toColor(qint32 value, const QPalette &desktop)
{
    if (!isColour(value))
        return {};
    const auto bits = static_cast<quint32>(value);
    if (isSystem(value))
        return systemColour(static_cast<int>(bits & 0xFFu), desktop);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

qint32 ColourValue::fromColor(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace kaede
