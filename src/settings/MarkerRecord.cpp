/*
 * Finds and writes marker-delimited fields. Scanner keeps a position in one line and moves it past
 * each marker it finds, and field searches a single field from the line's start. valueWithout
 * cleans a value before appendField writes it.
 */
#include "settings/MarkerRecord.h"

namespace kaede::MarkerRecord {

bool Scanner::seek(QStringView open)
{
    // Searches from the current position, so successive calls read the fields in line order.
    const qsizetype at = m_line.indexOf(open, m_position);
    if (at < 0)
        return false;
    m_position = at + open.size();
    return true;
}

std::optional<QStringView> Scanner::takeUntil(QStringView close)
{
    const qsizetype at = m_line.indexOf(close, m_position);
    if (at < 0)
        return std::nullopt;
    // Example: on the line "[a]x" at position 1, the close "]" gives "a" and moves the position to
    // 3.
    const QStringView value = m_line.mid(m_position, at - m_position);
    m_position = at + close.size();
    return value;
}

std::optional<QStringView> field(QStringView line, QStringView open, QStringView close)
{
    Scanner scanner(line);
    if (!scanner.seek(open))
        return std::nullopt;
    return scanner.takeUntil(close);
}

QString valueWithout(const QString &text, const QList<QStringView> &markers)
{
    QString clean = text;
    clean.remove(u'\r');
    clean.remove(u'\n');
    // Removing one marker can join the halves of another: go on until none is left.
    for (bool removed = true; removed;) {
        removed = false;
        for (QStringView marker : markers) {
            if (clean.contains(marker)) {
                clean.remove(marker.toString());
                removed = true;
            }
        }
    }
    return clean;
}

} // namespace kaede::MarkerRecord
