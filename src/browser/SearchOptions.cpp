/*
 * Keeps the two web search choices in a line file: five proposal flags, then one flag per site.
 * `load` reads the file through the settings folder and passes it to `apply`, which picks the
 * first "True" of each group. `toFile` builds the reverse of that, and `save` stores what `toFile`
 * builds. A file with an empty first or last line is replaced with the defaults at once, so the
 * next load finds a full file.
 */
#include "browser/SearchOptions.h"

#include "browser/WebSearchTexts.h"
#include "settings/LastRunFile.h"
#include "settings/LineFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace {

constexpr int kFirstSiteLine = SearchOptions::kProposalCount;
constexpr int kLineCount = kFirstSiteLine + kWebSearchSiteCount;

// The first line of the group that reads "True", or -1.
int firstTrue(const LineFile &file, int first, int count)
{
    // `i` counts within the group, so for the site group a "True" on line kFirstSiteLine + 1
    // returns 1. A cell that does not parse as a flag counts as not true.
    for (int i = 0; i < count; ++i) {
        bool flag = false;
        if (SettingsText::toFlag(file.cell(first + i), &flag) && flag)
            return i;
    }
    return -1;
}

} // namespace

void SearchOptions::load(SettingsFolder &settings)
{
    const LineFile file = settings.load(browserTexts::webSearch::optionsFile());
    // Only the two ends are checked; an empty line in between is left to `apply`.
    if (file.cell(0).isEmpty() || file.cell(kLineCount - 1).isEmpty()) {
        *this = SearchOptions();
        save(settings);
        return;
    }
    apply(file);
}

void SearchOptions::apply(const LineFile &file)
{
    const int proposal = firstTrue(file, 0, kProposalCount);
    // The group index is cast straight to the enum, so the line order must follow the enum values.
    m_proposal = proposal >= 0 ? static_cast<Proposal>(proposal) : SelectedSong;
    const int site = firstTrue(file, kFirstSiteLine, kWebSearchSiteCount);
    m_enterSite = site >= 0 ? static_cast<WebSearchSite>(site) : WebSearchSite::Google;
}

LineFile SearchOptions::toFile() const
{
    LineFile file;
    // Exactly one line per group matches the current choice, which is the line `apply` will find
    // first.
    for (int i = 0; i < kProposalCount; ++i)
        file.setCell(i, SettingsText::fromFlag(i == m_proposal));
    for (int i = 0; i < kWebSearchSiteCount; ++i)
        file.setCell(kFirstSiteLine + i,
                     SettingsText::fromFlag(i == static_cast<int>(m_enterSite)));
    return file;
}

bool SearchOptions::save(SettingsFolder &settings) const
{
    return settings.save(browserTexts::webSearch::optionsFile(), toFile());
}

} // namespace kaede
