#pragma once

#include "browser/WebSearchSite.h"

namespace kaede {

class LineFile;
class SettingsFolder;

// The two saved choices of the web search ("オプ.txt", eight lines "True"/"False"): which text the
// search window proposes when it opens (lines 0 to 4) and which site the Enter key searches
// (lines 5 to 7). Exactly one line of each group is "True".
class SearchOptions {
public:
    enum Proposal {
        SelectedSong = 0,
        LastKeyword = 1,
        ClipboardText = 2,
        PageTitle = 3,
        NoProposal = 4,
    };
    static constexpr int kProposalCount = 5;

    Proposal proposal() const { return m_proposal; }
    void setProposal(Proposal proposal) { m_proposal = proposal; }
    WebSearchSite enterSite() const { return m_enterSite; }
    void setEnterSite(WebSearchSite site) { m_enterSite = site; }

    // A new file, or one whose first or last line is empty, gets the defaults (the selected song,
    // Google), written at once. A group without a "True" line keeps its default.
    void load(SettingsFolder &settings);
    bool save(SettingsFolder &settings) const;

    LineFile toFile() const;
    void apply(const LineFile &file);

private:
    Proposal m_proposal = SelectedSong;
    WebSearchSite m_enterSite = WebSearchSite::Google;
};

} // namespace kaede
