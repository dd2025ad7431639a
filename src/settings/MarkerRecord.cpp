#include "settings/MarkerRecord.h"

namespace kaede::MarkerRecord {

bool Scanner::seek(QStringView open)
{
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

} // namespace kaede::MarkerRecord
