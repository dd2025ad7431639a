// The generated registration page and its preview, byte for byte.

#include "browser/EmbedCodes.h"
#include "browser/RegistrationPage.h"
#include "browser/RegistrationPageEscape.h"
#include "browser/tst_registration_support.h"

#include <QTest>

using namespace kaede;
using namespace kaede::test;
namespace rtexts = kaede::browserTexts::registration;

// Registers EmbedSettings::Values with Qt's meta-type system so that it can be a QTest data column
// in pageIsByteExact_data.
Q_DECLARE_METATYPE(kaede::EmbedSettings::Values)

namespace {

const QString crlf = "\r\n";
// There are eight template pieces. The first four are joined into the header and the last four
// into the footer, and the distinct markers make their order visible in the compared text.
const QStringList pieces = {"<h0>", "<h1>", "<h2>", "<h3>", "<f4>", "<f5>", "<f6>", "<f7>"};
// The header is pieces 0 to 3 joined with no separator, followed by one CRLF. The footer below is
// pieces 4 to 7 built the same way, as pageIsWrittenWithTheDefaultPiecesInCp932 also expects.
const QString header = "<h0><h1><h2><h3>\r\n";
const QString footer = "<f4><f5><f6><f7>\r\n";

// This is the closing summary written after all entries: two breaks, the total word and the count
// text, then three CRLFs and a last break. For example, total(0) is the whole body for an empty
// list.
QString total(int count)
{
    return "<br><br>" + rtexts::page::totalWord() + rtexts::countText(count) +
           "\r\n\r\n\r\n<br>\r\n";
}

// Every entry ends with one such link line. The address sits inside single quotes and the name is
// text, so callers pass already-escaped forms where escaping is expected.
QString anchor(const QString &address, const QString &name)
{
    return "<br><A href='" + address + "'>" + name + "</a>\r\n";
}

const QString nicoAddress = "http://127.0.0.1:8001/nico/watch/sm9";
// The & in the query shows that the link escapes the address as &amp;, while the player source
// keeps only the video id.
const QString ytAddress = "http://127.0.0.1:8001/yt/watch?v=abc&feature=x";

// This is the niconico information box: an iframe on the thumb address for sm9, with a fallback
// link inside it.
QString nicoFrame(const QString &name)
{
    return "<br><iframe width='312' height='176' src='http://127.0.0.1:8001/ext/thumb/sm9' "
           "scrolling='no' style='border:solid 1px #CCC;' frameborder='0'><a "
           "href='http://127.0.0.1:8001/nico/watch/sm9'>" +
           name + "</a></iframe>";
}

// This is the niconico player: a script loading thumb_watch for sm9, with a noscript fallback
// link.
QString nicoPlayer(const QString &name)
{
    return "<br><script type='text/javascript' src='http://127.0.0.1:8001/ext/thumb_watch/sm9'>"
           "</script><noscript><a href='http://127.0.0.1:8001/nico/watch/sm9'>" +
           name + "</a></noscript>";
}

// This is the YouTube embed iframe, built from the video id abc taken from the v= parameter. Its
// size defaults to 640 by 390.
QString ytPlayer(const QString &width = "640", const QString &height = "390")
{
    return "<br><iframe width='" + width + "' height='" + height +
           "' src='http://127.0.0.1:8001/yt/embed/abc' title='YouTube video player' "
           "frameborder='0' allow='accelerometer; autoplay; clipboard-write; encrypted-media; "
           "gyroscope; picture-in-picture; web-share' allowfullscreen></iframe>";
}

// With the defaults, players(true) shows the niconico information box and the YouTube player.
EmbedSettings::Values players(bool on, int niconico = EmbedSettings::NiconicoInformation,
                              int youtube = EmbedSettings::YoutubePlayer)
{
    EmbedSettings::Values v;
    v.playersOn = on;
    v.niconicoView = niconico;
    v.youtubeView = youtube;
    return v;
}

} // namespace

class TestRegistrationPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the entries, the embed settings and the exact body expected between the
    // header and the footer.
    void pageIsByteExact_data()
    {
        QTest::addColumn<QList<RegistrationEntry>>("entries");
        QTest::addColumn<EmbedSettings::Values>("embed");
        QTest::addColumn<QString>("body");

        // These double breaks bracket each embedded video block on both sides, and only that
        // block.
        const QString on = "<br><br>";
        QTest::newRow("empty list") << QList<RegistrationEntry>() << players(true) << total(0);
        // A picture in the first entry gets an inline image before its link; note the two spaces
        // before the closing '>'.
        QTest::newRow("picture first")
            << QList<RegistrationEntry>{{"/pics/a.jpg", "a"}, {"/docs", "docs"}} << players(true)
            << "<BR><img src='/pics/a.jpg'  >" + anchor("/pics/a.jpg", "a") +
                   anchor("/docs", "docs") + total(2);
        // Only the first entry is shown as a picture. A later picture, even one with an upper-case
        // extension, stays a plain link.
        QTest::newRow("picture second is only a link")
            << QList<RegistrationEntry>{{"/docs", "docs"}, {"/pics/a.PNG", "a"}} << players(true)
            << anchor("/docs", "docs") + anchor("/pics/a.PNG", "a") + total(2);
        // A .url shortcut in first place also gets the image tag, and it does so with players off,
        // so the image does not depend on playersOn.
        QTest::newRow("shortcut first")
            << QList<RegistrationEntry>{{"/x/news.url", "news"}} << players(false)
            << "<BR><img src='/x/news.url'  >" + anchor("/x/news.url", "news") + total(1);
        QTest::newRow("niconico, players on")
            << QList<RegistrationEntry>{{nicoAddress, "Nico"}} << players(true)
            << on + nicoFrame("Nico") + anchor(nicoAddress, "Nico") + on + total(1);
        QTest::newRow("niconico, players off")
            << QList<RegistrationEntry>{{nicoAddress, "Nico"}} << players(false)
            << anchor(nicoAddress, "Nico") + total(1);
        // The player view swaps the information frame for the script player and keeps the same
        // brackets and link.
        QTest::newRow("niconico player")
            << QList<RegistrationEntry>{{nicoAddress, "Nico"}}
            << players(true, EmbedSettings::NiconicoPlayer)
            << on + nicoPlayer("Nico") + anchor(nicoAddress, "Nico") + on + total(1);
        // When both are shown, the player comes before the frame. NiconicoEverything gives the
        // same output in the row below.
        QTest::newRow("niconico player and frame")
            << QList<RegistrationEntry>{{nicoAddress, "Nico"}}
            << players(true, EmbedSettings::NiconicoPlayerAndInformation)
            << on + nicoPlayer("Nico") + nicoFrame("Nico") + anchor(nicoAddress, "Nico") + on +
                   total(1);
        QTest::newRow("niconico everything") << QList<RegistrationEntry>{{nicoAddress, "Nico"}}
                                             << players(true, EmbedSettings::NiconicoEverything)
                                             << on + nicoPlayer("Nico") + nicoFrame("Nico") +
                                                    anchor(nicoAddress, "Nico") + on + total(1);
        // LinkOnly gives a plain link even with players on, with no brackets around it.
        QTest::newRow("niconico link only, players on")
            << QList<RegistrationEntry>{{nicoAddress, "Nico"}}
            << players(true, EmbedSettings::NiconicoLinkOnly)
            << anchor(nicoAddress, "Nico") + total(1);
        QTest::newRow("youtube, players on")
            << QList<RegistrationEntry>{{ytAddress, "Tube"}} << players(true)
            << on + ytPlayer() +
                   anchor("http://127.0.0.1:8001/yt/watch?v=abc&amp;feature=x", "Tube") + on +
                   total(1);
        QTest::newRow("youtube, players off")
            << QList<RegistrationEntry>{{ytAddress, "Tube"}} << players(false)
            << anchor("http://127.0.0.1:8001/yt/watch?v=abc&amp;feature=x", "Tube") + total(1);
        // The YouTube view alone is set to LinkOnly here; the niconico view is left at its
        // default.
        QTest::newRow("youtube link only, players on")
            << QList<RegistrationEntry>{{ytAddress, "Tube"}}
            << players(true, EmbedSettings::NiconicoInformation, EmbedSettings::YoutubeLinkOnly)
            << anchor("http://127.0.0.1:8001/yt/watch?v=abc&amp;feature=x", "Tube") + total(1);
        // Only the video entry is bracketed. The links before and after it are unchanged, and the
        // total counts all three entries.
        QTest::newRow("mixed list")
            << QList<RegistrationEntry>{{"/docs", "docs"}, {nicoAddress, "Nico"}, {"/a", "a"}}
            << players(true)
            << anchor("/docs", "docs") + on + nicoFrame("Nico") + anchor(nicoAddress, "Nico") + on +
                   anchor("/a", "a") + total(3);
        // Names and paths are HTML-escaped: ' becomes &#39;, & becomes &amp;, < and > become &lt;
        // and &gt;, and " becomes &quot;.
        QTest::newRow("markup in names and quotes in paths stay text")
            << QList<RegistrationEntry>{{"/x/it's.htm", "<script>alert(1)</script>"},
                                        {"/x/a&b.htm", "\"q\""}}
            << players(true)
            << anchor("/x/it&#39;s.htm", "&lt;script&gt;alert(1)&lt;/script&gt;") +
                   anchor("/x/a&amp;b.htm", "&quot;q&quot;") + total(2);
    }
    void pageIsByteExact()
    {
        QFETCH(QList<RegistrationEntry>, entries);
        QFETCH(EmbedSettings::Values, embed);
        QFETCH(QString, body);
        const SiteAddresses sites = localSites();
        // The braced argument lists entries, pieces, embed settings and site addresses, in that
        // order. The whole page text must match exactly.
        const QString text = RegistrationPage::pageText({entries, pieces, embed, sites});
        QCOMPARE(text, header + body + footer);
    }

    // Writes the page through the bed with the default template pieces for its program folder. The
    // bytes must equal the CP932 encoding of the expected text, and the last check confirms that
    // the Japanese name fits CP932.
    void pageIsWrittenWithTheDefaultPiecesInCp932()
    {
        RegistrationBed bed;
        bed.list->setEntries({{"/docs", "文書"}});
        const QStringList defaults = LastRunFile::defaultTemplatePieces(bed.programFolder);
        const QString expected = defaults.mid(0, 4).join("") + crlf + anchor("/docs", "文書") +
                                 total(1) + defaults.mid(4).join("") + crlf;
        QCOMPARE(bed.pageBytes(), TextCodec::encode(expected));
        QVERIFY(TextCodec::fitsCp932(expected));
    }

    void unsetPiecesCountAsEmpty()
    {
        QStringList unset = pieces;
        // Pieces 1 and 6 are set to LineFile's unset word and are dropped as empty. The header
        // therefore lacks <h1> and the footer lacks <f6>.
        unset[1] = LineFile::unsetWord();
        unset[6] = LineFile::unsetWord();
        const QList<RegistrationEntry> none;
        // Default embed settings with no entries leave only total(0) between the header and the
        // footer.
        const EmbedSettings::Values embed;
        const SiteAddresses sites = localSites();
        QCOMPARE(RegistrationPage::pageText({none, unset, embed, sites}),
                 "<h0><h2><h3>\r\n" + total(0) + "<f4><f5><f7>\r\n");
    }

    // The preview puts each piece on its own CRLF line with a blank pair after the header. The
    // picture becomes only a link, the video block keeps its leading breaks but ends with a single
    // <br>, and the count follows without the total word.
    void previewUsesTheBoxesWithoutPictureOrTrailingSpacing()
    {
        const QList<RegistrationEntry> entries = {{"/pics/a.jpg", "a"}, {nicoAddress, "Nico"}};
        const EmbedSettings::Values embed = players(true);
        const SiteAddresses sites = localSites();
        const QString text = RegistrationPage::previewText({entries, pieces, embed, sites});
        const QString expected = "<h0>\r\n<h1>\r\n<h2>\r\n<h3>\r\n\r\n\r\n" +
                                 anchor("/pics/a.jpg", "a") + "<br><br>" + nicoFrame("Nico") +
                                 anchor(nicoAddress, "Nico") + "<br>" + rtexts::countText(2) +
                                 "\r\n\r\n\r\n" + "<f4>\r\n<f5>\r\n<f6>\r\n<f7>\r\n\r\n";
        QCOMPARE(text, expected);
    }

    void userPiecesStayRawMarkup()
    {
        // The pieces are inserted as raw markup with no escaping. The empty middle pieces add
        // nothing, so the text starts with the first piece and a CRLF.
        const QStringList markup = {"<HTML><BODY>", "", "", "", "", "", "", "</BODY></HTML>"};
        const QList<RegistrationEntry> none;
        const EmbedSettings::Values embed;
        const SiteAddresses sites = localSites();
        const QString text = RegistrationPage::pageText({none, markup, embed, sites});
        QVERIFY(text.startsWith("<HTML><BODY>\r\n"));
        QVERIFY(text.endsWith("</BODY></HTML>\r\n"));
    }

    // Plain text passes unchanged, including non-ASCII. & is escaped first, so an existing entity
    // such as &lt; becomes &amp;lt; instead of being left as it is.
    void escapeCoversTextAndQuotedAttributes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Kaede 楓"
                               << "Kaede 楓";
        QTest::newRow("tags") << "<b>x</b>"
                              << "&lt;b&gt;x&lt;/b&gt;";
        QTest::newRow("quotes") << "a'b\"c"
                                << "a&#39;b&quot;c";
        QTest::newRow("ampersand first") << "&lt;"
                                         << "&amp;lt;";
    }
    void escapeCoversTextAndQuotedAttributes()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(htmlEscaped(text), escaped);
    }

    // The zoom is 400 divided by the shorter side: 800x200 gives 400/200 = 2, and 100x1600 gives
    // 4. A zero size gives 0, with no division.
    void pictureZoomMakesTheShorterSide400_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("zoom");
        QTest::newRow("landscape") << QSize(800, 200) << 2.0;
        QTest::newRow("portrait") << QSize(100, 1600) << 4.0;
        QTest::newRow("square") << QSize(400, 400) << 1.0;
        QTest::newRow("not loaded yet") << QSize(0, 0) << 0.0;
    }
    void pictureZoomMakesTheShorterSide400()
    {
        QFETCH(QSize, size);
        QFETCH(double, zoom);
        QCOMPARE(RegistrationPage::pictureZoom(size), zoom);
    }
};

QTEST_GUILESS_MAIN(TestRegistrationPage)
#include "tst_registrationpage.moc"
