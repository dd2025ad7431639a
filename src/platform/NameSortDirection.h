#pragma once

namespace kaede {

// The one direction shared by the program's name sorts (the song list, the lists of the collection
// window, the folder display rules): ascending at start, and every sort flips it, so sorting twice
// gives ascending, then descending.
class NameSortDirection {
public:
    bool isAscending() const { return m_ascending; }
    void flip() { m_ascending = !m_ascending; }
    void setAscending() { m_ascending = true; }

private:
    bool m_ascending = true;
};

} // namespace kaede
