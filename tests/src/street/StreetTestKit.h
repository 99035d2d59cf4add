#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../pet/PetTestKit.h"
#include "TraceCapture.h"
#include "app/GameManager.h"
#include "app/Loading.h"
#include "engine/TransitionFade.h"
#include "street/StreetPoint.h"
#include "street/StreetScene.h"
#include "toolkit/ZyButton.h"

// A launched game with the street open on the generated content.
class StreetTest : public PetTest {
  protected:
    void SetUp() override {
        PetTest::SetUp();
        StreetPoint::sharedStreetPoint()->initPointFirstInGame();
    }

    // The street as the pet selection opens it, for the pet with that tag.
    StreetScene* openStreet(int petTag = 1, bool introShown = true) {
        ZyUtils::saveIntegerForKey("PetTag", petTag);
        GameManager::sharedGameManager()->introShown = introShown;
        engine::Director::getInstance().replaceScene(StreetScene::scene());
        time_.frames(2);
        return running<StreetScene>();
    }

    // Lets the intro's half-second start pass, so the street is settled.
    StreetScene* openSettledStreet(int petTag = 1) {
        StreetScene* street = openStreet(petTag, true);
        time_.seconds(0.6f);
        return street;
    }

    static float tileX(engine::Node* tile) { return tile ? tile->getPositionX() : -99999; }

    // The scene a pending fade leads to; null without one.
    static engine::Scene* fadingTo() {
        auto* fade = dynamic_cast<engine::TransitionFade*>(
            engine::Director::getInstance().getRunningScene());
        return fade ? fade->getInScene() : nullptr;
    }

    // The sound keys played since the capture began, in order.
    std::vector<std::string> soundKeys() const {
        std::vector<std::string> keys;
        const std::string marker = "\"key\":\"";
        for (const std::string& event : trace_.events("sound")) {
            const std::size_t from = event.find(marker) + marker.size();
            keys.push_back(event.substr(from, event.find('"', from) - from));
        }
        return keys;
    }
    bool played(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    testsupport::TraceCapture trace_;
};
