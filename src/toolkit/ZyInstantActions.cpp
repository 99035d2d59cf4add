/*
 * Implements actions that do their whole work in one call of apply. The values given to create are
 * stored by init, and clone calls create again with the stored values, so a copy can run apart
 * from its source. Show and hide work on a node they hold themselves, the sound action on an
 * effect id, and the others on the node that runs them.
 */
#include "toolkit/ZyInstantActions.h"

#include "engine/Node.h"
#include "toolkit/ZyBase.h"
#include "toolkit/ZyUtils.h"

ZyActionRemove* ZyActionRemove::create() {
    return engine::createAutoreleased<ZyActionRemove>();
}

ZyActionRemove* ZyActionRemove::clone() const {
    return create();
}

void ZyActionRemove::apply(engine::Node* target) {
    // The parent's hold on the target may be the last one, so add nothing after this call that
    // uses target.
    target->removeFromParent(true);
}

ZyActionShow* ZyActionShow::create(engine::Node* node) {
    return engine::createAutoreleased<ZyActionShow>(node);
}

bool ZyActionShow::init(engine::Node* node) {
    // The hold taken here is given back in the destructor; keep the two paired.
    engine::assignRetained(node_, node);
    return true;
}

ZyActionShow::~ZyActionShow() {
    engine::safeRelease(node_);
}

ZyActionShow* ZyActionShow::clone() const {
    // The copy acts on the same node and takes its own hold on it.
    return create(node_);
}

void ZyActionShow::apply(engine::Node*) {
    if (node_)
        node_->setVisible(true);
}

ZyActionHide* ZyActionHide::create(engine::Node* node) {
    return engine::createAutoreleased<ZyActionHide>(node);
}

bool ZyActionHide::init(engine::Node* node) {
    engine::assignRetained(node_, node);
    return true;
}

ZyActionHide::~ZyActionHide() {
    engine::safeRelease(node_);
}

ZyActionHide* ZyActionHide::clone() const {
    return create(node_);
}

void ZyActionHide::apply(engine::Node*) {
    // An action made without a node does nothing when it runs.
    if (node_)
        node_->setVisible(false);
}

ZyActionSetZOrder* ZyActionSetZOrder::create(int zOrder) {
    return engine::createAutoreleased<ZyActionSetZOrder>(zOrder);
}

bool ZyActionSetZOrder::init(int zOrder) {
    zOrder_ = zOrder;
    return true;
}

ZyActionSetZOrder* ZyActionSetZOrder::clone() const {
    return create(zOrder_);
}

void ZyActionSetZOrder::apply(engine::Node* target) {
    target->setZOrder(zOrder_);
}

ZyActionSetEnabled* ZyActionSetEnabled::create(bool enabled, bool recursive) {
    return engine::createAutoreleased<ZyActionSetEnabled>(enabled, recursive);
}

bool ZyActionSetEnabled::init(bool enabled, bool recursive) {
    enabled_ = enabled;
    // Only passed on to the target's setEnabled: a ZyLayer, for example, then enables or disables
    // its interactive children too.
    recursive_ = recursive;
    return true;
}

ZyActionSetEnabled* ZyActionSetEnabled::clone() const {
    return create(enabled_, recursive_);
}

void ZyActionSetEnabled::apply(engine::Node* target) {
    if (ZyBase* interactive = ZyBase::convertToZyBase(target))
        interactive->setEnabled(enabled_, recursive_);
}

ZyActionSetUserTag* ZyActionSetUserTag::create(float tag) {
    return engine::createAutoreleased<ZyActionSetUserTag>(tag);
}

bool ZyActionSetUserTag::init(float tag) {
    tag_ = tag;
    return true;
}

ZyActionSetUserTag* ZyActionSetUserTag::clone() const {
    return create(tag_);
}

void ZyActionSetUserTag::apply(engine::Node* target) {
    // A target without an interactive part gives null here and is left unchanged.
    if (ZyBase* interactive = ZyBase::convertToZyBase(target))
        interactive->setUserTag(tag_);
}

ZyActionStopEffect* ZyActionStopEffect::create(unsigned int effectId) {
    return engine::createAutoreleased<ZyActionStopEffect>(effectId);
}

bool ZyActionStopEffect::init(unsigned int effectId) {
    effectId_ = effectId;
    return true;
}

ZyActionStopEffect* ZyActionStopEffect::clone() const {
    return create(effectId_);
}

// The id is fixed at creation, so the effect's id must be known before the action is built.
void ZyActionStopEffect::apply(engine::Node*) {
    ZyUtils::stopEffect(effectId_);
}
