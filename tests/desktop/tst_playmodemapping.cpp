/*
 * Tests PlayModeMapping between the app's four play modes and the MPRIS LoopStatus and Shuffle
 * values. Reading maps the ticked modes to the values shown. Writing turns a requested value into
 * at most one Click on a play mode, or no click when nothing needs to change.
 */
#include "desktop/PlayModeMapping.h"

#include <QTest>

using namespace kaede;
using Click = PlayModeMapping::Click;

// Needed so these types can be test data columns.
Q_DECLARE_METATYPE(kaede::PlayModes)
Q_DECLARE_METATYPE(std::optional<kaede::PlayModeMapping::Click>)

namespace {

// Builds a mode set with just the given mode ticked.
PlayModes only(PlayMode mode)
{
    PlayModes modes;
    modes.normal = mode == PlayMode::Normal;
    modes.repeatOne = mode == PlayMode::RepeatOne;
    modes.repeatAll = mode == PlayMode::RepeatAll;
    modes.random = mode == PlayMode::Random;
    return modes;
}

} // namespace

class TestPlayModeMapping : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownValues_data();
    void shownValues();
    void loopStatusWrites_data();
    void loopStatusWrites();
    void shuffleWrites_data();
    void shuffleWrites();
};

void TestPlayModeMapping::shownValues_data()
{
    QTest::addColumn<PlayModes>("modes");
    QTest::addColumn<QString>("loopStatus");
    QTest::addColumn<bool>("shuffle");
    // Normal maps to "None", repeat one to "Track" and repeat all to "Playlist", with Shuffle off
    // for all three.
    QTest::newRow("normal") << only(PlayMode::Normal) << "None" << false;
    QTest::newRow("repeat one") << only(PlayMode::RepeatOne) << "Track" << false;
    QTest::newRow("repeat all") << only(PlayMode::RepeatAll) << "Playlist" << false;
    // Random play never runs out of songs.
    QTest::newRow("random") << only(PlayMode::Random) << "Playlist" << true;
    // A hand-edited file with no box ticked plays as normal play does.
    QTest::newRow("none ticked") << PlayModes{} << "None" << false;
}

void TestPlayModeMapping::shownValues()
{
    QFETCH(PlayModes, modes);
    QFETCH(QString, loopStatus);
    QFETCH(bool, shuffle);
    QCOMPARE(PlayModeMapping::loopStatus(modes), loopStatus);
    QCOMPARE(PlayModeMapping::shuffle(modes), shuffle);
}

void TestPlayModeMapping::loopStatusWrites_data()
{
    QTest::addColumn<PlayModes>("modes");
    QTest::addColumn<QString>("status");
    QTest::addColumn<std::optional<Click>>("click");
    // An empty optional means the write leads to no click.
    const std::optional<Click> nothing;
    QTest::newRow("normal to track")
        << only(PlayMode::Normal) << "Track" << std::optional(Click{PlayMode::RepeatOne, true});
    QTest::newRow("track to playlist") << only(PlayMode::RepeatOne) << "Playlist"
                                       << std::optional(Click{PlayMode::RepeatAll, true});
    QTest::newRow("playlist to none")
        << only(PlayMode::RepeatAll) << "None" << std::optional(Click{PlayMode::Normal, true});
    // Writing the value already shown gives no click.
    QTest::newRow("same value") << only(PlayMode::RepeatOne) << "Track" << nothing;
    // Writing back what random play shows keeps random play; another value ends it.
    QTest::newRow("random, playlist") << only(PlayMode::Random) << "Playlist" << nothing;
    QTest::newRow("random, track")
        << only(PlayMode::Random) << "Track" << std::optional(Click{PlayMode::RepeatOne, true});
    QTest::newRow("random, none") << only(PlayMode::Random) << "None"
                                  << std::optional(Click{PlayMode::Normal, true});
    // Values are matched exactly, so the lower-case "track" and the empty string are both ignored.
    QTest::newRow("unknown") << only(PlayMode::Normal) << "track" << nothing;
    QTest::newRow("empty") << only(PlayMode::RepeatAll) << "" << nothing;
}

void TestPlayModeMapping::loopStatusWrites()
{
    QFETCH(PlayModes, modes);
    QFETCH(QString, status);
    QFETCH(std::optional<Click>, click);
    QCOMPARE(PlayModeMapping::clickForLoopStatus(modes, status), click);
}

void TestPlayModeMapping::shuffleWrites_data()
{
    QTest::addColumn<PlayModes>("modes");
    QTest::addColumn<bool>("shuffle");
    QTest::addColumn<std::optional<Click>>("click");
    const std::optional<Click> nothing;
    // Turning Shuffle on clicks Random with true. Turning it off from random clicks Random with
    // false.
    QTest::newRow("on from repeat all")
        << only(PlayMode::RepeatAll) << true << std::optional(Click{PlayMode::Random, true});
    // Unticking random leaves the group to its fallback.
    QTest::newRow("off from random")
        << only(PlayMode::Random) << false << std::optional(Click{PlayMode::Random, false});
    // Asking for the Shuffle state already in force gives no click.
    QTest::newRow("on again") << only(PlayMode::Random) << true << nothing;
    QTest::newRow("off again") << only(PlayMode::RepeatOne) << false << nothing;
}

void TestPlayModeMapping::shuffleWrites()
{
    QFETCH(PlayModes, modes);
    QFETCH(bool, shuffle);
    QFETCH(std::optional<Click>, click);
    QCOMPARE(PlayModeMapping::clickForShuffle(modes, shuffle), click);
}

QTEST_GUILESS_MAIN(TestPlayModeMapping)
#include "tst_playmodemapping.moc"
