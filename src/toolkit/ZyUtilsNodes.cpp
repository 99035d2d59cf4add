/*
 * Geometry helpers for scene nodes: bounding boxes in world space, rectangle and point arithmetic,
 * heap-allocated point lists, and conversion between design and runtime units. The conversions
 * read scale and viewport origin from the director's current view on every call, so results follow
 * a change of the view and a view must exist.
 */
#include <cstdarg>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/View.h"
#include "toolkit/ZyUtils.h"

namespace {

engine::View& view() {
    return *engine::Director::getInstance().getView();
}

float aligned(float value, float origin, ZyAlignment alignment) {
    // The value passed in already contains the origin, so SubtractOrigin cancels it and AddOrigin
    // counts it twice.
    switch (alignment) {
        case ZyAlignment::SubtractOrigin:
            return value - origin;
        case ZyAlignment::AddOrigin:
            return value + origin;
        case ZyAlignment::Keep:
            break;
    }
    return value;
}

}  // namespace

engine::Rect ZyUtils::calculateAABBInWorld(engine::Node* node) {
    if (!node)
        return engine::Rect();
    const engine::Rect box = node->boundingBox();
    engine::Node* parent = node->getParent();
    // boundingBox is expressed in the parent's space, hence the parent's transform and not the
    // node's own. A node without a parent is taken to be in world space already.
    return parent ? parent->nodeToWorldTransform().apply(box) : box;
}

engine::Rect ZyUtils::combineAABBInWorld(const engine::Rect& rect, engine::Node* node) {
    if (!node)
        return rect;
    return rect.unionWithRect(calculateAABBInWorld(node));
}

engine::Rect ZyUtils::combineAABBInWorld(engine::Node* first, ...) {
    if (!first)
        return engine::Rect();
    engine::Rect box = calculateAABBInWorld(first);
    va_list nodes;
    va_start(nodes, first);
    // The argument list must end with a null pointer, which is the only stop mark. A null node in
    // the middle therefore ends it early.
    while (engine::Node* node = va_arg(nodes, engine::Node*))
        box = combineAABBInWorld(box, node);
    va_end(nodes);
    return box;
}

void ZyUtils::zoomRect(engine::Rect& rect, float factor) {
    // Keeps the centre fixed, and must run before the size changes. With x 10, width 100 and
    // factor 1.2, x becomes 0 and the width 120, so the centre stays at 60.
    rect.origin.x -= rect.size.width * (factor - 1) / 2;
    rect.origin.y -= rect.size.height * (factor - 1) / 2;
    rect.size.width *= factor;
    rect.size.height *= factor;
}

void ZyUtils::ccpAdd(engine::Point& a, const engine::Point& b) {
    a.x += b.x;
    a.y += b.y;
}

ZyUtils::PointList* ZyUtils::cloneCcpArray(const PointList* list) {
    auto* copy = new PointList();
    if (!list)
        return copy;
    copy->reserve(list->size());
    // A deep copy: the caller owns the list and its points and frees them with releaseCcpArray.
    // Null entries become default points, so indices still match.
    for (const engine::Point* point : *list)
        copy->push_back(new engine::Point(point ? *point : engine::Point()));
    return copy;
}

void ZyUtils::clearCcpArray(PointList* list) {
    if (!list)
        return;
    // The list owns its points, so they must come from new and not be shared with another list.
    for (engine::Point* point : *list)
        delete point;
    list->clear();
}

void ZyUtils::releaseCcpArray(PointList* list) {
    clearCcpArray(list);
    delete list;
}

void ZyUtils::setNodeAnchorPoint(engine::Node* node, const engine::Point& anchor) {
    if (!node)
        return;
    const engine::Point old = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    engine::Point position = node->getPosition();
    // Offsets the shift that a new anchor causes on an unrotated node. Width 100, scale 2 and
    // anchor 0.5 to 0 move x from 200 to 100, where the left edge already was.
    position.x -= (old.x - anchor.x) * size.width * node->getScaleX();
    position.y -= (old.y - anchor.y) * size.height * node->getScaleY();
    node->setPosition(position);
    node->setAnchorPoint(anchor);
}

bool ZyUtils::isVisibleInParent(engine::Node* node) {
    // One hidden ancestor is enough to hide the node. A null node skips the loop and gives true.
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

float ZyUtils::design2RuntimeX(float value, ZyAlignment alignment) {
    const float origin = view().getViewportRect().origin.x;
    // With value 100, scale 1.5 and origin 20, Keep gives 170, SubtractOrigin 150 and AddOrigin
    // 190.
    return aligned(value * view().getScaleX() + origin, origin, alignment);
}

float ZyUtils::design2RuntimeY(float value, ZyAlignment alignment) {
    const float origin = view().getViewportRect().origin.y;
    return aligned(value * view().getScaleY() + origin, origin, alignment);
}

float ZyUtils::design2RuntimeW(float value) {
    // A length has no position, so the origin plays no part.
    return value * view().getScaleX();
}

float ZyUtils::design2RuntimeH(float value) {
    return value * view().getScaleY();
}

float ZyUtils::runtime2DesignW(float value) {
    // Inverse of design2RuntimeW; the view's scale must not be zero.
    return value / view().getScaleX();
}

float ZyUtils::runtime2DesignH(float value) {
    return value / view().getScaleY();
}
