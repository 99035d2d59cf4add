/*
 * Adds a title, click feedback and idle motion to ZySprite. A click enters doEventClick, which may
 * drop it, then starts the sound and wiggle, and last hands the click to the base class. The title
 * methods share one label, made on first use by checkLabelControl. The two static defaults are
 * copied into a button as it is constructed, and the idle motion starts in onEnter.
 */
#include "toolkit/ZyButton.h"

#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kTitleFont = "Arial";
constexpr float kTitleFontSize = 20;
constexpr float kWiggleStepSeconds = 0.1f;
constexpr float kIdleWiggleEverySeconds = 5;
constexpr float kBreathSeconds = 1;
constexpr float kBreathScale = 0.8f;

// Scale up and settle back three times, each swing smaller.
engine::ActionInterval* wiggle() {
    // Six steps of 0.1 s make a wiggle of 0.6 s. The targets are absolute, so the last one leaves
    // the node at scale 1 whatever scale it had before.
    const float scales[] = {1.2f, 1.0f, 1.15f, 1.0f, 1.1f, 1.0f};
    std::vector<engine::FiniteTimeAction*> steps;
    for (float scale : scales)
        steps.push_back(engine::ScaleTo::create(kWiggleStepSeconds, scale));
    return engine::Sequence::create(steps);
}

}  // namespace

clickEffectType ZyButton::s_clickEffectDefault = kClickEffectNone;
std::string ZyButton::s_clickSoundName = "button";

ZyButton* ZyButton::create() {
    return engine::createAutoreleased<ZyButton>();
}

ZyButton* ZyButton::create(const std::string& file) {
    return engine::createInitialisedWith<ZyButton>(
        [&](ZyButton* button) { return button->initWithFile(file); });
}

void ZyButton::setClickEffectDefault(clickEffectType type) {
    s_clickEffectDefault = type;
}

void ZyButton::setClickButtonSoundName(const std::string& name) {
    s_clickSoundName = name;
}

void ZyButton::checkLabelControl() {
    if (titleLabel)
        return;
    titleLabel = engine::Label::create("", kTitleFont, kTitleFontSize);
    if (!titleLabel)
        return;
    titleLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The centre is worked out once, from the size at this moment: a 200 by 80 button puts the
    // label at (100, 40). Set the button's size before the first title call.
    const engine::Size& size = getContentSize();
    titleLabel->setPosition(size.width / 2, size.height / 2);
    // Stays hidden until setTitle brings text, since the font and colour setters can create the
    // label earlier.
    titleLabel->setVisible(false);
    addChild(titleLabel);
}

engine::Label* ZyButton::getTitleControl() {
    checkLabelControl();
    return titleLabel;
}

void ZyButton::setTitle(const std::string& text) {
    checkLabelControl();
    if (!titleLabel)
        return;
    titleLabel->setString(text);
    // An empty text hides the label but keeps it, with its font and colour, for the next title.
    titleLabel->setVisible(!text.empty());
}

void ZyButton::setTitleFont(const std::string& name) {
    checkLabelControl();
    if (titleLabel)
        titleLabel->setFontName(name);
}

void ZyButton::setTitleColor(const engine::Color3B& color) {
    checkLabelControl();
    if (titleLabel)
        titleLabel->setColor(color);
}

void ZyButton::setTitleFontSize(float size) {
    checkLabelControl();
    if (titleLabel)
        titleLabel->setFontSize(size);
}

void ZyButton::playEffectScale() {
    engine::Action* action = wiggle();
    // doEventClick looks for this tag to tell that the wiggle is still running.
    action->setTag(kClickWiggleTag);
    runAction(action);
}

void ZyButton::doEventClick(engine::Node* node, void* touch) {
    if (buttonClickEffect != kClickEffectNone) {
        // A click during the wiggle is dropped whole: no sound, no handler.
        if (getActionByTag(kClickWiggleTag))
            return;
        if (!clickSoundName.empty())
            ZyUtils::playEffect(clickSoundName, false);
        // Only this effect starts the tagged wiggle, so with the sound-only effect quick clicks
        // are not held back by it.
        if (buttonClickEffect == kClickEffectSoundAndScale)
            playEffectScale();
    }
    ZySprite::doEventClick(node, touch);
}

void ZyButton::onEnter() {
    ZySprite::onEnter();
    if (idleEffect == 1) {
        // The wait starts after the wiggle ends, so one round takes 5 + 0.6 = 5.6 s. This wiggle
        // carries no click tag and so does not block clicks.
        runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kIdleWiggleEverySeconds), wiggle())));
    } else if (idleEffect == 2) {
        // One breath is 1 s down to 0.8 and 1 s back to full size.
        runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kBreathSeconds, kBreathScale),
                                     engine::ScaleTo::create(kBreathSeconds, 1.0f))));
    }
}
