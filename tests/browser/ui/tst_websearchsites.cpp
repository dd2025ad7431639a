// The searches of the three sites in the real browser against fixture sites on 127.0.0.1: the
// keyword reaches the site exactly as typed through the site's own form (on the page shown, or
// on the home page loaded first), through the site's search address when the home page lacks the
// form, and a home page that never arrives ends in the message. The clock of the waits is moved
// by the test, so no test waits the 261 seconds.
#include "browser/BrowserPaneController.h"
#include "browser/WebSearch.h"
#include "browser/WebSearchTexts.h"
#include "browser/ui/FixtureHttpServer.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

using namespace kaede;

// Declaring the metatype lets WebSearchSite sit in a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(kaede::WebSearchSite)

namespace {

constexpr int kLoadTimeout = 20000;

// page() swaps the "%1" placeholder for the title. It works on a copy because kHead is const.
const QByteArray kHead = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                         "</head><body>";
const QByteArray kFoot = "</body></html>";

QByteArray page(const QByteArray &title, const QByteArray &body)
{
    return QByteArray(kHead).replace("%1", title) + body + kFoot;
}

// A form value as a browser sends it: "+" for a blank, the rest percent-encoded.
QString formValue(const QByteArray &target, const QString &key)
{
    // FullyEncoded returns the value still percent-encoded, so nothing is decoded twice.
    const QUrl url(QString::fromLatin1(target));
    QString encoded = QUrlQuery(url).queryItemValue(key, QUrl::FullyEncoded);
    // fromPercentEncoding leaves "+" as it is, so each "+" for a blank becomes "%20" first. A
    // typed "+" arrives as "%2B" and survives. Example: "two++words" becomes "two%20%20words",
    // which decodes to "two  words".
    encoded.replace(QLatin1Char('+'), QLatin1String("%20"));
    return QUrl::fromPercentEncoding(encoded.toLatin1());
}

// start() must run first: it listens, serves the fixture pages and builds the pane controller, the
// web engine browser and the search on the manual clock.
struct Bed {
    test::FixtureHttpServer server;
    QWidget window;
    test::FakeServices fakes;
    test::ManualClock clock;
    LastRunFile::Values lastRun;
    std::unique_ptr<BrowserPaneController> pane;
    std::unique_ptr<BrowserComponent> browser;
    std::unique_ptr<WebSearch> search;
    std::unique_ptr<QSignalSpy> ended;

    // The sites' roots: "g/", "yt/" and "nico/" carry their forms, "bare/" none at all, and
    // "slow/" never answers.
    bool start(const QString &googleRoot = "g/", const QString &youtubeRoot = "yt/",
               const QString &niconicoRoot = "nico/")
    {
        // If the server cannot listen, start() returns false and the test's QVERIFY fails.
        if (!server.listen())
            return false;
        server.setPage("/g/", page("Google", "<form action=\"/g/search\" method=\"get\">"
                                             "<input type=\"text\" name=\"q\">"
                                             "<input type=\"submit\" name=\"btnG\" value=\"Go\">"
                                             "</form>"));
        // The YouTube page starts with a decoy form, so a search that took the first form would
        // send "x" to "/yt/other" instead of "/yt/results".
        server.setPage("/yt/", page("YouTube", "<form action=\"/yt/other\"><input name=\"x\">"
                                               "</form><form action=\"/yt/results\">"
                                               "<input type=\"text\" name=\"search_query\">"
                                               "</form>"));
        // The hidden field comes before "s", so a search from this page asks for
        // "/nico/search?from=top&" followed by the keyword.
        server.setPage("/nico/", page("niconico", "<form action=\"/nico/search\" method=\"get\">"
                                                  "<input type=\"hidden\" name=\"from\" "
                                                  "value=\"top\"><input type=\"text\" name=\"s\">"
                                                  "<input type=\"submit\" value=\"検索\"></form>"));
        // The video page's form has no hidden field, so its target starts with "/nico/search?s=".
        server.setPage("/nico/watch/sm9", page("video", "<form action=\"/nico/search\">"
                                                        "<input type=\"text\" name=\"s\"></form>"));
        server.setPage("/bare/", page("bare", "<p>no form here</p>"));
        server.setPage("/elsewhere", page("elsewhere", "<p>another page</p>"));
        server.hang("/slow/");

        SiteAddresses sites;
        sites.google = server.root() + googleRoot;
        sites.youtube = server.root() + youtubeRoot;
        sites.niconico = server.root() + niconicoRoot;
        // The home address is the plain "elsewhere" page. attach() loads it, and start() waits for
        // that first documentComplete.
        lastRun.homeAddress = server.root() + "elsewhere";
        pane = std::make_unique<BrowserPaneController>(
            fakes.services, lastRun, BrowserPaneController::Paths{"/nowhere/page.htm", "/nowhere"});
        window.resize(400, 300);
        browser = createWebEngineBrowser(&window);
        browser->widget()->setGeometry(0, 0, 400, 300);
        window.show();
        search = std::make_unique<WebSearch>(*pane, clock, fakes.prompter, sites);
        ended = std::make_unique<QSignalSpy>(search.get(), &WebSearch::ended);
        // The spy is made before attach(), so a completion that comes quickly is still caught.
        QSignalSpy complete(browser.get(), &BrowserComponent::documentComplete);
        pane->attach(browser.get());
        return complete.wait(kLoadTimeout);
    }

    bool show(const QString &path)
    {
        QSignalSpy complete(browser.get(), &BrowserComponent::documentComplete);
        browser->navigate(server.root() + path);
        return complete.wait(kLoadTimeout);
    }

    // Runs the search to its end. Each tick moves the clock one second; `paceMs` of real time
    // pass before it, so that a page asked for has come when the round looks for it.
    WebSearch::Outcome drive(int paceMs = 100)
    {
        // The 200000-spin bound stops a search that never ends. While the search waits for a tick,
        // paceMs of real time pass and then the clock moves one second. Otherwise a 1 ms wait lets
        // events run.
        for (int spins = 0; spins < 200000 && search->isRunning(); ++spins) {
            QTest::qWait(search->isWaitingForTick() ? paceMs : 1);
            if (search->isWaitingForTick())
                clock.advance(1000);
        }
        // With no ended signal, drive() reports Cancelled. Otherwise the outcome is the first
        // argument of the last ended signal.
        return ended->isEmpty() ? WebSearch::Outcome::Cancelled
                                : ended->last().at(0).value<WebSearch::Outcome>();
    }

    // The first request whose target starts with `prefix`, once it has come.
    QByteArray request(const QByteArray &prefix)
    {
        // found stays empty if no request matches within kLoadTimeout. The caller checks for
        // empty, so the result of qWaitFor is not needed.
        QByteArray found;
        (void)QTest::qWaitFor(
            [&] {
                for (const QByteArray &target : server.targets) {
                    if (target.startsWith(prefix)) {
                        found = target;
                        return true;
                    }
                }
                return false;
            },
            kLoadTimeout);
        return found;
    }
};

} // namespace

class WebSearchSitesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendsTheKeywordThroughTheSitesForm_data()
    {
        QTest::addColumn<WebSearchSite>("site");
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("field");
        // These keywords carry doubled blanks, query separators, "+", quotes, tags, kanji with a
        // full-width digit, and "%", "?" and "#". Each must reach the site unchanged.
        const QStringList keywords{"kaede",       "two  words", "a&b=c+d;e", "say \"hi\" 'yo'",
                                   "<b>bold</b>", "楓の歌 ２",  "100% ok?#x"};
        for (const QString &keyword : keywords) {
            // The row name is built from the keyword's UTF-8 bytes, because addRow's %s takes a
            // byte string.
            const QByteArray name = keyword.toUtf8();
            QTest::addRow("google, from elsewhere: %s", name.constData())
                << WebSearchSite::Google << "elsewhere" << keyword << QByteArray("/g/search?")
                << "q";
            QTest::addRow("youtube, from elsewhere: %s", name.constData())
                << WebSearchSite::Youtube << "elsewhere" << keyword << QByteArray("/yt/results?")
                << "search_query";
            QTest::addRow("niconico, from elsewhere: %s", name.constData())
                << WebSearchSite::Niconico << "elsewhere" << keyword
                << QByteArray("/nico/search?from=top&") << "s";
        }
        // These rows start on the site's own page, so the form of the page already shown is used
        // rather than the home page.
        const QString keyword = "a&b \"<i>\" 楓";
        QTest::newRow("google, on its page")
            << WebSearchSite::Google << "g/" << keyword << QByteArray("/g/search?") << "q";
        QTest::newRow("youtube, on its page") << WebSearchSite::Youtube << "yt/" << keyword
                                              << QByteArray("/yt/results?") << "search_query";
        QTest::newRow("niconico, on a video page")
            << WebSearchSite::Niconico << "nico/watch/sm9" << keyword
            << QByteArray("/nico/search?s=") << "s";
    }
    void sendsTheKeywordThroughTheSitesForm()
    {
        QFETCH(WebSearchSite, site);
        QFETCH(QString, startPage);
        QFETCH(QString, keyword);
        QFETCH(QByteArray, target);
        QFETCH(QString, field);
        Bed bed;
        QVERIFY(bed.start());
        QVERIFY(bed.show(startPage));
        // Targets are cleared after the start page loads, so only the search's requests are looked
        // for.
        bed.server.targets.clear();
        bed.search->search(site, keyword);
        QCOMPARE(bed.drive(), WebSearch::Outcome::FormSent);
        const QByteArray sent = bed.request(target);
        QVERIFY2(!sent.isEmpty(), bed.server.targets.join(' ').constData());
        QCOMPARE(formValue(sent, field), keyword);
        // A search that sends the form shows no message.
        QVERIFY(bed.fakes.prompter.messages.isEmpty());
    }

    void goesToTheSearchAddressWhenTheHomePageLacksTheForm_data()
    {
        QTest::addColumn<WebSearchSite>("site");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("field");
        QTest::newRow("google") << WebSearchSite::Google << QByteArray("/bare/search?") << "q";
        QTest::newRow("youtube") << WebSearchSite::Youtube << QByteArray("/bare/results?")
                                 << "search_query";
        // The Niconico search address puts the keyword in the path after "/bare/search/", so it
        // has no field and the rest of the target is decoded as it is.
        QTest::newRow("niconico") << WebSearchSite::Niconico << QByteArray("/bare/search/")
                                  << QString();
    }
    void goesToTheSearchAddressWhenTheHomePageLacksTheForm()
    {
        QFETCH(WebSearchSite, site);
        QFETCH(QByteArray, target);
        QFETCH(QString, field);
        // "/", "?", "+" and "%" test the encoding of both a query and a path.
        const QString keyword = "a b&c=d/e?\"<b>\"+楓%";
        Bed bed;
        // All three roots are the page without forms, so every site falls back to its search
        // address.
        QVERIFY(bed.start("bare/", "bare/", "bare/"));
        bed.server.targets.clear();
        bed.search->search(site, keyword);
        QCOMPARE(bed.drive(), WebSearch::Outcome::SearchAddress);
        const QByteArray sent = bed.request(target);
        QVERIFY2(!sent.isEmpty(), bed.server.targets.join(' ').constData());
        // The home page was asked for first.
        QVERIFY(bed.server.targets.indexOf("/bare/") < bed.server.targets.indexOf(sent));
        // With no field, sent.mid(target.size()) is the encoded keyword itself, and it is decoded
        // directly.
        const QString received = field.isEmpty()
                                     ? QUrl::fromPercentEncoding(sent.mid(target.size()))
                                     : formValue(sent, field);
        QCOMPARE(received, keyword);
    }

    void aHomePageThatNeverArrivesEndsInTheMessage()
    {
        Bed bed;
        QVERIFY(bed.start("slow/"));
        bed.search->search(WebSearchSite::Google, "kaede");
        // A pace of 0 means no real waiting between ticks, since the page never comes and only the
        // manual clock has to move.
        QCOMPARE(bed.drive(0), WebSearch::Outcome::TimedOut);
        QCOMPARE(bed.fakes.prompter.messages,
                 QStringList{browserTexts::webSearch::siteDidNotAnswer()});
        // Each tick of drive() adds 1000 ms, so the clock reads the number of ticks taken:
        // kHomeRounds + 1 of them before the search gave up.
        QCOMPARE(bed.clock.nowMs(), qint64(WebSearch::kHomeRounds + 1) * 1000);
        // The hung home page was still asked for, even though it never answered.
        QVERIFY(bed.server.targets.contains("/slow/"));
    }
};

QTEST_MAIN(WebSearchSitesTest)
#include "tst_websearchsites.moc"
