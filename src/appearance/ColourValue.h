#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

namespace kaede {

// A colour value as the scheme keeps it: a 32-bit integer written as decimal text ("-2147483643",
// "65280") or as "&H" and hexadecimal digits with an optional trailing "&" ("&HFF00&"). The
// integer is 0x00BBGGRR, red in the low byte; a top byte of 0x80 names a colour of the desktop by
// its number in the low byte.
class ColourValue {
public:
    static constexpr quint32 kSystemFlag = 0x80000000u;
    // The desktop colours the scheme may name: 0 to 30, of which 25 names none.
    static constexpr int kLastSystemColour = 30;

    // The integer the text stands for; nothing when it is not a number in the 32-bit range.
    static std::optional<qint32> parse(const QString &text);
    // A colour the screen can show: an RGB value or a desktop colour that exists.
    static bool isColour(qint32 value);
    // parse() of a text that is a colour.
    static std::optional<qint32> parseColour(const QString &text);

    static bool isSystem(qint32 value);
    // The colour as it shows; desktop colours are taken from `desktop`.
    static QColor toColor(qint32 value, const QPalette &desktop);
    static qint32 fromColor(const QColor &colour);
    static QString toText(qint32 value) { return QString::number(value); }
};

} // namespace kaede
