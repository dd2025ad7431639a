#pragma once

#include "browser/SearchOptions.h"
#include "browser/WebSearchHistory.h"
#include "browser/WebSearchSite.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kaede {

class SettingsFolder;
struct Services;

// The state and rules of the web search window: the keyword box with the history as its list, the
// proposal mode it shows, the site ticked, and what each of its controls does. A new form is made
// each time the window opens; the options outlive it.
class WebSearchForm {
public:
    // Where the proposals come from: the song list and the browser pane.
    struct Sources {
        std::function<QString()> selectedSongName;
        std::function<QString()> pageTitle;
    };
    struct Request {
        WebSearchSite site;
        QString keyword;
        bool operator==(const Request &) const = default;
    };

    WebSearchForm(SettingsFolder &settings, SearchOptions &options, Services &services,
                  Sources sources);

    // Opening: the history is read, the box proposes the text of the saved mode, or of `once`
    // for this opening only (the saved mode stays).
    void open(std::optional<SearchOptions::Proposal> once = {});

    QString text() const { return m_text; }
    QStringList keywords() const { return m_history.keywords(); }
    SearchOptions::Proposal proposalShown() const { return m_proposalShown; }
    WebSearchSite siteTicked() const { return m_siteTicked; }
    QString proposedText(SearchOptions::Proposal proposal) const;

    // A keyword is one line: line breaks are removed at once.
    void setText(const QString &text);
    void paste();
    void clearText() { m_text.clear(); }
    // The choice list: the box takes the mode's text and the mode is saved.
    void chooseProposal(SearchOptions::Proposal proposal);
    // An option button: its site becomes the Enter-key site, saved.
    void tickSite(WebSearchSite site);

    // "検索" on the site ticked, and Enter on the Enter-key site: the search to run, or nothing
    // (with a beep) when the box is empty. The history takes the keyword first.
    std::optional<Request> search();
    std::optional<Request> searchWithEnter();

    // The window's menu.
    void deleteOneKeyword();
    void deleteAllKeywords();

private:
    std::optional<Request> searchOn(WebSearchSite site);

    SettingsFolder &m_settings;
    SearchOptions &m_options;
    Services &m_services;
    Sources m_sources;
    WebSearchHistory m_history;
    QString m_text;
    SearchOptions::Proposal m_proposalShown;
    WebSearchSite m_siteTicked;
};

} // namespace kaede
