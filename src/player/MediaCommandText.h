#pragma once

#include <QString>

namespace kaede {

// One command text split into its parts: keyword, the quoted path and what follows the path.
// The path is taken between the first and the last double quote, so a file name that holds a double
// quote itself still names the right file and cannot leak into the keyword or the suffix.
struct MediaCommandText {
    QString keyword;
    QString path;
    QString suffix; // without the blank after the closing quote, e.g. "length" or "to 1500"
    bool valid = false;

    static MediaCommandText parse(const QString &command);
    // keyword, blank, quote, path, quote, suffix (the suffix brings its own leading blank).
    static QString build(const QString &keyword, const QString &path, const QString &suffix = {});
};

} // namespace kaede
