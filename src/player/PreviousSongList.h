#pragma once

#include <QStringList>

namespace kaede {

// A copy of the song list taken just before a drop or a collection command replaces it, so that the
// user can go back to the list as it was. Lives for the run only; restoring swaps the two lists, so
// restoring twice returns to where one started.
class PreviousSongList {
public:
    void take(const QStringList &currentPaths) { m_paths = currentPaths; }
    const QStringList &paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.isEmpty(); }
    // Gives back the kept list and keeps `currentPaths` in its place.
    QStringList swap(const QStringList &currentPaths);

private:
    QStringList m_paths;
};

} // namespace kaede
