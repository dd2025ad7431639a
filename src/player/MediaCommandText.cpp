/*
 * Splits command texts into a keyword, a quoted path and a suffix, and joins them back.
 */
#include "player/MediaCommandText.h"

namespace kaede {

MediaCommandText MediaCommandText::parse(const QString &command)
{
    MediaCommandText parsed;
    const qsizetype firstQuote = command.indexOf(u'"');
    // The path runs from the first quote to the last, so it may hold quotes: `play "a"b.mp3" from
    // 5` gives the path `a"b.mp3` and the suffix `from 5`.
    const qsizetype lastQuote = command.lastIndexOf(u'"');
    if (firstQuote < 0 || lastQuote <= firstQuote)
        return parsed;
    parsed.keyword = command.left(firstQuote).trimmed();
    parsed.path = command.mid(firstQuote + 1, lastQuote - firstQuote - 1);
    parsed.suffix = command.mid(lastQuote + 1).trimmed();
    parsed.valid = !parsed.keyword.isEmpty();
    return parsed;
}

QString MediaCommandText::build(const QString &keyword, const QString &path, const QString &suffix)
{
    // The suffix is appended unchanged, so it must bring its own leading space.
    return keyword + u' ' + u'"' + path + u'"' + suffix;
}

} // namespace kaede
