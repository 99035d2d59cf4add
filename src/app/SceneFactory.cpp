/*
 * Turns a page number into a new scene through a chain of early returns, tried from top to bottom.
 * Pages with a class of their own are tested first, then a range check gives the remaining known
 * numbers a PlaceholderScene. A number outside that range is logged and gives null.
 */
#include "app/SceneFactory.h"

#include "app/PBase.h"
#include "app/PlaceholderScene.h"
#include "app/Welcome.h"
#include "engine/Log.h"
#include "games/p001/P001.h"
#include "games/p002/P002.h"
#include "games/p003/P003.h"
#include "games/p004/P004.h"
#include "games/p005/P005.h"
#include "games/p006/P006.h"
#include "games/p007/P007.h"
#include "games/p008/P008.h"
#include "games/p009/P009.h"
#include "games/p010/P010.h"
#include "pet/PetHome.h"
#include "pet/SelectScene.h"
#include "street/StreetScene.h"

engine::Scene* createPageScene(int page) {
    if (page == PBase::kPageWelcome)
        return Welcome::scene();
    if (page == PBase::kPageSelectPet)
        return SelectScene::scene();
    if (page == PBase::kPageStreet)
        return StreetScene::scene();
    if (page == PBase::kPagePetHome)
        return PetHome::scene();
    if (page == PBase::kPageFirstGame)
        return P001::scene();
    if (page == P003::kPageBalloons)
        return P003::scene();
    if (page == P004::kPageTree)
        return P004::scene();
    if (page == P005::kPageCandyJars)
        return P005::scene();
    if (page == P006::kPageRoom)
        return P006::scene();
    if (page == P007::kPagePainting)
        return P007::scene();
    if (page == P002::kPageHouseRepair)
        return P002::scene();
    if (page == P008::kPageGiftBoxes)
        return P008::scene();
    if (page == P009::kPageReindeerBath)
        return P009::scene();
    if (page == P010::kPageGiftPacking)
        return P010::scene();
    // Has to stay below the single tests: the range starts at kPageStreet, so placed higher it
    // would hand out placeholders for pages that have their own scene.
    if (page >= PBase::kPageStreet && page <= PBase::kPageLastGame)
        return PlaceholderScene::scene(page);
    engine::log(engine::LogLevel::Debug, engine::kLogTag, "%s: %s %d", "createPageScene",
                "no scene for page", page);
    // replaceSceneThroughWhite ignores null, so an unknown page leaves the running scene in place.
    return nullptr;
}
