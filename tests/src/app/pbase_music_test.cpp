/*
 * Checks which background music is on after a page has started, for pages that bring their own and
 * for pages that leave it alone.
 */
#include <string>

#include "PBaseTestKit.h"

namespace {

class PBaseMusicTest : public PBaseTest {};

TEST_F(PBaseMusicTest, EachPagePlaysItsMusicOnceItHasEntered) {
    struct Case {
        int page;
        int music;
    };
    for (const Case& c : {Case{1002, 1}, Case{1005, 4}, Case{1008, 4}, Case{1011, 4}, Case{1014, 4},
                          Case{1006, 2}, Case{1009, 2}, Case{1012, 2}, Case{1015, 2}, Case{1007, 3},
                          Case{1010, 3}, Case{1013, 3}}) {
        // Neighbouring rows often expect the same file, so without a new launch the music of the
        // row before could pass for this one's.
        relaunch();
        startPage(c.page);
        EXPECT_EQ(sandbox_.audio().currentMusicFile(),
                  "sound/background" + std::to_string(c.music) + ".mp3")
            << c.page;
    }
}

TEST_F(PBaseMusicTest, PagesWithoutMusicOfTheirOwnKeepTheMusicThatIsOn) {
    for (int page : {1001, 1003, 1004, 1016}) {
        relaunch();
        startPage(1007);
        startPage(page);
        EXPECT_EQ(sandbox_.audio().currentMusicFile(), "sound/background3.mp3") << page;
        // The first half alone would also pass for a page that starts background3 itself; starting
        // the page first after a launch rules that out.
        relaunch();
        startPage(page);
        EXPECT_EQ(sandbox_.audio().currentMusicFile(), "") << page;
    }
}

}  // namespace
