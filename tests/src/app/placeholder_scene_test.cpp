/*
 * Shows placeholder scenes for single pages and checks their text, their music and where the back
 * key leads. After the launch, show replaces the running scene directly, so no test has to walk
 * through the game to reach a page.
 */
#include <string>

#include "OpeningTestKit.h"
#include "app/Loading.h"
#include "app/PlaceholderScene.h"
#include "engine/Director.h"
#include "engine/Label.h"

namespace {

class PlaceholderSceneTest : public OpeningTest {
  protected:
    void SetUp() override {
        OpeningTest::SetUp();
        launch();
    }

    // The new scene takes over when the director runs its next frame, so two frames pass before a
    // test looks at it.
    void show(int page) {
        engine::Director::getInstance().replaceScene(PlaceholderScene::scene(page));
        time_.frames(2);
    }

    // Returns the text of the first label among the scene's direct children. It is empty when
    // another kind of scene is running or no label is found, which then fails the comparison.
    static std::string shownText() {
        PlaceholderScene* scene = running<PlaceholderScene>();
        if (!scene)
            return "";
        for (engine::Node* child : scene->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child))
                return label->getString();
        }
        return "";
    }
};

TEST_F(PlaceholderSceneTest, APlaceholderNamesItsPageAndPlaysItsMusic) {
    struct Case {
        int page;
        std::string text;
        std::string music;
    };
    // The order of the rows matters: 1004 expects the music that 1005 has just started, and
    // nothing is relaunched between them.
    const Case cases[] = {
        {1005, "1005 dress-up room", "sound/background4.mp3"},
        // The pet selection keeps whatever music was playing.
        {1004, "1004 pet selection", "sound/background4.mp3"},
        {1006, "1006 P001 feeding game", "sound/background2.mp3"},
        {1007, "1007 P002 house repair", "sound/background3.mp3"},
    };
    for (const Case& c : cases) {
        show(c.page);
        EXPECT_EQ(runningPage(), c.page);
        EXPECT_EQ(shownText(), c.text);
        EXPECT_EQ(sandbox_.audio().currentMusicFile(), c.music) << c.page;
    }
}

TEST_F(PlaceholderSceneTest, TheBackKeyLeavesTheWayThePageLeaves) {
    struct Case {
        int page;
        int next;
        int loadingTarget;  // 0: no loading page on the way
    };
    // The row for 1005 expects the loading page 1016 to be running, with 1003 as the page it will
    // go on to.
    const Case cases[] = {
        {1003, 1004, 0},    {1004, 1002, 0},    {1005, 1016, 1003},
        {1011, 1016, 1003}, {1015, 1016, 1003},
    };
    for (const Case& c : cases) {
        show(c.page);
        time_.seconds(0.6f);
        pressBackKey();
        // The second press comes while the page is already leaving and must not change where it
        // goes.
        pressBackKey();
        time_.seconds(1.3f);
        EXPECT_EQ(runningPage(), c.next) << c.page;
        // Rows that go straight to their next page say nothing about the loading target.
        if (c.loadingTarget) {
            EXPECT_EQ(Loading::getTargetPage(), c.loadingTarget) << c.page;
        }
    }
}

}  // namespace
