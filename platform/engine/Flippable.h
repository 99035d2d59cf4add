#pragma once

namespace engine {

// A node that can mirror its content; the flip actions act only on nodes that are.
class Flippable {
  public:
    virtual ~Flippable() = default;
    virtual void setFlipX(bool flipX) = 0;
    virtual void setFlipY(bool flipY) = 0;
    virtual bool isFlipX() const = 0;
    virtual bool isFlipY() const = 0;
};

}  // namespace engine
