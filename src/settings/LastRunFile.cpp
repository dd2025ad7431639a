/*
 * Reads and writes the 30-line last-run settings through LineFile, and the SettingsText helpers
 * convert each line. apply runs one reader per cell and writes straight into m_values, so lines
 * before a failing one stay applied. toFile writes the same 30 positions back in the same order.
 * The defaults come from the constructor arguments, which must be set before m_values is filled.
 */
#include "settings/LastRunFile.h"

#include <QDir>
#include <cmath>
#include <functional>

namespace kaede {

namespace SettingsText {

bool toNumber(const QString &text, double *value)
{
    bool ok = false;
    // Leading and trailing spaces are ignored, so " 12.5 " reads as 12.5; infinities and NaN are
    // refused.
    const double number = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(number)) {
        *value = number;
        return true;
    }
    return false;
}

bool toWholeNumber(const QString &text, int *value)
{
    double number = 0;
    // Magnitudes beyond the int range are refused before the cast. Within it the value rounds with
    // nearbyint, so "3.6" gives 4 and "2.5" gives 2 under the default rounding mode.
    if (!toNumber(text, &number) || std::fabs(number) > 2147483647.0)
        return false;
    *value = static_cast<int>(std::nearbyint(number));
    return true;
}

bool toFlag(const QString &text, bool *value)
{
    const QString word = text.trimmed();
    // The words match in any case, such as "true" or "TRUE". Anything else must be a number, so
    // "-1" and "0.5" read as true and "0" as false.
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    double number = 0;
    if (!toNumber(text, &number))
        return false;
    *value = number != 0;
    return true;
}

bool toCheck(const QString &text, bool *value)
{
    int number = 0;
    // Rounds before the range check: "1.4" becomes 1 and reads as checked, while "2.6" rounds to 3
    // and is refused.
    if (!toWholeNumber(text, &number) || number < 0 || number > 2)
        return false;
    *value = number != 0;
    return true;
}

QString fromCheck(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

QString fromFlag(bool flag)
{
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

QString fromNumber(double value)
{
    // Gives the shortest text that reads back as the same double, e.g. 0.1 gives "0.1" and 600
    // gives "600".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString fromOptional(const QString &text)
{
    // An empty value would end the file's content at that line, so it is written as the unset
    // word, and toOptional turns that word back into empty.
    return text.isEmpty() ? LineFile::unsetWord() : text;
}

QString toOptional(const QString &text)
{
    return text == LineFile::unsetWord() ? QString() : text;
}

} // namespace SettingsText

using namespace SettingsText;

LastRunFile::LastRunFile(const QString &registrationPage, const QString &programFolder,
                         int fontBarUnit)
    : m_registrationPage(registrationPage), m_programFolder(programFolder),
      m_fontBarUnit(fontBarUnit)
{
    // Assigned in the body, not the initializer list: m_values is declared first, so defaults()
    // has to wait until the two strings and the unit are set.
    m_values = defaults();
}

QStringList LastRunFile::defaultTemplatePieces(const QString &programFolder)
{
    const QString readme = QDir(programFolder).filePath(QStringLiteral("readme.htm"));
    return {
        QStringLiteral(
            "<HTML><BODY aLink=white bgColor=#000066 link=white text=white vLink=white>"),
        QStringLiteral("ブラウザ登録リスト<title>ブラウザ登録リスト</title>"),
        QStringLiteral("<center><TABLE BORDER=0 width=90%><font size = 3>"),
        QStringLiteral("<font size = 3>"),
        QStringLiteral("</center></TABLE>"),
        QStringLiteral("<br><A href='") + readme + QStringLiteral("'>readme.htm</a>"),
        QStringLiteral("<br>"),
        QStringLiteral("</font></BODY></HTML>"),
    };
}

LastRunFile::Values LastRunFile::defaults() const
{
    Values v;
    v.homeAddress = m_registrationPage;
    v.secondPath = m_registrationPage;
    // For example, a unit of 300 gives a default end of 600.
    v.fontBarEnd = 2.0 * m_fontBarUnit;
    v.templatePieces = defaultTemplatePieces(m_programFolder);
    return v;
}

int LastRunFile::apply(const LineFile &file)
{
    // Each reader captures v by reference and writes its field only when the text converts, so a
    // failing line leaves its field unchanged.
    Values &v = m_values;
    // One reader per line, in file order; the first failing reader ends the apply.
    const std::function<bool(const QString &)> readers[kLineCount] = {
        [&](const QString &t) { return toCheck(t, &v.startInSongList); },
        [&](const QString &t) { return toCheck(t, &v.startInAllPanes); },
        [&](const QString &t) { return toCheck(t, &v.repeatOne); },
        [&](const QString &t) { return toCheck(t, &v.repeatAll); },
        [&](const QString &t) { return toCheck(t, &v.random); },
        [&](const QString &t) { return toCheck(t, &v.playOnDrop); },
        [&](const QString &t) { return toCheck(t, &v.showFolderNames); },
        [&](const QString &t) { return toCheck(t, &v.resumeAtStart); },
        [&](const QString &t) { return toCheck(t, &v.askResumeAtExit); },
        [&](const QString &t) { return toCheck(t, &v.neverResume); },
        [&](const QString &t) {
            // Text fields accept any line, even an empty one.
            v.homeAddress = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            double size = 0;
            if (!toNumber(t, &size))
                return false;
            // Once the text converts, the size is kept as the line's own text; the number serves
            // only as a check.
            v.fontSize = t;
            return true;
        },
        [&](const QString &t) { return toCheck(t, &v.normalPlay); },
        [&](const QString &t) { return toFlag(t, &v.resumeFlag); },
        [&](const QString &t) { return toWholeNumber(t, &v.currentIndex); },
        [&](const QString &t) { return toNumber(t, &v.position); },
        [&](const QString &t) { return toCheck(t, &v.startInTray); },
        [&](const QString &t) {
            v.secondPath = toOptional(t);
            return true;
        },
        [&](const QString &t) { return toNumber(t, &v.fontBarEnd); },
        [&](const QString &t) { return toCheck(t, &v.bookmarksInOrder); },
        [&](const QString &t) {
            bool ignored = false;
            if (!toCheck(t, &ignored))
                return false;
            // Like the font size, this is kept as the line's text once it passes the 0 to 2 check,
            // so "2" stays "2" here, whereas the toCheck fields turn it into true and write it
            // back as "1".
            v.hideScrollBars = t;
            return true;
        },
        [&](const QString &t) {
            // Indexing needs templatePieces to hold at least eight entries, as defaults()
            // provides.
            v.templatePieces[0] = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            v.templatePieces[1] = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            v.templatePieces[2] = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            v.templatePieces[3] = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            v.templatePieces[4] = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            v.templatePieces[5] = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            v.templatePieces[6] = toOptional(t);
            return true;
        },
        [&](const QString &t) {
            v.templatePieces[7] = toOptional(t);
            return true;
        },
        [&](const QString &t) { return toFlag(t, &v.swapped); },
    };
    for (int line = 0; line < kLineCount; ++line) {
        // Cells past a file's content are empty, and an empty cell fails every numeric reader, so
        // a short file stops at its first missing numeric line; an empty file returns 0.
        if (!readers[line](file.cell(line)))
            return line;
    }
    return kLineCount;
}

LineFile LastRunFile::toFile() const
{
    const Values &v = m_values;
    // With the flag off, the index and the position are written as "0" whatever they hold.
    const bool resume = v.resumeFlag;
    QStringList lines = {
        fromCheck(v.startInSongList),
        fromCheck(v.startInAllPanes),
        fromCheck(v.repeatOne),
        fromCheck(v.repeatAll),
        fromCheck(v.random),
        fromCheck(v.playOnDrop),
        fromCheck(v.showFolderNames),
        fromCheck(v.resumeAtStart),
        fromCheck(v.askResumeAtExit),
        fromCheck(v.neverResume),
        fromOptional(v.homeAddress),
        v.fontSize,
        fromCheck(v.normalPlay),
        fromFlag(resume),
        resume ? QString::number(v.currentIndex) : QStringLiteral("0"),
        resume ? fromNumber(v.position) : QStringLiteral("0"),
        fromCheck(v.startInTray),
        fromOptional(v.secondPath),
        fromNumber(v.fontBarEnd),
        fromCheck(v.bookmarksInOrder),
        v.hideScrollBars,
    };
    // With eight pieces this makes 21 + 8 + 1 = 30 lines.
    for (const QString &piece : v.templatePieces)
        lines.append(fromOptional(piece));
    lines.append(fromFlag(v.swapped));
    LineFile file;
    // LineFile writes only up to the first empty cell, so every line here must be non-empty for
    // the lines after it to be kept.
    file.setContent(lines);
    return file;
}

} // namespace kaede
