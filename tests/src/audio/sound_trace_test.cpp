#include <fstream>
#include <string>
#include <vector>

#include "SoundTest.h"
#include "audio/ConfigLanguageSetting.h"
#include "engine/Trace.h"
#include "toolkit/ZyUtils.h"

namespace {

class SoundTraceTest : public SoundTest {
  protected:
    void SetUp() override { ASSERT_TRUE(engine::Trace::open(tracePath())); }
    void TearDown() override { engine::Trace::close(); }

    std::string tracePath() const { return sandbox.folder() + "/trace.jsonl"; }

    // The lines of the event, each without its time stamp.
    std::vector<std::string> events(const std::string& event) const {
        std::ifstream in(tracePath());
        std::vector<std::string> out;
        const std::string marker = "\"ev\":\"" + event + "\"";
        for (std::string line; std::getline(in, line);) {
            const std::size_t at = line.find(marker);
            if (at != std::string::npos)
                out.push_back(line.substr(at));
        }
        return out;
    }
};

TEST_F(SoundTraceTest, EveryPlayOfAKeyIsTracedOnceMissingOnesMarked) {
    Common::sound.play("Menu:0001");
    Common::sound.play("P003:0006boy");
    Common::sound.play("welcome:happy");
    Common::sound.play("P009:0005", 1.0f, 0.0f, false);
    Common::sound.play("Nowhere:1", 1.0f, 0.0f, false);
    time.seconds(5);
    EXPECT_EQ(events("sound"), (std::vector<std::string>{
                                   R"("ev":"sound","key":"Menu:0001"})",
                                   R"("ev":"sound","key":"P003:0006boy","missing":1})",
                                   R"("ev":"sound","key":"welcome:happy"})",
                                   R"("ev":"sound","key":"P009:0005"})",
                                   R"("ev":"sound","key":"Nowhere:1","missing":1})",
                               }));
}

TEST_F(SoundTraceTest, SettingsWrittenByTheSoundCodeAreTraced) {
    ConfigLanguageSetting::instance()->setCurLanguage(3);
    ZyUtils::setIsEffectMute(true);
    EXPECT_EQ(events("setting"), (std::vector<std::string>{
                                     R"("ev":"setting","key":"LanguageType","value":3})",
                                     R"("ev":"setting","key":"isEffectMute","value":1})",
                                 }));
}

}  // namespace
