/*
 * Runs a search as a chain of asynchronous steps on the browser pane. `search` starts a new
 * generation and picks the site's route, and each route fills and sends a form through `run`. When
 * a step fails, the pane goes to the site's home page (`retryAtHome`, then `waitForHome` polls the
 * location once per tick), or `fallBack` loads the search address. Each form step's answer is
 * wrapped by `current`, so answers from a replaced or cancelled search are dropped. `m_running`,
 * `m_generation` and `m_afterTick` are the shared state; `finish` clears `m_running` and emits
 * `ended`.
 */
#include "browser/WebSearch.h"

#include "browser/BrowserComponent.h"
#include "browser/BrowserPaneController.h"
#include "browser/WebSearchTexts.h"
#include "platform/Clock.h"
#include "platform/Services.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace kaede {

namespace texts = browserTexts::webSearch;

namespace {

// The names the sites' search forms give their fields, and where in the page they are.
const QString kGoogleField = QStringLiteral("q");
const QString kGoogleButton = QStringLiteral("btnG");
const QString kYoutubeField = QStringLiteral("search_query");
constexpr int kYoutubeForm = 1;
const QString kNiconicoField = QStringLiteral("s");
constexpr int kNiconicoForm = 0;
constexpr int kNiconicoHomeField = 1;
constexpr int kNiconicoHomeButton = 2;
// niconico pages that carry its small search form.
const QStringList kNiconicoFormPages{QStringLiteral("watch"), QStringLiteral("search/"),
                                     QStringLiteral("ranking/mylist/daily/all")};

// Times are in milliseconds.
constexpr qint64 kSecond = 1000;
constexpr qint64 kTickMargin = 100;

} // namespace

WebSearch::WebSearch(BrowserPaneController &pane, Clock &clock, Prompter &prompter,
                     SiteAddresses sites, QObject *parent)
    : QObject(parent), m_pane(pane), m_clock(clock), m_prompter(prompter),
      m_sites(std::move(sites)), m_ticker(clock.createTicker())
{
    // Single-shot: each `waitTick` starts it for one wait, and `onTick` runs the stored step.
    m_ticker->setSingleShot(true);
    connect(m_ticker.get(), &Ticker::timeout, this, &WebSearch::onTick);
}

WebSearch::~WebSearch() = default;

bool WebSearch::acceptsSong(const QString &songName, int selectedCount)
{
    return selectedCount < 2 && !songName.isEmpty();
}

qint64 WebSearch::tickEnd(qint64 nowMs)
{
    // For example, now = 1850 gives 2000, a wait of 150 ms; now = 1950 gives 3000, a wait of 1050
    // ms. Every wait lies between 101 and 1100 ms.
    return ((nowMs + kTickMargin) / kSecond + 1) * kSecond;
}

QString WebSearch::homeOf(const SiteAddresses &sites, WebSearchSite site)
{
    switch (site) {
    case WebSearchSite::Google:
        return sites.google;
    case WebSearchSite::Niconico:
        return sites.niconico;
    case WebSearchSite::Youtube:
        return sites.youtube;
    }
    // Reached only for a value outside the three enumerators, which yields an empty home.
    return {};
}

QString WebSearch::searchAddress(const SiteAddresses &sites, WebSearchSite site,
                                 const QString &keyword)
{
    QString path;
    switch (site) {
    case WebSearchSite::Google:
        path = texts::googleSearchPath();
        break;
    case WebSearchSite::Niconico:
        path = texts::niconicoSearchPath();
        break;
    case WebSearchSite::Youtube:
        path = texts::youtubeSearchPath();
        break;
    }
    // The keyword is percent-encoded from UTF-8, so spaces and non-ASCII text survive in the
    // address; "a b" becomes "a%20b".
    return homeOf(sites, site) + path + QString::fromLatin1(QUrl::toPercentEncoding(keyword));
}

bool WebSearch::isWaitingForTick() const
{
    return m_ticker->isActive();
}

template <typename F> auto WebSearch::current(F f)
{
    // The generation is captured when the wrapper is made, not when it runs. `search` and `cancel`
    // both increment `m_generation`, so a callback from an earlier search sees a different number
    // and does nothing. The `QPointer` also drops callbacks that arrive after this object is
    // destroyed.
    return [self = QPointer<WebSearch>(this), generation = m_generation, f](auto &&...args) {
        if (self && self->m_running && self->m_generation == generation)
            f(std::forward<decltype(args)>(args)...);
    };
}

void WebSearch::search(WebSearchSite site, const QString &keyword)
{
    // A running search ends as Cancelled before the new generation starts, so listeners see the
    // old search end first.
    cancel();
    ++m_generation;
    m_running = true;
    m_site = site;
    m_keyword = keyword;
    switch (site) {
    case WebSearchSite::Google:
        searchGoogle();
        break;
    case WebSearchSite::Youtube:
        searchYoutube();
        break;
    case WebSearchSite::Niconico:
        // niconico first reads the page's address, because the form to use depends on which page
        // is shown.
        readLocation(current([this](const QString &url) { searchNiconico(url); }));
        break;
    }
}

void WebSearch::cancel()
{
    if (!m_running)
        return;
    ++m_generation;
    m_ticker->stop();
    m_afterTick = nullptr;
    finish(Outcome::Cancelled);
}

void WebSearch::finish(Outcome outcome)
{
    m_running = false;
    Q_EMIT ended(outcome);
}

// ---- the sites ----------------------------------------------------------------------------

void WebSearch::searchGoogle()
{
    googleForm(current([this](bool sent) {
        if (sent)
            return finish(Outcome::FormSent);
        // The second attempt ends through `sentOrFallBack`, so a home page without the form leads
        // to the search address instead of another retry.
        retryAtHome([this] { googleForm(current([this](bool sent) { sentOrFallBack(sent); })); });
    }));
}

// The keyword into the first "q", then a click on the first "btnG"; both must be there.
void WebSearch::googleForm(Answer done)
{
    const QString keyword = m_keyword;
    run([keyword](BrowserComponent *b, Answer d) { b->setFieldValue(kGoogleField, keyword, d); },
        current([this, done](bool filled) {
            // The click runs even when filling failed; `done` gets true only if both steps
            // succeeded.
            run([](BrowserComponent *b, Answer d) { b->clickNamed(kGoogleButton, d); },
                current([done, filled](bool clicked) { done(filled && clicked); }));
        }));
}

void WebSearch::searchYoutube()
{
    // The first fill only learns whether the field exists; when it does, `youtubeForm` fills it
    // again and sends the form.
    const QString keyword = m_keyword;
    const auto retry = [this] {
        retryAtHome([this] { youtubeForm(current([this](bool sent) { sentOrFallBack(sent); })); });
    };
    run([keyword](BrowserComponent *b, Answer d) { b->setFieldValue(kYoutubeField, keyword, d); },
        current([this, retry](bool found) {
            if (!found)
                return retry();
            youtubeForm(current([this, retry](bool sent) {
                if (sent)
                    return finish(Outcome::FormSent);
                retry();
            }));
        }));
}

// The keyword into "search_query", then the page's second form is sent.
void WebSearch::youtubeForm(Answer done)
{
    const QString keyword = m_keyword;
    run([keyword](BrowserComponent *b, Answer d) { b->setFieldValue(kYoutubeField, keyword, d); },
        current([this, done](bool filled) {
            run([](BrowserComponent *b, Answer d) { b->submitForm(kYoutubeForm, d); },
                current([done, filled](bool sent) { done(filled && sent); }));
        }));
}

void WebSearch::searchNiconico(const QString &location)
{
    const QString home = m_sites.niconico;
    // The home page has a form of its own, so it is recognised first by an exact root match before
    // the pages of kNiconicoFormPages are tried.
    if (SiteAddresses::isRoot(location, home))
        return niconicoHomeForm();
    for (const QString &page : kNiconicoFormPages) {
        // `findAfter` matches the page path anywhere past the root, so an address such as root +
        // "watch/" + an id counts as a watch page.
        if (SiteAddresses::findAfter(location, home, page) < 0)
            continue;
        // The small form of these pages: "s" takes the keyword, a tick later the form goes.
        const QString keyword = m_keyword;
        run([keyword](BrowserComponent *b,
                      Answer d) { b->setFieldValue(kNiconicoField, keyword, d); },
            current([this](bool filled) {
                // The tick is waited out even when filling failed; `filled` carries the failure to
                // the fallback decision after the send.
                waitTick([this, filled] {
                    run([](BrowserComponent *b, Answer d) { b->submitForm(kNiconicoForm, d); },
                        current([this, filled](bool sent) { sentOrFallBack(filled && sent); }));
                });
            }));
        return;
    }
    // Any other niconico page sends the pane to the home page and uses the form there.
    retryAtHome([this] { niconicoHomeForm(); });
}

// The home page: its second <input> takes the keyword, a tick later its third is clicked.
void WebSearch::niconicoHomeForm()
{
    const QString keyword = m_keyword;
    run([keyword](BrowserComponent *b,
                  Answer d) { b->setInputValue(kNiconicoHomeField, keyword, d); },
        current([this](bool filled) {
            waitTick([this, filled] {
                run([](BrowserComponent *b, Answer d) { b->clickInput(kNiconicoHomeButton, d); },
                    current([this, filled](bool clicked) { sentOrFallBack(filled && clicked); }));
            });
        }));
}

void WebSearch::sentOrFallBack(bool sent)
{
    if (sent)
        finish(Outcome::FormSent);
    else
        fallBack();
}

void WebSearch::fallBack()
{
    // The search address needs no form, so this step always ends the search with a result.
    m_pane.navigate(searchAddress(m_sites, m_site, m_keyword));
    finish(Outcome::SearchAddress);
}

// ---- steps and waits ----------------------------------------------------------------------

void WebSearch::run(const Step &step, Answer done)
{
    BrowserComponent *browser = m_pane.browser();
    if (!browser) {
        // Answers come later, never inside the call, as the browser's own do.
        QTimer::singleShot(0, this, [done] { done(false); });
        return;
    }
    step(browser, std::move(done));
}

void WebSearch::readLocation(std::function<void(const QString &url)> done)
{
    BrowserComponent *browser = m_pane.browser();
    if (!browser) {
        // A missing browser or a failed read gives an empty location, which matches neither a root
        // nor a form page.
        QTimer::singleShot(0, this, [done] { done(QString()); });
        return;
    }
    browser->readDocument(
        [done](bool ok, BrowserComponent::DocumentInfo info) { done(ok ? info.url : QString()); });
}

void WebSearch::waitTick(Then then)
{
    // Only one wait can be pending: a second `waitTick` replaces the stored step and restarts the
    // ticker.
    m_afterTick = std::move(then);
    const qint64 now = m_clock.nowMs();
    m_ticker->start(static_cast<int>(tickEnd(now) - now));
}

void WebSearch::onTick()
{
    // A tick that comes after `cancel` or `finish` does nothing; `cancel` also clears
    // `m_afterTick`.
    if (!m_running || !m_afterTick)
        return;
    // The step is moved out and cleared before it runs, so it can itself call `waitTick` and store
    // the next step.
    Then then = std::move(m_afterTick);
    m_afterTick = nullptr;
    then();
}

void WebSearch::retryAtHome(Then arrived)
{
    m_pane.navigate(homeOf(m_sites, m_site));
    // The first location read happens two ticks after navigating: this tick, then the first
    // round's own tick.
    waitTick([this, arrived] { waitForHome(0, arrived); });
}

void WebSearch::waitForHome(int round, Then arrived)
{
    // Rounds run from 0 to kHomeRounds - 1, one tick and one read each, so there are at most 261
    // reads before the TimedOut message.
    if (round >= kHomeRounds) {
        m_prompter.message(texts::siteDidNotAnswer());
        finish(Outcome::TimedOut);
        return;
    }
    waitTick([this, round, arrived] {
        readLocation(current([this, round, arrived](const QString &url) {
            // A location equal to the root under either scheme counts as arrived; one more tick
            // passes before `arrived` fills the form.
            if (SiteAddresses::isRoot(url, homeOf(m_sites, m_site)))
                waitTick(arrived);
            else
                waitForHome(round + 1, arrived);
        }));
    });
}

} // namespace kaede
