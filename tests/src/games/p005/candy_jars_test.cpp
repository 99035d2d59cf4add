/*
 * Plays the candy jar game against its timetable: the candy is shown, covered and shuffled, and
 * then one tap is taken as a guess. A right guess sends the candy to the pet and may add a jar, a
 * wrong one shows where the candy was, and both lead to another shuffle with input blocked. The
 * tests advance the clock by sums of the fixture's turn lengths, with a small margin on either
 * side of the moment they look at. Sounds are compared from a mark taken just before a tap, so
 * earlier ones do not count.
 */
#include <gtest/gtest.h>

#include <set>

#include "JarsTestKit.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "toolkit/ZySprite.h"

namespace {

TEST(JarsSwap, TheTwoJarsOfASwapAlwaysDiffer) {
    for (int count = P005::kFirstJars; count <= P005::kMaxJars; ++count)
        for (int first = 0; first < count; ++first)
            for (int second = 0; second < count; ++second) {
                // The draws count from 0 and the jars from 1, so draw first means jar first + 1.
                // With 3 jars and both draws 1, the partner has to be jar 1 or 3, never jar 2
                // itself.
                const int partner = P005::swapPartner(first, second, count);
                SCOPED_TRACE(testing::Message()
                             << count << " jars, draws " << first << ", " << second);
                EXPECT_GE(partner, 1);
                EXPECT_LE(partner, count);
                EXPECT_NE(partner, first + 1);
            }
}

TEST_F(JarsTest, InputIsBlockedUntilTheFirstShuffleEnds) {
    P005* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(runningPage(), 1010);
    EXPECT_TRUE(played("Common:santa_03"));
    EXPECT_EQ(game->getJarCount(), 3);
    EXPECT_FALSE(game->jar(4)->isVisible());
    EXPECT_FALSE(game->jar(5)->isVisible());
    EXPECT_TRUE(game->isInputBlocked());
    const int candy = game->getCandyJar();
    ASSERT_GE(candy, 1);
    ASSERT_LE(candy, 3);

    time_.seconds(1);
    std::size_t from = mark();
    // Before the candy has been shown, a tap on its own jar is no guess: it clinks and nothing
    // else is heard.
    tapJar(game, candy);
    EXPECT_EQ(since(from), std::vector<std::string>{"P005:0011"});

    // Shown: the candy's jar up and its lid off, the candy under it.
    time_.seconds(1.5f + 0.3f);
    ZyButton* jar = game->jar(candy);
    // The child with tag 1 is the lid. It is hidden while the jar is lifted and comes back when
    // the jar is set down.
    EXPECT_FALSE(jar->getChildByTag(1)->isVisible());
    EXPECT_TRUE(game->getCandy()->isVisible());
    // Covered again, then shuffled with a swish for every swap.
    time_.seconds(1.0f);
    EXPECT_TRUE(jar->getChildByTag(1)->isVisible());
    from = mark();
    // 3.8 s have passed, so this runs to 0.3 s before the end of the shuffle at 8.9 s. The half
    // second after it crosses that end.
    time_.seconds(kFirstShuffleEnds - 3.8f - 0.3f);
    EXPECT_TRUE(game->isInputBlocked());
    EXPECT_FALSE(game->getCandy()->isVisible());
    time_.seconds(0.5f);
    EXPECT_FALSE(game->isInputBlocked());
    const std::vector<std::string> shuffle = since(from);
    // The shuffle step is called eight times, but the eighth call only ends the shuffle, which
    // leaves seven swishes.
    EXPECT_EQ(std::count(shuffle.begin(), shuffle.end(), "P005:0001"), P005::kSwapCount);
    // The candy lies under its jar's new place.
    EXPECT_TRUE(game->getCandy()->isVisible());
    EXPECT_FLOAT_EQ(game->getCandy()->getPositionX(), game->jar(candy)->getPositionX());
    EXPECT_FLOAT_EQ(game->getCandy()->getPositionY(), game->jar(candy)->getPositionY() - 40);
}

TEST_F(JarsTest, TapsDuringTheShuffleOnlyClinkAndTheCandysJarIsSilent) {
    P005* game = openGame();
    ASSERT_NE(game, nullptr);
    // Just after the second swap has come to rest.
    time_.seconds(4.5f + 2 * 0.55f - 0.1f);
    // The clock stands at 5.5 s, between two swaps, so the jars are at rest and a tap on a jar's
    // middle really meets that jar.
    ASSERT_TRUE(game->isInputBlocked());
    std::size_t from = mark();
    tapJar(game, emptyJar(game));
    EXPECT_EQ(since(from), std::vector<std::string>{"P005:0011"});
    from = mark();
    tapJar(game, game->getCandyJar());
    EXPECT_TRUE(since(from).empty());
    EXPECT_TRUE(game->isInputBlocked());
    // Reaches 9.5 s, past the end at 8.9 s. Neither tap may have been kept as a guess to be judged
    // now.
    time_.seconds(4);
    EXPECT_FALSE(game->isInputBlocked());
    EXPECT_FALSE(played("Common:santa_04"));
    EXPECT_FALSE(played("P005:0012santa"));
}

// One pet and its voice. The text in who is added to a sound key, as in "P005:0016" + "girl",
// while sorry is a whole key of its own.
struct Voice {
    int pet;
    const char* who;
    const char* sorry;
};

TEST_F(JarsTest, AGirlsAndABoysVoiceOnARightAndAWrongGuess) {
    for (const Voice& voice :
         {Voice{2, "girl", "Common:girl_04"}, Voice{4, "boy", "Common:boy_04"}}) {
        SCOPED_TRACE(voice.who);
        P005* game = openShuffled(voice.pet);
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->getPet(), nullptr);
        // The pet is the one whose tag was saved.
        EXPECT_EQ(game->getPet()->getModelNo(), voice.pet);
        const std::string who = voice.who;

        std::size_t from = mark();
        tapJar(game, game->getCandyJar());
        EXPECT_TRUE(game->isInputBlocked());
        for (const std::string& key :
             {std::string("P005:0011"), std::string("P005:0012santa"), "P005:0016" + who,
              "P005:0005" + who, std::string("P005:0003")})
            EXPECT_TRUE(playedSince(from, key)) << key;
        // At 2.1 s the candy has just set off, at 2.7 s it has arrived after its 0.6 s flight, and
        // at 4.7 s the 2 s of munching are over. Each wait ends about 0.1 s after its event.
        time_.seconds(2.1f);
        EXPECT_TRUE(playedSince(from, "P005:0014santa"));
        time_.seconds(0.6f);
        EXPECT_TRUE(playedSince(from, "P005:0007"));
        EXPECT_TRUE(playedSince(from, "P005:0008" + who));
        time_.seconds(2);
        EXPECT_TRUE(playedSince(from, "P005:0009" + who));
        // The whole turn lasts 11.5 s, of which 4.7 s are gone; 7 s more end 0.2 s after input
        // opens again.
        time_.seconds(kRightGuessTurn - 4.7f + 0.2f);
        ASSERT_FALSE(game->isInputBlocked());

        from = mark();
        tapJar(game, emptyJar(game));
        EXPECT_TRUE(playedSince(from, "Common:santa_04"));
        EXPECT_TRUE(playedSince(from, "P005:0013santa"));
        // The pet's sorry line must not come with the tap itself; it follows some time later,
        // within 4.1 s.
        EXPECT_FALSE(playedSince(from, voice.sorry));
        time_.seconds(4.1f);
        EXPECT_TRUE(playedSince(from, voice.sorry));
        EXPECT_FALSE(playedSince(from, "P005:0016" + who));
        time_.seconds(kWrongGuessTurn - 4.1f + 0.2f);
    }
}

TEST_F(JarsTest, AWrongGuessShowsTheCandysJarAndShufflesAgainWithInputBlocked) {
    P005* game = openShuffled();
    ASSERT_NE(game, nullptr);
    const int candy = game->getCandyJar();
    ZyButton* jar = game->jar(candy);
    // The resting height is kept because the jar is lifted 90 above it and must come back to
    // exactly this value.
    const float down = jar->getPositionY();
    tapJar(game, emptyJar(game));
    time_.seconds(0.3f);
    EXPECT_FLOAT_EQ(jar->getPositionY(), down + 90);
    EXPECT_FALSE(jar->getChildByTag(1)->isVisible());
    EXPECT_TRUE(game->getCandy()->isVisible());
    // The candy wobbles while it is shown.
    EXPECT_NE(game->getCandy()->getRotation(), 0);

    // Until the shuffle ends, the shown jar is silent and the others only clink.
    std::size_t from = mark();
    time_.seconds(1);
    tapJar(game, candy);
    EXPECT_TRUE(since(from).empty());
    from = mark();
    tapJar(game, emptyJar(game));
    EXPECT_EQ(since(from), std::vector<std::string>{"P005:0011"});
    EXPECT_TRUE(game->isInputBlocked());
    // 1.3 s have passed since the tap, so this ends at 3.3 s, just after the jar is set down at 3
    // s.
    time_.seconds(3 - 1.3f + 0.3f);
    EXPECT_FLOAT_EQ(jar->getPositionY(), down);
    EXPECT_TRUE(jar->getChildByTag(1)->isVisible());
    EXPECT_EQ(game->getCandy()->getRotation(), 0);
    // Ends at 8.2 s, shortly before the turn is over at 8.4 s; the next half second goes past it.
    time_.seconds(1 + 8 * 0.55f - 0.5f);
    EXPECT_TRUE(game->isInputBlocked());
    time_.seconds(0.5f);
    EXPECT_FALSE(game->isInputBlocked());
    // A shuffle changes the places of the jars and not their numbers, so the candy still belongs
    // to the same jar number.
    EXPECT_EQ(game->getCandyJar(), candy);
    EXPECT_EQ(game->getJarCount(), 3);
}

TEST_F(JarsTest, RightGuessesAddAFourthAndAFifthJarAndNoMore) {
    P005* game = openShuffled();
    ASSERT_NE(game, nullptr);
    std::set<float> placesOfJar4;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_FALSE(game->isInputBlocked());
        tapJar(game, game->getCandyJar());
        // Looks 0.05 s after the candy has reached the mouth, which is when the new jar appears
        // and is still nearly clear.
        time_.seconds(2 + 0.6f + 0.05f);
        // Gives 4, 5, 5 and 5 over the four turns, so the last two show that the count stops at
        // five.
        const int jars = std::min(3 + turn + 1, 5);
        EXPECT_EQ(game->getJarCount(), jars);
        if (turn < 2) {
            // The new jar fades in from nothing.
            ZyButton* added = game->jar(jars);
            EXPECT_TRUE(added->isVisible());
            EXPECT_LT(added->getOpacity(), 128);
            time_.seconds(0.5f);
            EXPECT_EQ(added->getOpacity(), 255);
            EXPECT_TRUE(added->clickAble);
            // 2.65 s and 0.5 s of this turn are already spent, hence the 3.15; the other branch
            // has not waited for the fade and takes off 2.65.
            time_.seconds(kRightGuessTurn - 3.15f + 0.2f);
        } else {
            time_.seconds(kRightGuessTurn - 2.65f + 0.2f);
        }
        EXPECT_LE(game->getCandyJar(), jars);
        if (jars >= 4)
            placesOfJar4.insert(game->jar(4)->getPositionX());
    }
    EXPECT_EQ(game->getJarCount(), 5);
    // Jar 4 takes part in the shuffles.
    EXPECT_GT(placesOfJar4.size(), 1u);

    // A new jar is a jar like the others: tapped when empty, it is a wrong guess.
    const int other = game->getCandyJar() == 5 ? 4 : 5;
    const std::size_t from = mark();
    tapJar(game, other);
    EXPECT_TRUE(playedSince(from, "Common:santa_04"));
}

TEST_F(JarsTest, AMissingJarIsNeverAddedAndTheCandyStaysUnderJarsThatAreThere) {
    P005* game = openShuffled();
    ASSERT_NE(game, nullptr);
    // With jar 4 gone from the layout the count must stay at 3. Jar 5 may not be taken in its
    // place, as the jars in play are numbered without a gap.
    game->getLayout()->removeSubNode("jar_4", true);
    for (int turn = 0; turn < 2; ++turn) {
        tapJar(game, game->getCandyJar());
        time_.seconds(kRightGuessTurn + 0.2f);
        EXPECT_EQ(game->getJarCount(), 3);
        EXPECT_LE(game->getCandyJar(), 3);
        ASSERT_FALSE(game->isInputBlocked());
    }
    EXPECT_FALSE(game->jar(5)->isVisible());
}

TEST_F(JarsTest, TheCandyFliesToThePetsMouth) {
    P005* game = openShuffled();
    ASSERT_NE(game, nullptr);
    const engine::Point mouth = game->getTargetPoint();
    // The mouth is on the pet, right of the jars.
    EXPECT_GT(mouth.x, 1081.5f);
    tapJar(game, game->getCandyJar());
    // Halfway through the flight, which lasts from 2 s to 2.6 s. The candy is raised to order 25
    // for it and goes back to 4 afterwards, ready to lie under a jar again.
    time_.seconds(2 + 0.3f);
    ZySprite* candy = game->getCandy();
    EXPECT_TRUE(candy->isVisible());
    EXPECT_EQ(candy->getZOrder(), 25);
    time_.seconds(0.35f);
    EXPECT_FALSE(candy->isVisible());
    EXPECT_EQ(candy->getZOrder(), 4);
    EXPECT_EQ(candy->getRotation(), 0);
}

TEST_F(JarsTest, TheGameLeavesOnceForTheBackKeyAndTheBackButton) {
    P005* game = openShuffled();
    ASSERT_NE(game, nullptr);
    pressBackKey();
    time_.frames(1);
    engine::Scene* street = fadingTo();
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(game->isLeaving());
    pressBackKey();
    time_.frames(1);
    // The same scene as before shows that the second press did not start another change of scene.
    EXPECT_EQ(fadingTo(), street);

    // A fresh game is needed for the button, because the first one is already leaving and would
    // ignore it.
    game = openShuffled();
    ASSERT_NE(game, nullptr);
    tapNode(game->getBackBut());
    time_.frames(1);
    street = fadingTo();
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(played("Menu:0008"));
    EXPECT_TRUE(game->isLeaving());
    pressBackKey();
    time_.frames(1);
    EXPECT_EQ(fadingTo(), street);
}

}  // namespace
