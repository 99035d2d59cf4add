/*
 * Turns parsed skeleton data into a scene node that animates and draws itself. Initialising builds
 * a Skeleton and an AnimationState over the same data, and both must exist before the node is
 * updated, posed or drawn. An update advances the state and then rebuilds the pose from it.
 * Drawing only reads that pose, walking the slots in draw order and sending one quad for each
 * shown region attachment whose page has a texture.
 */
#include "skeletal/SkeletonNode.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "skeletal/Atlas.h"
#include "skeletal/Attachment.h"
#include "skeletal/SkeletonData.h"

namespace skeletal {

namespace {

std::uint8_t toByte(float unit) {
    // The negated comparison also catches NaN, which gives 0 here; converting NaN to an integer
    // would be undefined.
    if (!(unit > 0))
        return 0;
    if (unit >= 1)
        return 255;
    // Adding 0.5 before truncating rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(unit * 255.0f + 0.5f);
}

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile) {
    return engine::createAutoreleased<SkeletonNode>(jsonFile, atlasFile);
}

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) {
    auto* node = new SkeletonNode();
    if (!node->initWithData(data)) {
        // The node has not been autoreleased yet, so a failed one is deleted directly.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

SkeletonNode::~SkeletonNode() = default;

bool SkeletonNode::init(const std::string& jsonFile, const std::string& atlasFile) {
    Atlas* atlas = Atlas::createFromFile(atlasFile);
    if (!atlas)
        return false;
    return initWithData(SkeletonData::createFromFile(jsonFile, atlas));
}

bool SkeletonNode::initWithData(SkeletonData* data) {
    if (!data) {
        engine::logError(engine::kLogTag, "%s: %s", "SkeletonNode::initWithData",
                         "no skeleton data");
        return false;
    }
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    return true;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    // A listener may remove this node from the scene while it is told.
    retain();
    state_->update(dt);
    updatePose();
    release();
}

void SkeletonNode::updatePose() {
    // Bones follow the animations alone; slots keep what the game set on them
    // until a timeline changes it.
    skeleton_->setBonesToSetupPose();
    // Needs the bone reset just before it: a timeline leaves its property alone before its first
    // key, so a bone would otherwise keep the previous frame's value.
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

engine::BlendFunc SkeletonNode::blendFuncFor(BlendMode mode) {
    using engine::BlendFactor;
    switch (mode) {
        case BlendMode::Additive:
            // Colours arrive already multiplied by alpha, so the source factor is One; using the
            // source alpha here would apply it twice and darken translucent edges.
            return {BlendFactor::One, BlendFactor::One};
        case BlendMode::Multiply:
            // For source s with alpha a over destination d this gives s * d + d * (1 - a). At a =
            // 0 the premultiplied s is 0 too, so d stays unchanged.
            return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
        case BlendMode::Screen:
            // Gives s + d * (1 - s), so 0.5 over 0.5 becomes 0.75 and the sum does not pass 1.
            return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
        case BlendMode::Normal:
            break;
    }
    return engine::BlendFunc::premultiplied();
}

void SkeletonNode::draw(engine::Renderer& renderer) {
    const engine::Color4F& tint = skeleton_->getColor();
    const engine::Color3B& nodeColor = getColor();
    const float nodeAlpha = getOpacity() / 255.0f;
    for (const Slot* slot : skeleton_->getDrawOrder()) {
        // The attachment is dereferenced straight after this test, so it relies on isSlotShown
        // being false for a slot that has none. The type check is what makes the cast below valid.
        if (!Skeleton::isSlotShown(*slot) ||
            slot->getAttachment()->getType() != AttachmentType::Region)
            continue;
        const auto* attachment = static_cast<const RegionAttachment*>(slot->getAttachment());
        const AtlasRegion* region = attachment->getRegion();
        if (!region || !region->page->texture)
            continue;
        const engine::Color4F& slotColor = slot->getColor();
        const engine::Color4F& own = attachment->getColor();
        const float alpha = tint.a * slotColor.a * own.a * nodeAlpha;
        auto channel = [alpha](float a, float b, float c, std::uint8_t node) {
            // Multiplies by the combined alpha to match the premultiplied texture pixels:
            // all-white tints at alpha 0.5 give 128 in all four channels.
            return toByte(a * b * c * (node / 255.0f) * alpha);
        };
        const engine::Color4B color(channel(tint.r, slotColor.r, own.r, nodeColor.r),
                                    channel(tint.g, slotColor.g, own.g, nodeColor.g),
                                    channel(tint.b, slotColor.b, own.b, nodeColor.b),
                                    toByte(alpha));
        const RegionAttachment::Corners corners = attachment->computeWorldVertices(slot->getBone());
        // s runs from left to right and t from top to bottom, so the bottom left corner is (0, 1).
        // The region turns them into coordinates on its page texture.
        auto vertex = [&](RegionAttachment::Corner corner, float s, float t) {
            engine::Vertex v;
            v.position = corners[corner];
            v.color = color;
            const engine::Point uv = region->texCoord(s, t);
            v.u = uv.x;
            v.v = uv.y;
            return v;
        };
        engine::Quad quad;
        quad.bottomLeft = vertex(RegionAttachment::BottomLeft, 0, 1);
        quad.topLeft = vertex(RegionAttachment::TopLeft, 0, 0);
        quad.topRight = vertex(RegionAttachment::TopRight, 1, 0);
        quad.bottomRight = vertex(RegionAttachment::BottomRight, 1, 1);
        renderer.drawQuads(region->page->texture, &quad, 1,
                           blendFuncFor(slot->getData().blendMode));
    }
}

}  // namespace skeletal
