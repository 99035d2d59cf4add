/*
 * Holds an immutable-looking description of one texture region, keeping the texture alive for as
 * long as the frame exists.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // An untrimmed frame is the general case with no rotation, no offset and an original size
    // equal to its rect.
    return createAutoreleased<SpriteFrame>(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Point& offset, const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::~SpriteFrame() {
    safeRelease(texture_);
}

// Stores the values unchecked; sheet entries have their bounds tested in SpriteFrameCache before
// they get here.
bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                       const Size& originalSize) {
    assignRetained(texture_, texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

}  // namespace engine
