/*
 * Swaps the kept list with the current one and returns the old.
 */
#include "player/PreviousSongList.h"

namespace kaede {

QStringList PreviousSongList::swap(const QStringList &currentPaths)
{
    QStringList kept = m_paths;
    m_paths = currentPaths;
    return kept;
}

} // namespace kaede
