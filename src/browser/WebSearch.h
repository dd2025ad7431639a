#pragma once

#include "browser/SiteAddresses.h"
#include "browser/WebSearchSite.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace kaede {

class BrowserComponent;
class BrowserPaneController;
class Clock;
class Prompter;
class Ticker;

// Searches a keyword on a site by filling and sending the search form of the site's own page in
// the browser pane. When the page shown lacks the form, the site's home page is loaded and
// waited for (261 rounds of one tick, a tick ending at the clock's next whole second), then
// filled; when the home page lacks the form as well, the site's search address is loaded with
// the keyword, so that a search never silently does nothing. A home page that never comes ends
// in a message.
//
// Nothing blocks: every wait is a timer of the clock and every step a callback, so the window
// stays responsive. One search runs at a time; a new one replaces a search still waiting, and
// `cancel` (the main window is closing) ends it without a word.
class WebSearch : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        FormSent,      // the site's form took the keyword
        SearchAddress, // the form was missing: the search address was loaded
        TimedOut,      // the home page never came: the message was shown
        Cancelled,
    };
    Q_ENUM(Outcome)

    static constexpr int kHomeRounds = 261;

    WebSearch(BrowserPaneController &pane, Clock &clock, Prompter &prompter, SiteAddresses sites,
              QObject *parent = nullptr);
    ~WebSearch() override;

    void search(WebSearchSite site, const QString &keyword);
    void cancel();
    bool isRunning() const { return m_running; }
    // A wait is under way: the search goes on when the clock reaches the tick's end.
    bool isWaitingForTick() const;

    // The song list searches one song's name: not several selected songs, not a missing song.
    static bool acceptsSong(const QString &songName, int selectedCount);
    // The end of a tick that starts at `nowMs`: the first whole second later than 0.1 s after.
    static qint64 tickEnd(qint64 nowMs);
    static QString homeOf(const SiteAddresses &sites, WebSearchSite site);
    // The site's own search address with the keyword, percent-encoded.
    static QString searchAddress(const SiteAddresses &sites, WebSearchSite site,
                                 const QString &keyword);

Q_SIGNALS:
    void ended(kaede::WebSearch::Outcome outcome);

private:
    using Then = std::function<void()>;
    using Answer = std::function<void(bool ok)>;
    using Step = std::function<void(BrowserComponent *browser, Answer done)>;

    void searchGoogle();
    void searchYoutube();
    void searchNiconico(const QString &location);
    void googleForm(Answer done);
    void youtubeForm(Answer done);
    void niconicoHomeForm();

    // Runs one form step on the page shown; `done` learns whether it found its element.
    void run(const Step &step, Answer done);
    void readLocation(std::function<void(const QString &url)> done);
    void waitTick(Then then);
    void onTick();
    void retryAtHome(Then arrived);
    void waitForHome(int round, Then arrived);
    // The form took the keyword, or the search address takes it.
    void sentOrFallBack(bool sent);
    void fallBack();
    void finish(Outcome outcome);
    // Wraps a continuation so that it runs only while the search that made it is the current
    // one.
    template <typename F> auto current(F f);

    BrowserPaneController &m_pane;
    Clock &m_clock;
    Prompter &m_prompter;
    SiteAddresses m_sites;
    std::unique_ptr<Ticker> m_ticker;
    Then m_afterTick;
    WebSearchSite m_site = WebSearchSite::Google;
    QString m_keyword;
    bool m_running = false;
    quint64 m_generation = 0;
};

} // namespace kaede
