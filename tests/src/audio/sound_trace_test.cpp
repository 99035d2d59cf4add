/*
 * Checks the trace events that sound plays and setting changes leave behind, comparing their exact
 * text and order.
 */
#include <string>
#include <vector>

#include "SoundTest.h"
#include "TraceCapture.h"
#include "audio/ConfigLanguageSetting.h"
#include "toolkit/ZyUtils.h"

namespace {

class SoundTraceTest : public SoundTest {
  protected:
    // Built after the sandbox in the base class and destroyed before it, so the capture lies
    // within the sandbox's lifetime.
    testsupport::TraceCapture trace;
};

TEST_F(SoundTraceTest, EveryPlayOfAKeyIsTracedOnceMissingOnesMarked) {
    Common::sound.play("Menu:0001");
    Common::sound.play("P003:0006boy");
    Common::sound.play("welcome:happy");
    Common::sound.play("P009:0005", 1.0f, 0.0f, false);
    Common::sound.play("Nowhere:1", 1.0f, 0.0f, false);
    // Runs past the 4 second delay of welcome:happy. The event belongs to the play() call, so the
    // later start must not add a second one: five calls, five events.
    time.seconds(5);
    EXPECT_EQ(trace.events("sound"), (std::vector<std::string>{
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
    // Settings are traced in the order they were written, with the mute flag as the number 1.
    EXPECT_EQ(trace.events("setting"), (std::vector<std::string>{
                                           R"("ev":"setting","key":"LanguageType","value":3})",
                                           R"("ev":"setting","key":"isEffectMute","value":1})",
                                       }));
}

}  // namespace
