/*
 * Holds Random48 to the sequence of the C library's 48-bit generator and pins down its seeding
 * rules and output ranges. The comparisons are exact, draw by draw, so a single extra or missing
 * step of the state makes everything after it differ. Later tests compare instances with one
 * another, covering reseeding, a fixed seed that overrides the clock, and the one shared instance.
 */
#include "engine/Random48.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// The C library's generator is the reference: the same seed must give the same
// values, whichever of the three outputs is asked for next.
TEST(Random48Test, MatchesTheCLibraryForEachSeed) {
    // The last seed is wider than 32 bits; srand48 uses just the low 32, here 0x23456789, so
    // Random48 must drop the rest too.
    const long seeds[] = {0, 1, 42, -1, 123456789, 0x7fffffffL, static_cast<long>(0x123456789LL)};
    for (const long seed : seeds) {
        SCOPED_TRACE(seed);
        srand48(seed);
        Random48 ours(seed);
        for (int i = 0; i < 300; ++i) {
            // Taking the three outputs in turn shows that each draw advances the same state by
            // exactly one step.
            switch (i % 3) {
                case 0:
                    ASSERT_EQ(ours.nextInt(), lrand48()) << "draw " << i;
                    break;
                case 1:
                    ASSERT_EQ(ours.nextDouble(), drand48()) << "draw " << i;
                    break;
                default:
                    ASSERT_EQ(ours.nextSignedInt(), mrand48()) << "draw " << i;
            }
        }
    }
}

TEST(Random48Test, UnseededStateMatchesTheCLibraryDefault) {
    // The words are stored lowest first. nrand48 works on this array instead of the library's
    // global state, so srand48 calls in other tests cannot disturb the result.
    unsigned short libcState[3] = {0x330E, 0xABCD, 0x1234};
    Random48 ours;
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(ours.nextInt(), nrand48(libcState));
}

TEST(Random48Test, SameSeedSameSequenceAndReseedingRestarts) {
    Random48 a(2024);
    Random48 b(2024);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.nextSignedInt(), b.nextSignedInt());

    const double first = Random48(7).nextDouble();
    // By now this generator is 100 draws along, and seeding must discard all of that.
    a.seed(7);
    EXPECT_EQ(a.nextDouble(), first);
}

TEST(Random48Test, AFixedSeedOutlastsEveryClockSeeding) {
    Random48 unfixed;
    unfixed.seedFromClock(123456);
    EXPECT_EQ(unfixed.nextInt(), Random48(123456).nextInt())
        << "without a fixed seed the clock seeds";

    Random48 fixed;
    Random48 reference(2024);
    fixed.fixSeed(2024);
    for (int i = 0; i < 20; ++i) {
        // The reference is never reseeded, so a match over 20 draws shows that clock seeding
        // neither changes nor restarts the fixed sequence.
        fixed.seedFromClock(1000 + i);
        ASSERT_EQ(fixed.nextInt(), reference.nextInt()) << i;
    }
    fixed.seed(7);
    EXPECT_EQ(fixed.nextDouble(), Random48(7).nextDouble()) << "an explicit seed still restarts";
}

TEST(Random48Test, OutputRanges) {
    Random48 random(99);
    for (int i = 0; i < 2000; ++i) {
        const int32_t value = random.nextInt();
        ASSERT_GE(value, 0);
        const double unit = random.nextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        const int32_t below = random.nextIntBelow(6);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 6);
    }
}

TEST(Random48Test, IntBelowCoversEveryValueAndHandlesDegenerateBounds) {
    Random48 random(5);
    bool seen[10] = {};
    // The seed is fixed, so the outcome is the same on each run, and 1000 draws leave ample room
    // to hit all ten values.
    for (int i = 0; i < 1000; ++i)
        seen[random.nextIntBelow(10)] = true;
    for (int v = 0; v < 10; ++v)
        EXPECT_TRUE(seen[v]) << v;

    EXPECT_EQ(random.nextIntBelow(1), 0);
    EXPECT_EQ(random.nextIntBelow(0), 0);
    EXPECT_EQ(random.nextIntBelow(-3), 0);
}

TEST(Random48Test, SharedInstanceIsOneGenerator) {
    random48().seed(11);
    const int32_t first = random48().nextInt();
    random48().seed(11);
    EXPECT_EQ(random48().nextInt(), first);
    EXPECT_EQ(&random48(), &random48());
}

}  // namespace
}  // namespace engine
