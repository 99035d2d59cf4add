#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Texture2D;

// A named region of a texture: where it lies in the sheet (pixels, y down),
// whether the packer rotated it, and how it sits in its untrimmed picture.
class SpriteFrame : public Ref {
  public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated,
                               const Point& offset, const Size& originalSize);
    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
              const Size& originalSize);

    Texture2D* getTexture() const { return texture_; }
    // In texture pixels, origin at the top left; for a rotated frame the size is
    // that of the picture before rotation.
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // Offset of the trimmed centre from the untrimmed centre, y up.
    const Point& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

  private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

}  // namespace engine
