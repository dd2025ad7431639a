// Video entries, their identifiers, the player settings file and the checks of its window.

#include "browser/EmbedCodes.h"
#include "browser/EmbedSettingsForm.h"
#include "browser/tst_registration_support.h"

#include <QTest>

using namespace kaede;
using namespace kaede::test;
namespace rtexts = kaede::browserTexts::registration;

class TestEmbedCodes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void videoEntriesAndTheirIdentifiers_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("niconico");
        QTest::addColumn<bool>("youtube");
        QTest::addColumn<QString>("id");
        // The niconico identifier is the path segment after "watch/".
        QTest::newRow("niconico") << "http://127.0.0.1:8001/nico/watch/sm9" << true << false
                                  << "sm9";
        // The YouTube identifier is the value of v, up to the next "&" or the end of the address.
        QTest::newRow("youtube with more parameters")
            << "http://127.0.0.1:8001/yt/watch?v=abc&feature=x" << false << true << "abc";
        QTest::newRow("youtube to the end")
            << "http://127.0.0.1:8001/yt/watch?v=abc" << false << true << "abc";
        // The https form of a site set up with http still counts as that site.
        QTest::newRow("the other scheme of the same site")
            << "https://127.0.0.1:8001/nico/watch/sm10" << true << false << "sm10";
        QTest::newRow("another site") << "http://example.org/watch?v=abc" << false << false << "";
        // An address on a known site that is not a watch page is neither kind of entry.
        QTest::newRow("site without watch")
            << "http://127.0.0.1:8001/yt/feed" << false << false << "";
    }
    void videoEntriesAndTheirIdentifiers()
    {
        QFETCH(QString, address);
        QFETCH(bool, niconico);
        QFETCH(bool, youtube);
        QFETCH(QString, id);
        const SiteAddresses sites = localSites();
        QCOMPARE(EmbedCodes::isNiconicoEntry(address, sites), niconico);
        QCOMPARE(EmbedCodes::isYoutubeEntry(address, sites), youtube);
        // Identifiers are only checked for addresses taken as entries.
        if (niconico)
            QCOMPARE(EmbedCodes::niconicoId(address), id);
        if (youtube)
            QCOMPARE(EmbedCodes::youtubeId(address, sites), id);
    }

    void oldHttpAddressesCountWithTheHttpsDefaults()
    {
        const SiteAddresses defaults;
        // The built-in defaults use https, yet the http and https addresses of both sites are
        // accepted.
        QVERIFY(defaults.youtube.startsWith("https://"));
        QVERIFY(EmbedCodes::isYoutubeEntry("http://www.youtube.com/watch?v=x", defaults));
        QVERIFY(EmbedCodes::isNiconicoEntry("http://www.nicovideo.jp/watch/sm9", defaults));
        QVERIFY(EmbedCodes::isNiconicoEntry("https://www.nicovideo.jp/watch/sm9", defaults));
    }

    void spacingFollowsThePlayersSwitchAndTheLinkOnlyOptions_data()
    {
        QTest::addColumn<bool>("on");
        // niconicoView and youtubeView are the view choices in the settings; the row names say
        // which of them mean link only.
        QTest::addColumn<int>("niconicoView");
        QTest::addColumn<int>("youtubeView");
        QTest::addColumn<QString>("niconicoSpacing");
        QTest::addColumn<QString>("youtubeSpacing");
        // With the players off there is no spacing, whatever view is chosen.
        QTest::newRow("players off") << false << 1 << 0 << ""
                                     << "";
        QTest::newRow("players on") << true << 1 << 0 << "<br><br>"
                                    << "<br><br>";
        // The link-only choices of both sites leave out the two line breaks.
        QTest::newRow("link only") << true << 4 << 1 << ""
                                   << "";
        // -1 is no ticked option, and it still gets the spacing.
        QTest::newRow("no option ticked") << true << -1 << 0 << "<br><br>"
                                          << "<br><br>";
    }
    void spacingFollowsThePlayersSwitchAndTheLinkOnlyOptions()
    {
        QFETCH(bool, on);
        QFETCH(int, niconicoView);
        QFETCH(int, youtubeView);
        QFETCH(QString, niconicoSpacing);
        QFETCH(QString, youtubeSpacing);
        EmbedSettings::Values v;
        v.playersOn = on;
        v.niconicoView = niconicoView;
        v.youtubeView = youtubeView;
        const SiteAddresses sites = localSites();
        QCOMPARE(EmbedCodes::spacing("http://127.0.0.1:8001/nico/watch/sm9", v, sites),
                 niconicoSpacing);
        QCOMPARE(EmbedCodes::spacing("http://127.0.0.1:8001/yt/watch?v=a", v, sites),
                 youtubeSpacing);
    }

    void identifiersAndNamesCannotBreakOutOfTheFragments()
    {
        const SiteAddresses sites = localSites();
        const EmbedSettings::Values v;
        // An identifier and a name that carry markup must come out escaped inside the fragment.
        const QString fragment = EmbedCodes::niconicoInformation("sm9'><script>", "<i>", v, sites);
        QVERIFY(!fragment.contains("<script>"));
        // The quote becomes &#39; and the angle brackets become &gt; and &lt;, so the identifier
        // cannot close its attribute.
        QVERIFY(fragment.contains("sm9&#39;&gt;&lt;script&gt;"));
        // The name is escaped before the closing tags of the link and the frame.
        QVERIFY(fragment.contains("&lt;i&gt;</a></iframe>"));
    }

    void settingsFileDefaultsAreWrittenOnFirstLoad()
    {
        RegistrationBed bed;
        bed.embed.load(bed.settings);
        // With no file present, load keeps the defaults and writes them out as twelve lines.
        QCOMPARE(bed.embed.values(), EmbedSettings::Values());
        QCOMPARE(bed.fileBytes(rtexts::embedSettingsFile()),
                 settingsBytes({"1", "False", "True", "False", "False", "False", "True", "False",
                                "640", "390", "312", "176"}));
    }

    void settingsFileRoundTrip_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("niconicoView");
        QTest::addColumn<int>("youtubeView");
        // Each row gives the file's twelve lines and the values they must load as.
        QTest::newRow("players off, link only")
            << QStringList{"0",     "False", "False", "False", "False", "True",
                           "False", "True",  "320",   "200",   "312",   "176"}
            << false << 4 << 1;
        QTest::newRow("hidden option everything")
            << QStringList{"1",    "False", "False", "False", "True", "False",
                           "True", "False", "640",   "390",   "100",  "50"}
            << true << 3 << 0;
    }
    void settingsFileRoundTrip()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, on);
        QFETCH(int, niconicoView);
        QFETCH(int, youtubeView);
        RegistrationBed bed;
        QDir().mkpath(bed.settings.path());
        writeBytes(bed.settings.filePath(rtexts::embedSettingsFile()), settingsBytes(lines));
        bed.embed.load(bed.settings);
        QCOMPARE(bed.embed.values().playersOn, on);
        QCOMPARE(bed.embed.values().niconicoView, niconicoView);
        QCOMPARE(bed.embed.values().youtubeView, youtubeView);
        // Saving what was loaded must give back the same bytes, so no line is lost or reformatted.
        bed.embed.save(bed.settings);
        QCOMPARE(bed.fileBytes(rtexts::embedSettingsFile()), settingsBytes(lines));
    }

    void sizeChecksGiveTheirMessages_data()
    {
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::newRow("valid") << QStringList{"800", "450", "312", "176"} << "";
        QTest::newRow("zero width")
            << QStringList{"0", "390", "312", "176"} << rtexts::sizesMustBePositive();
        QTest::newRow("letters") << QStringList{"640", "abc", "312", "176"}
                                 << rtexts::sizesMustBeNumbers();
        QTest::newRow("empty box")
            << QStringList{"640", "390", "", "176"} << rtexts::sizesMustBeNumbers();
        // With letters and a zero in one form, the check for numbers runs first and decides the
        // message.
        QTest::newRow("letters win over zero")
            << QStringList{"0", "x", "312", "176"} << rtexts::sizesMustBeNumbers();
        // 32768 is past the signed 16-bit range and counts as not a number, while 32767 is
        // accepted.
        QTest::newRow("beyond 16 bits")
            << QStringList{"640", "390", "312", "32768"} << rtexts::sizesMustBeNumbers();
        QTest::newRow("largest 16-bit") << QStringList{"32767", "390", "312", "176"} << "";
        // Fractions are rounded half to even: 0.5 becomes 0 and is refused, 1.5 becomes 2 and is
        // accepted.
        QTest::newRow("fraction rounds to even 0")
            << QStringList{"0.5", "390", "312", "176"} << rtexts::sizesMustBePositive();
        QTest::newRow("fraction rounds to 2") << QStringList{"1.5", "390", "312", "176"} << "";
        QTest::newRow("negative") << QStringList{"-3", "390", "312", "176"}
                                  << rtexts::sizesMustBePositive();
    }
    void sizeChecksGiveTheirMessages()
    {
        QFETCH(QStringList, sizes);
        QFETCH(QString, message);
        RegistrationBed bed;
        bed.embed.load(bed.settings);
        // Saved so the test can show that a refused form leaves the file untouched.
        const QByteArray before = bed.fileBytes(rtexts::embedSettingsFile());
        EmbedSettingsForm form(bed.embed, bed.settings, bed.fakes.prompter);
        // The four boxes are the YouTube width and height, then the niconico width and height.
        form.values().youtubeWidth = sizes.at(0);
        form.values().youtubeHeight = sizes.at(1);
        form.values().niconicoWidth = sizes.at(2);
        form.values().niconicoHeight = sizes.at(3);
        const bool accepted = form.accept();
        // A refused form gives exactly one message and changes neither the settings nor their
        // file; an accepted one is silent and writes the file.
        QCOMPARE(accepted, message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(bed.fakes.prompter.messages.isEmpty());
            QCOMPARE(bed.embed.values().youtubeWidth, sizes.at(0));
            QVERIFY(bed.fileBytes(rtexts::embedSettingsFile()) != before);
        } else {
            QCOMPARE(bed.fakes.prompter.messages, QStringList{message});
            QCOMPARE(bed.fileBytes(rtexts::embedSettingsFile()), before);
            QCOMPARE(bed.embed.values(), EmbedSettings::Values());
        }
    }

    void okKeepsThePlayersSwitchOfTheWindowBehind()
    {
        RegistrationBed bed;
        bed.embed.load(bed.settings);
        EmbedSettingsForm form(bed.embed, bed.settings, bed.fakes.prompter);
        // Changed on the settings object itself, not on the form's copy.
        bed.embed.values().playersOn = false; // switched off meanwhile in the window behind
        form.values().niconicoView = EmbedSettings::NiconicoPlayer;
        QVERIFY(form.accept());
        // accept takes the form's view choices but keeps the players switch held by the settings.
        QCOMPARE(bed.embed.values().playersOn, false);
        QCOMPARE(bed.embed.values().niconicoView, int(EmbedSettings::NiconicoPlayer));
    }

    void defaultsAreWrittenAtOnceAndSwitchThePlayersOn()
    {
        RegistrationBed bed;
        bed.embed.load(bed.settings);
        bed.embed.values().playersOn = false;
        bed.embed.values().youtubeWidth = "1";
        bed.embed.save(bed.settings);
        EmbedSettingsForm form(bed.embed, bed.settings, bed.fakes.prompter);
        // Resetting writes the defaults to the file at once, in the settings and in the form,
        // without waiting for OK.
        form.resetToDefaults();
        QCOMPARE(bed.embed.values(), EmbedSettings::Values());
        QCOMPARE(form.values(), EmbedSettings::Values());
        // A fresh object loads the file to prove the defaults reached it.
        EmbedSettings reread;
        reread.load(bed.settings);
        QCOMPARE(reread.values(), EmbedSettings::Values());
    }

    void siteAddressesComeFromTheEnvironment()
    {
        QProcessEnvironment environment;
        environment.insert("KAEDE_YOUTUBE_ADDRESS", "http://127.0.0.1:9/tube");
        environment.insert("KAEDE_NICONICO_EMBED_ADDRESS", "http://127.0.0.1:9/ext/");
        const SiteAddresses sites = SiteAddresses::fromEnvironment(environment);
        // A slash is added to the end of the YouTube address.
        QCOMPARE(sites.youtube, "http://127.0.0.1:9/tube/");
        QCOMPARE(sites.niconicoEmbed, "http://127.0.0.1:9/ext/");
        // An address left out of the environment keeps its default.
        QCOMPARE(sites.niconico, SiteAddresses().niconico);
    }
};

QTEST_GUILESS_MAIN(TestEmbedCodes)
#include "tst_embedcodes.moc"
