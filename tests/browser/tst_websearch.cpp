// The searches of the three sites without an engine: which form steps run on which page, the wait
// for a home page on a clock moved by hand, the search address when a form is missing, the
// time-out message, and how a wait ends.
#include "browser/BrowserPaneController.h"
#include "browser/FakeBrowserComponent.h"
#include "browser/WebSearch.h"
#include "browser/WebSearchTexts.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace kaede;
using kaede::test::FakeBrowserComponent;

// Registers WebSearchSite so that it can be a QTest data column.
Q_DECLARE_METATYPE(kaede::WebSearchSite)

namespace {

// The blank and the ampersand make the percent-encoding show as a%20b%26c in every search address.
const QString kKeyword = QStringLiteral("a b&c");

// Each home address ends in a slash, and homeOf and searchAddress append paths to it.
SiteAddresses localSites()
{
    SiteAddresses sites;
    sites.google = "http://127.0.0.1:9/g/";
    sites.youtube = "http://127.0.0.1:9/yt/";
    sites.niconico = "http://127.0.0.1:9/nico/";
    return sites;
}

// Members are built in declaration order, so the pane exists before the search uses it and the
// search exists before the spy connects to its ended signal.
struct Bed {
    test::FakeServices fakes;
    test::ManualClock clock;
    LastRunFile::Values lastRun;
    BrowserPaneController pane{fakes.services, lastRun, {"/settings/page.htm", "/program"}};
    FakeBrowserComponent browser;
    WebSearch search{pane, clock, fakes.prompter, localSites()};
    // The spy records every ended outcome; outcome() reads the last one.
    QSignalSpy ended{&search, &WebSearch::ended};
    // The page the browser shows once it is sent to a site's home; none: it never arrives.
    std::optional<FakeBrowserComponent::Page> home;
    // This counts the seconds that drive has advanced the clock. It is never reset, so a later
    // drive call continues the count against its own maxTicks.
    int ticks = 0;

    // Navigations made while attaching are cleared so that the tests compare only those the search
    // makes.
    Bed()
    {
        pane.attach(&browser);
        browser.navigations.clear();
    }

    // Replaces the whole shown page, clearing any field that is not set here.
    void show(const QString &url, const QStringList &elements)
    {
        browser.shown = {};
        browser.shown.url = url;
        browser.shown.elements = elements;
    }

    // Runs the search until it ends, or until `maxTicks` ticks have passed; every tick moves the
    // clock one second, so each wait ends at the next whole second.
    void drive(int maxTicks = 1000)
    {
        // A navigation added since the last spin counts as the browser arriving, and the home
        // page, if set, is then shown. If no home page is set, the browser never arrives.
        qsizetype seen = browser.navigations.size();
        // The spin bound keeps a search that neither ends nor waits from hanging the test.
        for (int spins = 0; spins < 100000 && search.isRunning(); ++spins) {
            QCoreApplication::processEvents();
            if (browser.navigations.size() > seen) {
                seen = browser.navigations.size();
                if (home)
                    browser.shown = *home;
            }
            // The clock moves only while the search waits for a tick. On reaching maxTicks, drive
            // returns and leaves the search still running, so its mid-wait state can be checked.
            if (search.isWaitingForTick()) {
                if (ticks >= maxTicks)
                    return;
                clock.advance(1000);
                ++ticks;
            }
        }
    }
    WebSearch::Outcome outcome() const
    {
        // With no ended signal this reports Cancelled, so tests that care check ended.size()
        // separately.
        return ended.isEmpty() ? WebSearch::Outcome::Cancelled
                               : ended.last().at(0).value<WebSearch::Outcome>();
    }
};

} // namespace

class WebSearchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // tickEnd is the next whole second, but when that second is within 100 ms it moves one second
    // further: 899 gives 1000, 900 gives 2000, and 7950 is 50 ms from 8000 and gives 9000.
    void aTickEndsAtTheNextWholeSecond_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("end");
        QTest::newRow("on a second") << qint64(0) << qint64(1000);
        QTest::newRow("early in a second") << qint64(250) << qint64(1000);
        QTest::newRow("0.1 s before the next") << qint64(899) << qint64(1000);
        QTest::newRow("within 0.1 s of the next: one more") << qint64(900) << qint64(2000);
        QTest::newRow("later") << qint64(7950) << qint64(9000);
    }
    void aTickEndsAtTheNextWholeSecond()
    {
        QFETCH(qint64, now);
        QFETCH(qint64, end);
        QCOMPARE(WebSearch::tickEnd(now), end);
    }

    // Each row: the site, the page shown and what it carries, what the home page carries once it
    // is asked for; the form steps, the navigations and the outcome.
    void fillsTheFormOfThePageOrOfTheHomePage_data()
    {
        QTest::addColumn<WebSearchSite>("site");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("shownElements");
        QTest::addColumn<QStringList>("homeElements");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("navigations");
        QTest::addColumn<WebSearch::Outcome>("outcome");
        // Browser calls are recorded as "field name=value", "click name", "submit index", "input
        // n=value" and "clickInput n".
        const SiteAddresses s = localSites();
        const QString other = "http://127.0.0.1:9/other.html";
        const QStringList google{"q", "btnG"};
        const QStringList googleSteps{"field q=" + kKeyword, "click btnG"};
        const QStringList youtube{"search_query", "form 1"};
        const QStringList nicoHome{"input 1", "input 2"};
        const QStringList nicoHomeSteps{"input 1=" + kKeyword, "clickInput 2"};
        const QStringList nicoPage{"s", "form 0"};
        const QStringList nicoPageSteps{"field s=" + kKeyword, "submit 0"};
        using O = WebSearch::Outcome;
        using G = WebSearchSite;

        // The Google form is on the shown home page, so the search fills q, clicks btnG and never
        // navigates.
        QTest::newRow("google: its form on the page")
            << G::Google << s.google << google << google << googleSteps << QStringList{}
            << O::FormSent;
        // The steps appear twice, once tried on the shown page and once on the home page after a
        // single navigation.
        QTest::newRow("google: elsewhere, then home")
            << G::Google << other << QStringList{} << google << googleSteps + googleSteps
            << QStringList{s.google} << O::FormSent;
        // An address that merely extends the Google home and a page lacking btnG still send the
        // search home.
        QTest::newRow("google: a page with q but no btnG goes home")
            << G::Google << s.google + "x" << QStringList{"q"} << google
            << googleSteps + googleSteps << QStringList{s.google} << O::FormSent;
        // When the home page has no form either, the second try is followed by a navigation to the
        // search address.
        QTest::newRow("google: no form at home either")
            << G::Google << other << QStringList{} << QStringList{} << googleSteps + googleSteps
            << QStringList{s.google, s.google + "search?q=a%20b%26c"} << O::SearchAddress;

        // On its own page YouTube fills search_query twice before submitting form 1.
        const QStringList youtubeSteps{"field search_query=" + kKeyword,
                                       "field search_query=" + kKeyword, "submit 1"};
        QTest::newRow("youtube: its form on the page")
            << G::Youtube << s.youtube << youtube << youtube << youtubeSteps << QStringList{}
            << O::FormSent;
        // Elsewhere there is one fill attempt, then fill and submit on the home page.
        QTest::newRow("youtube: elsewhere, then home")
            << G::Youtube << other << QStringList{} << youtube
            << QStringList{"field search_query=" + kKeyword} + youtubeSteps.mid(1)
            << QStringList{s.youtube} << O::FormSent;
        // A field without its form runs all three steps, then fill and submit again at home.
        QTest::newRow("youtube: a field without its form goes home")
            << G::Youtube << s.youtube + "watch" << QStringList{"search_query"} << youtube
            << youtubeSteps + youtubeSteps.mid(1) << QStringList{s.youtube} << O::FormSent;
        QTest::newRow("youtube: no form at home either")
            << G::Youtube << other << QStringList{} << QStringList{}
            << QStringList{"field search_query=" + kKeyword} + youtubeSteps.mid(1)
            << QStringList{s.youtube, s.youtube + "results?search_query=a%20b%26c"}
            << O::SearchAddress;

        // Video, search and ranking pages, including under https and with a query, use the page's
        // s field and submit form 0 in place.
        QTest::newRow("niconico: a video page")
            << G::Niconico << s.niconico + "watch/sm9" << nicoPage << nicoHome << nicoPageSteps
            << QStringList{} << O::FormSent;
        QTest::newRow("niconico: a search page")
            << G::Niconico << s.niconico + "search/old" << nicoPage << nicoHome << nicoPageSteps
            << QStringList{} << O::FormSent;
        QTest::newRow("niconico: the daily ranking, under https")
            << G::Niconico << "https://127.0.0.1:9/nico/ranking/mylist/daily/all?x" << nicoPage
            << nicoHome << nicoPageSteps << QStringList{} << O::FormSent;
        // A video page without the form goes straight to the search address, with no trip home.
        QTest::newRow("niconico: a video page without the form")
            << G::Niconico << s.niconico + "watch/sm9" << QStringList{} << nicoHome << nicoPageSteps
            << QStringList{s.niconico + "search/a%20b%26c"} << O::SearchAddress;
        // The niconico home page uses input 1 and clicks input 2.
        QTest::newRow("niconico: its home page")
            << G::Niconico << s.niconico << nicoHome << nicoHome << nicoHomeSteps << QStringList{}
            << O::FormSent;
        // On any other page the search goes home even though the s form is present, so only the
        // home steps are recorded.
        QTest::newRow("niconico: elsewhere, then home")
            << G::Niconico << other << nicoPage << nicoHome << nicoHomeSteps
            << QStringList{s.niconico} << O::FormSent;
        // With no home form, the home steps are tried and then the search address is opened.
        QTest::newRow("niconico: no form at home")
            << G::Niconico << other << QStringList{} << QStringList{} << nicoHomeSteps
            << QStringList{s.niconico, s.niconico + "search/a%20b%26c"} << O::SearchAddress;
    }
    void fillsTheFormOfThePageOrOfTheHomePage()
    {
        QFETCH(WebSearchSite, site);
        QFETCH(QString, shown);
        QFETCH(QStringList, shownElements);
        QFETCH(QStringList, homeElements);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, navigations);
        QFETCH(WebSearch::Outcome, outcome);
        // Each row gets a fresh bed. The home page's address comes from homeOf, so a navigation
        // there shows homeElements.
        Bed bed;
        bed.show(shown, shownElements);
        FakeBrowserComponent::Page home;
        home.url = WebSearch::homeOf(localSites(), site);
        home.elements = homeElements;
        bed.home = home;
        bed.search.search(site, kKeyword);
        bed.drive();
        QCOMPARE(bed.ended.size(), 1);
        QCOMPARE(bed.outcome(), outcome);
        // Only form steps are compared; the fake browser's other recorded calls are ignored.
        QCOMPARE(bed.browser.calls.filter(QRegularExpression("^(field|input|click|submit)")),
                 steps);
        QCOMPARE(bed.browser.navigations, navigations);
        // No path in the table shows the user a message.
        QVERIFY(bed.fakes.prompter.messages.isEmpty());
    }

    // The home page is never set, so it never arrives. After kHomeRounds ticks the search still
    // waits silently, and one more tick times it out with the message. The only navigation is to
    // the home page.
    void aHomePageThatNeverComesEndsInTheMessageAfter261Rounds()
    {
        Bed bed;
        bed.show("http://127.0.0.1:9/other.html", {});
        bed.search.search(WebSearchSite::Google, kKeyword);
        // One tick after going home, then 261 rounds of one tick each.
        bed.drive(WebSearch::kHomeRounds);
        QVERIFY(bed.search.isRunning());
        QVERIFY(bed.fakes.prompter.messages.isEmpty());
        bed.drive();
        QCOMPARE(bed.ticks, WebSearch::kHomeRounds + 1);
        QCOMPARE(bed.fakes.prompter.messages,
                 QStringList{browserTexts::webSearch::siteDidNotAnswer()});
        QCOMPARE(bed.outcome(), WebSearch::Outcome::TimedOut);
        QCOMPARE(bed.browser.navigations, QStringList{localSites().google});
    }

    // Cancelling mid-wait reports Cancelled once. After a 400 s clock jump the search makes no
    // further browser call and shows no message.
    void closingTheWindowEndsAWaitWithoutAWord()
    {
        Bed bed;
        bed.show("http://127.0.0.1:9/other.html", {});
        bed.search.search(WebSearchSite::Youtube, kKeyword);
        bed.drive(5);
        bed.search.cancel();
        QCOMPARE(bed.outcome(), WebSearch::Outcome::Cancelled);
        const QStringList calls = bed.browser.calls;
        bed.clock.advance(400000);
        QCoreApplication::processEvents();
        QCOMPARE(bed.browser.calls, calls);
        QVERIFY(bed.fakes.prompter.messages.isEmpty());
        QCOMPARE(bed.ended.size(), 1);
    }

    // The second search cancels the first and then sends its form. Only one call mentions "first",
    // so the replaced search is never retried at home.
    void aNewSearchReplacesOneThatWaits()
    {
        Bed bed;
        bed.show("http://127.0.0.1:9/other.html", {});
        bed.search.search(WebSearchSite::Google, "first");
        bed.drive(3);
        bed.show(localSites().youtube, {"search_query", "form 1"});
        bed.search.search(WebSearchSite::Youtube, "second");
        bed.drive();
        QCOMPARE(bed.ended.size(), 2);
        QCOMPARE(bed.ended.at(0).at(0).value<WebSearch::Outcome>(), WebSearch::Outcome::Cancelled);
        QCOMPARE(bed.outcome(), WebSearch::Outcome::FormSent);
        bed.clock.advance(400000);
        QCoreApplication::processEvents();
        QVERIFY(bed.fakes.prompter.messages.isEmpty());
        QCOMPARE(bed.browser.calls.filter("first").size(), 1);
    }

    // Reserved marks are percent-encoded and non-ASCII is encoded as UTF-8 bytes. Each site
    // appends the encoded keyword to its own search path.
    void buildsEachSitesSearchAddressPercentEncoded_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("blank and ampersand") << "a b&c"
                                             << "a%20b%26c";
        QTest::newRow("query and path marks") << "?q=1#x/y+z"
                                              << "%3Fq%3D1%23x%2Fy%2Bz";
        QTest::newRow("quotes and markup") << "\"<b>'"
                                           << "%22%3Cb%3E%27";
        QTest::newRow("Japanese") << "楓"
                                  << "%E6%A5%93";
    }
    void buildsEachSitesSearchAddressPercentEncoded()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, encoded);
        const SiteAddresses s = localSites();
        QCOMPARE(WebSearch::searchAddress(s, WebSearchSite::Google, keyword),
                 s.google + "search?q=" + encoded);
        QCOMPARE(WebSearch::searchAddress(s, WebSearchSite::Youtube, keyword),
                 s.youtube + "results?search_query=" + encoded);
        QCOMPARE(WebSearch::searchAddress(s, WebSearchSite::Niconico, keyword),
                 s.niconico + "search/" + encoded);
    }

    // A named song is accepted with zero or one row selected; two selected rows or an empty name
    // are refused.
    void theSongListSearchesOneSongOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the focus row's song") << "song" << 0 << true;
        QTest::newRow("one selected") << "song" << 1 << true;
        QTest::newRow("two selected") << "song" << 2 << false;
        QTest::newRow("no song") << "" << 0 << false;
    }
    void theSongListSearchesOneSongOnly()
    {
        QFETCH(QString, name);
        QFETCH(int, selected);
        QFETCH(bool, accepted);
        QCOMPARE(WebSearch::acceptsSong(name, selected), accepted);
    }

    // A missing trailing slash is added to each address from the environment and an existing one
    // is kept. An empty environment gives the public default sites.
    void readsTheSiteAddressesFromTheEnvironment()
    {
        QProcessEnvironment environment;
        environment.insert("KAEDE_GOOGLE_ADDRESS", "http://127.0.0.1:9/google");
        environment.insert("KAEDE_YOUTUBE_ADDRESS", "http://127.0.0.1:9/youtube/");
        environment.insert("KAEDE_NICONICO_ADDRESS", "http://127.0.0.1:9/nico");
        const SiteAddresses sites = SiteAddresses::fromEnvironment(environment);
        QCOMPARE(sites.google, "http://127.0.0.1:9/google/");
        QCOMPARE(sites.youtube, "http://127.0.0.1:9/youtube/");
        QCOMPARE(sites.niconico, "http://127.0.0.1:9/nico/");
        const SiteAddresses defaults = SiteAddresses::fromEnvironment({});
        QCOMPARE(defaults.google, "https://www.google.com/");
        QCOMPARE(defaults.youtube, "https://www.youtube.com/");
        QCOMPARE(defaults.niconico, "https://www.nicovideo.jp/");
    }
};

QTEST_GUILESS_MAIN(WebSearchTest)
#include "tst_websearch.moc"
