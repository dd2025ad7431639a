/*
 * Holds the state of the web search window. open reloads the history and fills the box from a
 * proposal mode. The controls edit the box or change options, and each option change is saved to
 * the settings folder at once. Every search goes through searchOn, which records non-empty text in
 * the history and returns a Request.
 */
#include "browser/WebSearchForm.h"

#include "browser/RegistrationList.h"
#include "platform/Services.h"

namespace kaede {

WebSearchForm::WebSearchForm(SettingsFolder &settings, SearchOptions &options, Services &services,
                             Sources sources)
    : m_settings(settings), m_options(options), m_services(services), m_sources(std::move(sources)),
      m_history(settings), m_proposalShown(options.proposal()), m_siteTicked(options.enterSite())
{
}

void WebSearchForm::open(std::optional<SearchOptions::Proposal> once)
{
    m_history.load();
    // A mode passed as once is shown but not saved; only chooseProposal writes the mode into the
    // options.
    m_proposalShown = once.value_or(m_options.proposal());
    m_siteTicked = m_options.enterSite();
    setText(proposedText(m_proposalShown));
}

QString WebSearchForm::proposedText(SearchOptions::Proposal proposal) const
{
    const auto ask = [](const std::function<QString()> &source) {
        // An unset source gives an empty string instead of calling an empty std::function.
        return source ? source() : QString();
    };
    switch (proposal) {
    case SearchOptions::SelectedSong:
        return ask(m_sources.selectedSongName);
    case SearchOptions::LastKeyword:
        return m_history.newest();
    case SearchOptions::ClipboardText:
        return m_services.clipboard.text();
    case SearchOptions::PageTitle:
        return ask(m_sources.pageTitle);
    case SearchOptions::NoProposal:
        break;
    }
    return {};
}

void WebSearchForm::setText(const QString &text)
{
    // Pastes and proposals also pass through here, so text from any of them becomes a single line.
    m_text = RegistrationList::singleLine(text);
}

void WebSearchForm::paste()
{
    setText(m_services.clipboard.text());
}

void WebSearchForm::chooseProposal(SearchOptions::Proposal proposal)
{
    m_proposalShown = proposal;
    setText(proposedText(proposal));
    m_options.setProposal(proposal);
    m_options.save(m_settings);
}

void WebSearchForm::tickSite(WebSearchSite site)
{
    m_siteTicked = site;
    m_options.setEnterSite(site);
    m_options.save(m_settings);
}

std::optional<WebSearchForm::Request> WebSearchForm::searchOn(WebSearchSite site)
{
    if (m_text.isEmpty()) {
        m_services.beeper.beep();
        return std::nullopt;
    }
    m_history.update(m_text);
    return Request{site, m_text};
}

std::optional<WebSearchForm::Request> WebSearchForm::search()
{
    const std::optional<Request> request = searchOn(m_siteTicked);
    if (request) {
        // The site searched last is the one Enter searches next time.
        m_options.setEnterSite(m_siteTicked);
        m_options.save(m_settings);
    }
    return request;
}

std::optional<WebSearchForm::Request> WebSearchForm::searchWithEnter()
{
    // Unlike search, this uses the saved Enter-key site rather than the ticked one, and it saves
    // no option.
    return searchOn(m_options.enterSite());
}

void WebSearchForm::deleteOneKeyword()
{
    // The box then shows what removeOne returns, which is empty once no keyword remains.
    m_text = m_history.removeOne(m_text);
}

void WebSearchForm::deleteAllKeywords()
{
    m_history.removeAll(m_text);
}

} // namespace kaede
