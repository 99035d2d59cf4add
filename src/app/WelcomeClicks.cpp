/*
 * Answers the title screen's clicks and voice timers. A click on start runs startGame, whose
 * closing animation ends in gotoBegin, and that may show an advert before it fades to the pet
 * selection page. Toolbar clicks and info dialog clicks arrive in one handler each, where the
 * sender's tag picks the action.
 */
#include <string>

#include "app/Config.h"
#include "app/SceneChange.h"
#include "app/SceneFactory.h"
#include "app/Welcome.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/UserDefault.h"
#include "toolkit/Common.h"
#include "toolkit/ZyBase.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"
#include "ui/MqToolbar.h"

namespace {

constexpr const char* kFirstPlayKey = "isFirstPlay";
constexpr std::int64_t kInterstitialIntervalMs = 3000;
constexpr int kPopAnimation = 1;

// These values have to equal the tags that kInfoButtons in Welcome.cpp gives the dialog's buttons.
enum InfoButtonTag { kClose = 0, kLikeUs = 1, kContactUs = 2, kRateForUs = 3 };

}  // namespace

void Welcome::playPetEffect(float) {
    Common::sound.play("welcome:happy");
}

void Welcome::playSantaEffect(float) {
    Common::sound.play("welcome:christmas");
}

void Welcome::startGame(engine::Node* node, void*) {
    if (ZyBase* button = ZyBase::convertToZyBase(node)) {
        // A second tap during the animation would stop it and start it over.
        button->clickAble = false;
        button->moveAble = false;
    }
    if (node) {
        // Ends the endless pulse, which would otherwise fight the shrinking over the node's scale.
        node->stopAllActions();
        // After a 0.3 s pause the button shrinks, fades and spins together: six turns of -60
        // degrees at 0.05 s each make one full turn in the same 0.3 s. gotoBegin follows about 0.6
        // s after the click.
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3f),
            engine::Spawn::create(engine::ScaleTo::create(0.3f, 0), engine::FadeOut::create(0.3f),
                                  engine::Repeat::create(engine::RotateBy::create(0.05f, -60), 6)),
            engine::Hide::create(), engine::CallFunc::create(this, &Welcome::gotoBegin)));
    }
    // Silencing comes before the click sound, which it would otherwise cut off.
    Common::sound.stopAll();
    ZyUtils::stopAllEffect();
    Common::sound.play("Menu:0008");
    // With both timers gone, no new voice starts during the animation or the fade.
    unschedule(&Welcome::playPetEffect);
    unschedule(&Welcome::playSantaEffect);
}

void Welcome::gotoBegin() {
    Common::sound.stop("Menu:0005");
    // When the throttle refuses, the advert and the first-play flag are both left alone, but the
    // scene still changes.
    if (ZyUtils::canClick("playClick", kInterstitialIntervalMs)) {
        // A missing key reads as true, so the first start takes the else branch and later ones
        // find false.
        if (!engine::UserDefault::getInstance().getBoolForKey(kFirstPlayKey, true)) {
            ZyUtils::showFullScreenAds("1");
        } else {
            // The very first start after install shows no advert.
            ZyUtils::saveBoolForKey(kFirstPlayKey, false);
        }
    }
    replaceSceneThroughWhite(createPageScene(kPageSelectPet), 1.0f);
}

void Welcome::forParentBackClick(engine::Node*, void*) {
    Common::sound.play("P007:0005");
    ZyUtils::showForParentDialog(Config::kMoreGamesKey, Config::kParentsPageLink);
}

void Welcome::onButtonClick(engine::Node* sender) {
    if (!sender)
        return;
    switch (sender->getTag()) {
        case kInfoButtonTag:
            Common::sound.play("Menu:0009");
            if (infoDialog)
                infoDialog->show(kPopAnimation);
            break;
        case MqToolbar::kBackKeyItemTag:
            Common::sound.play("Menu:0001");
            ZyUtils::requestQuit();
            break;
        default:
            break;
    }
}

void Welcome::onInfoDialogClick(engine::Node* node, void*) {
    if (!node)
        return;
    switch (node->getTag()) {
        case kClose:
            Common::sound.play("Menu:0003");
            if (infoDialog)
                infoDialog->close(false);
            break;
        case kLikeUs:
            Common::sound.play("Menu:0010");
            ZyUtils::openURL(Config::kSocialPageLink);
            break;
        // The braces give version a scope of its own; without them the later case labels would
        // jump past its initialisation, which does not compile.
        case kContactUs: {
            Common::sound.play("Menu:0010");
            const std::string version = ZyUtils::getVersionName();
            ZyUtils::sendEmail(Config::kSupportAddress,
                               "Feedback about Snowpaw!(Android) V" + version, "", "");
            break;
        }
        case kRateForUs:
            Common::sound.play("Menu:0010");
            ZyUtils::showRatingPrompt("", Config::kRatingMessage, Config::kStoreLink, false);
            break;
        case kInfoButtonTag:
            Common::sound.play("Menu:0010");
            if (infoDialog)
                infoDialog->show(kPopAnimation);
            break;
        default:
            break;
    }
}
