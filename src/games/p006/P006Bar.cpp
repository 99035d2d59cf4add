// The decoration bar: it slides in and out on its button; its icons are dragged into
// the room and leave a tree, a snowman, a wreath or a string of lights there.
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p006/P006.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kTreeFile = "game/P006/tree_001.png";
constexpr const char* kTreeIconFile = "game/P006/Tools/tree_001.png";
constexpr const char* kSnowmanFile = "game/P006/snowman.png";
constexpr const char* kSnowmanIconFile = "game/P006/Tools/snowman.png";
constexpr int kBarPriority = -800;
constexpr int kBarZOrder = 900;
// Below kBarPriority, so the icons and the buttons get a touch before the bar, which would swallow
// it.
constexpr int kIconPriority = -900;
constexpr int kCarriedIconZOrder = 900;
constexpr float kBarSlide = 500;
constexpr float kBarMargin = 25;
constexpr float kBarSeconds = 0.5f;
constexpr float kFirstSlideDelay = 1.0f;
constexpr float kOutsideAbove = 150;
constexpr float kBackOnBarBelow = 50;
constexpr float kBackOnBarFrom = 700;
constexpr float kLightsAbove = 120;
constexpr float kDecorationFallAbove = 300;
constexpr float kWreathOnWall = 350;
constexpr int kPlacedZOrder = 900;
constexpr int kTreeGlowZOrder = 5;
constexpr float kGlowWait = 5.0f;
constexpr float kGlowFade = 5.0f;
constexpr float kBlinkSeconds = 2.0f;
constexpr unsigned int kBlinks = 2;
// Added to an icon's tag to find its backdrop in the bar: tree 101 has 201 and lights 104 have
// 204, clear of the bar button's 200.
constexpr int kBackdropOffset = 100;

// Variant n of a picture is its name with "_00n".
std::string variantSuffix(int n) {
    return ZyUtils::stringAddInt("00", n, 1);
}

void loadVariant(ZySprite* sprite, int n) {
    sprite->loadSpriteTextureAddSuffix("_", variantSuffix(n), false);
}

// What the second picture shows depends on the sprite: the lights of a tree, the shadow of a
// snowman, a wreath as it looks in the room, or the other half of a string of lights. Where there
// are variants, the variant is loaded first.
void loadSecond(ZySprite* sprite) {
    sprite->loadSpriteTextureAddSuffix("-", "s", false);
}

ZySprite* spriteCopy(ZySprite* sprite) {
    return sprite ? dynamic_cast<ZySprite*>(sprite->clone(false, true)) : nullptr;
}

// True for tags 101 to 103, whose icons leave a new sprite in the room. The lights icon, 104, is
// left out because it only switches on strings that are already there.
bool isPlaced(int tag) {
    return tag >= P006::kTreeTag && tag <= P006::kWreathTag;
}

}  // namespace

void P006::initScrollBar() {
    bar = layout->getSubSpriteByKey("propsBar");
    if (!bar) {
        engine::logError(engine::kLogTag, "P006::initScrollBar: no propsBar");
        return;
    }
    const engine::Point origin = engine::Director::getInstance().getVisibleOrigin();
    bar->clickAble = true;
    bar->clickEffect = false;
    bar->swallowTouches = true;
    bar->setNewTouchPriority(kBarPriority);
    bar->setZOrder(kBarZOrder);
    bar->setAnchorPoint(engine::Point(0, 0));
    // The bar starts slid in and moves out to its closed place after a second, which matches
    // barOpen being false. With a width of 1024 and an origin of 0 it starts at x 499 and ends at
    // 999, leaving 25 in view.
    bar->setPosition(winSize.width - origin.x - kBarMargin - kBarSlide, origin.y);
    bar->runAction(
        engine::Sequence::create(engine::DelayTime::create(kFirstSlideDelay),
                                 engine::MoveBy::create(kBarSeconds, engine::Point(kBarSlide, 0))));

    for (int n = 1; n <= 4; ++n) {
        const std::string key = ZyUtils::stringAddInt("barProp0", n, 1);
        ZySprite* icon = layout->getSubSpriteByKey(key);
        if (!icon) {
            engine::logError(engine::kLogTag, "P006::initScrollBar: no %s", key.c_str());
            continue;
        }
        icon->clickAble = true;
        icon->moveAble = true;
        icon->moveEffect = false;
        icon->clickEffect = true;
        icon->setNewTouchPriority(kIconPriority);
        icon->swallowTouches = true;
        icon->saveCurrentRotate();
        icon->restoreSavedZOrder();
        // This is the place the icon returns to after each drag, so it has to be saved before the
        // first one.
        icon->saveCurrentPosition();
        icon->setOnTouchAble(this, &P006::onBarPropTouchAble);
        icon->setOnWillMoveTo(this, &P006::onBarPropWillMoveTo);
        icon->setOnTouchEnded(this, &P006::onBarPropToucEnded);
    }

    wandButton = layout->getSubSpriteByKey("barProp05");
    if (wandButton) {
        wandButton->clickAble = true;
        wandButton->clickEffect = true;
        wandButton->setNewTouchPriority(kIconPriority);
        wandButton->swallowTouches = true;
        // The wand acts on the touch itself, while the bar's button below waits for a click.
        wandButton->setOnTouchAble(this, &P006::onBarSnowClicked);
    } else {
        engine::logError(engine::kLogTag, "P006::initScrollBar: no barProp05");
    }

    ZySprite* button = dynamic_cast<ZySprite*>(bar->getChildByTag(kBarButtonTag));
    if (!button) {
        engine::logError(engine::kLogTag, "P006::initScrollBar: the bar has no button");
        return;
    }
    button->clickAble = true;
    button->setNewTouchPriority(kIconPriority);
    button->swallowTouches = true;
    // Puts the button behind the bar's own picture.
    bar->reorderChild(button, -1);
    // Centred on the drawn button, in its own coordinates.
    const engine::Size size = button->getContentSize();
    const engine::Point anchor = button->getAnchorPoint();
    // The area is 150 by 100 whatever the size of the picture. A button of 60 by 40 anchored at
    // its middle would get a rect starting at (-45, -30), reaching past the picture on every side.
    button->setCustomizeTouchRect(
        engine::Rect(anchor.x * size.width - 75, anchor.y * size.height - 50, 150, 100), true);
    button->setOnClick(this, &P006::onBarBtnClicked);
}

// The button is disabled until the slide is over. The slide is relative, so a second one started
// midway would run together with the first while the arrow and barOpen had already changed again.
void P006::onBarBtnClicked(engine::Node* node, void*) {
    ZySprite* button = dynamic_cast<ZySprite*>(node);
    if (!button || !button->isEnabled() || !bar)
        return;
    button->setEnabled(false, true);
    ZySprite* arrow = dynamic_cast<ZySprite*>(button->getChildByTag(kArrowTag));
    // Opening moves the bar left by 500 and closing moves it right by the same amount, so the pair
    // cancels out. It is worked out before barOpen is flipped.
    const float slide = barOpen ? kBarSlide : -kBarSlide;
    if (arrow) {
        if (barOpen)
            arrow->loadSpriteTextureRemoveSuffix("_", false);
        else
            arrow->loadSpriteTextureAddSuffix("_", "in", false);
    }
    bar->runAction(
        engine::Sequence::create(engine::MoveBy::create(kBarSeconds, engine::Point(slide, 0)),
                                 engine::CallFunc::create(this, &P006::setBarBtnEnable)));
    barOpen = !barOpen;
    Common::sound.play("P006:0013");
}

void P006::setBarBtnEnable() {
    if (ZyBase* button = bar ? ZyBase::convertToZyBase(bar->getChildByTag(kBarButtonTag)) : nullptr)
        button->setEnabled(true, true);
}

// A tree, snowman or wreath is held a quarter of its height below the finger: a picture 200 high
// sits 50 lower. The drop reads the icon's position, so this shift also decides where the
// decoration lands.
void P006::placeIcon(ZySprite* icon, const engine::Point& inBar) {
    if (isPlaced(icon->getTag()))
        icon->setPosition(inBar + engine::Point(0, -icon->getContentSize().height / 4));
    else
        icon->setPosition(inBar);
}

// Keeps at most one backdrop highlighted by setting the last one to idle before choosing the next.
// If the new icon has no backdrop, none stays highlighted.
void P006::chooseBackdrop(int iconTag) {
    if (chosenBackdrop)
        chosenBackdrop->loadSpriteTextureAddSuffix("_", "idle", false);
    chosenBackdrop =
        bar ? dynamic_cast<ZySprite*>(bar->getChildByTag(iconTag + kBackdropOffset)) : nullptr;
    if (chosenBackdrop)
        chosenBackdrop->loadSpriteTextureAddSuffix("_", "choose", false);
}

void P006::onBarPropTouchAble(engine::Node* node, void* touch) {
    ZySprite* icon = dynamic_cast<ZySprite*>(node);
    if (!icon || !bar)
        return;
    // The icon is a child of the bar, so the touch is converted to the bar's coordinates.
    placeIcon(icon, bar->convertTouchToNodeSpace(static_cast<engine::Touch*>(touch)));
    chooseBackdrop(icon->getTag());
    // Lifts the icon over the others in the bar while it is carried; onBarPropToucEnded restores
    // its saved z-order.
    bar->reorderChild(icon, kCarriedIconZOrder);
    Common::sound.play("P006:0010");
}

// Places the icon itself and returns false on every path. Crossing the bar's edge swaps the small
// picture for the one used in the room, and coming back swaps it again, so the child sees what
// will be left there.
bool P006::onBarPropWillMoveTo(engine::Node* node, void* moveEvent) {
    ZySprite* icon = dynamic_cast<ZySprite*>(node);
    if (!icon)
        return false;
    const engine::Point p =
        RvUtils::cTouchToNodeSpace(icon, static_cast<const ZyMoveEvent*>(moveEvent));
    placeIcon(icon, p);
    // Measured in the bar's coordinates, with the origin at its bottom left corner: (100, 160) and
    // (-5, 40) are outside, (100, 120) is not.
    const bool outside = p.y > kOutsideAbove || p.x < 0;
    switch (icon->getTag()) {
        case kTreeTag:
            icon->loadSpriteTexture(outside ? kTreeFile : kTreeIconFile, false);
            loadVariant(icon, treeVariant);
            break;
        case kSnowmanTag:
            icon->loadSpriteTexture(outside ? kSnowmanFile : kSnowmanIconFile, false);
            break;
        case kWreathTag:
            loadVariant(icon, wreathVariant);
            if (outside)
                loadSecond(icon);
            break;
        default:
            break;
    }
    return false;
}

// The icon itself never stays in the room. The place functions work from copies or from lights
// already there, and the icon then goes back to its saved place and z-order whether or not
// anything was put down.
void P006::onBarPropToucEnded(engine::Node* node, void*) {
    ZySprite* icon = dynamic_cast<ZySprite*>(node);
    if (!icon)
        return;
    icon->setScale(1);
    engine::Node* parent = icon->getParent();
    const engine::Point w =
        parent ? parent->convertToWorldSpace(icon->getPosition()) : icon->getPosition();
    // Measured in world coordinates, and both limits must hold for the icon to count as put back:
    // (800, 40) leaves nothing, while (600, 40) is a drop in the room.
    if (!(w.y <= kBackOnBarBelow && w.x >= kBackOnBarFrom)) {
        Common::sound.play("Common:put_out");
        switch (icon->getTag()) {
            case kTreeTag:
                placeTree(icon, w);
                break;
            case kSnowmanTag:
                placeSnowman(icon, w);
                break;
            case kWreathTag:
                placeWreath(icon, w);
                break;
            case kLightsIconTag:
                // Lights let go at 120 or lower change nothing, and their variant does not move
                // on.
                if (w.y > kLightsAbove)
                    placeLights(icon, w);
                break;
            default:
                break;
        }
    }
    icon->restoreSavedPosition(0);
    icon->restoreSavedZOrder();
}

// Gives a decoration the same touch and move handlers as the room's own things. A wreath differs
// only in what happens when it is let go, as it can hang on the wall.
void P006::makeDraggable(ZySprite* thing, bool wreath) {
    thing->setRelativeMove(true);
    thing->moveAble = true;
    thing->moveEffect = false;
    thing->swallowTouches = true;
    thing->setOnTouchAble(this, &P006::onPropTouchAble);
    thing->setOnWillMoveTo(this, &P006::onPropWillMoveTo);
    if (wreath)
        thing->setOnTouchEnded(this, &P006::onWreathToucEnded);
    else
        thing->setOnTouchEnded(this, &P006::onPropToucEnded);
}

// Leaves a copy of the icon in the room, then moves the icon on to the next variant. If the copy
// fails, it returns early and the variant stays the same.
void P006::placeTree(ZySprite* icon, const engine::Point& world) {
    ZySprite* tree = spriteCopy(icon);
    if (!tree)
        return;
    tree->loadSpriteTexture(kTreeFile, false);
    loadVariant(tree, treeVariant);
    // The tree's lights, over it; they glow with the room.
    if (ZySprite* glow = spriteCopy(tree)) {
        // Copied after the tree's variant was loaded, so the lights match that tree.
        loadSecond(glow);
        glow->setAnchorPoint(engine::Point(0.5f, 0));
        glow->setPosition(tree->getContentSize().width * 0.5f, 0);
        tree->addChild(glow, kTreeGlowZOrder, kGlowTag);
        glow->setOpacity(1);
        addToGlow(glow);
        // In a room already glowing, the new tree catches up by itself: it waits 5 seconds and
        // fades in over 5 more. Otherwise its glow stays at opacity 1 in glowNodes.
        if (glowShown)
            glow->runAction(engine::Sequence::create(engine::DelayTime::create(kGlowWait),
                                                     engine::FadeIn::create(kGlowFade)));
    }
    tree->setAnchorPoint(engine::Point(0.5f, 0.1f));
    // The copy becomes a child of the layout and not of the bar, so the world point is converted
    // to the layout's coordinates.
    tree->setPosition(layout->convertToNodeSpace(world));
    makeDraggable(tree, false);
    layout->addChild(tree, kPlacedZOrder, kTreeTag);
    fallOrRest(tree, kDecorationFallAbove);
    // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. It changes only after the tree has been
    // given its picture.
    treeVariant = treeVariant % kTreeVariants + 1;
    icon->loadSpriteTexture(kTreeIconFile, false);
    loadVariant(icon, treeVariant);
}

void P006::placeSnowman(ZySprite* icon, const engine::Point& world) {
    ZySprite* snowman = spriteCopy(icon);
    if (!snowman)
        return;
    snowman->loadSpriteTexture(kSnowmanFile, false);
    if (ZySprite* shadow = spriteCopy(snowman)) {
        loadSecond(shadow);
        shadow->setVisible(true);
        shadow->setAnchorPoint(engine::Point(0, 0));
        shadow->setPosition(-20, -10);
        // Tagged like the shadows of the room's own things, so it can be looked up in the same
        // way, and placed at -1 to lie behind the snowman.
        snowman->addChild(shadow, -1, kShadowTag);
    }
    snowman->setAnchorPoint(engine::Point(0.5f, 0.1f));
    snowman->setPosition(layout->convertToNodeSpace(world));
    makeDraggable(snowman, false);
    layout->addChild(snowman, kPlacedZOrder, kSnowmanTag);
    fallOrRest(snowman, kDecorationFallAbove);
    icon->loadSpriteTexture(kSnowmanIconFile, false);
}

void P006::placeWreath(ZySprite* icon, const engine::Point& world) {
    loadVariant(icon, wreathVariant);
    ZySprite* wreath = spriteCopy(icon);
    if (wreath) {
        loadVariant(wreath, wreathVariant);
        loadSecond(wreath);
        wreath->setAnchorPoint(engine::Point(0.5f, 0));
        wreath->setPosition(layout->convertToNodeSpace(world));
        makeDraggable(wreath, true);
        // Above 350 the wreath hangs on the wall at z-order 1, behind the loose things. At 350 or
        // lower it is added at 900 and handed to reSetProp.
        const bool onWall = world.y > kWreathOnWall;
        layout->addChild(wreath, onWall ? 1 : kPlacedZOrder, kWreathTag);
        if (!onWall)
            reSetProp(wreath);
        // Uses the y in the layout at this moment: at 400 the depth is 368 and the priority -368,
        // ahead of the backdrop's 0.
        wreath->setNewTouchPriority(-depthOf(wreath->getPositionY()));
    }
    wreathVariant = wreathVariant % kWreathVariants + 1;
    loadVariant(icon, wreathVariant);
}

// Adds no sprites: it shows the strings belonging to the furniture under the drop, or the room's
// own when no furniture is hit. Where pieces overlap, the first in the list wins. The variant
// moves on after each call, with 5 followed by 1.
void P006::placeLights(ZySprite* icon, const engine::Point& world) {
    bool placed = false;
    for (const char* key : {"sofa", "cupboard", "light"}) {
        ZySprite* furniture = layout->getSubSpriteByKey(key);
        if (!furniture || !furniture->getContentRectInWorld().containsPoint(world))
            continue;
        lightUp(dynamic_cast<ZySprite*>(furniture->getChildByTag(kLightsTag)),
                dynamic_cast<ZySprite*>(furniture->getChildByTag(kLightsSecondTag)));
        placed = true;
        break;
    }
    if (!placed)
        lightUp(layout->getSubSpriteByKey("bgLed"), layout->getSubSpriteByKey("bgLed_s"));
    lightsVariant = lightsVariant % kLightsVariants + 1;
    loadVariant(icon, lightsVariant);
}

// Needs both strings, and changes neither if one is missing. The second stays lit while the first
// blinks over it, twice in 2 seconds, so the lights seem to alternate.
void P006::lightUp(ZySprite* lights, ZySprite* second) {
    if (!lights || !second) {
        engine::logError(engine::kLogTag, "P006::lightUp: a string of lights is missing");
        return;
    }
    lights->setVisible(true);
    second->setVisible(true);
    loadVariant(lights, lightsVariant);
    loadVariant(second, lightsVariant);
    loadSecond(second);
    // One blink at a time: lights placed again take over from the running one.
    lights->stopAllActions();
    // Shown again because a blink stopped in its dark half would leave the string hidden.
    lights->setVisible(true);
    lights->runAction(engine::RepeatForever::create(engine::Blink::create(kBlinkSeconds, kBlinks)));
}
