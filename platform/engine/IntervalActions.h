#pragma once

#include <cstdint>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

// Base of the actions that move their target. Each frame it first takes in whatever
// other code moved the target by since its last frame, so concurrent moves add up
// instead of overriding each other.
class AdditiveMove : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;

  protected:
    // Puts the target at `position` (relative to where it was at the start) plus
    // everything other code has moved it by meanwhile.
    void placeTarget(const Point& position);

    Point start_;

  private:
    Point previous_;
    Point drift_;
};

class MoveBy : public AdditiveMove {
  public:
    static MoveBy* create(float duration, const Point& delta);
    bool init(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

  protected:
    Point delta_;
    Point end_;
};

// Ends exactly on the position unless other actions moved the target meanwhile.
class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Point& position);
    bool init(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveBy* reverse() const override { return nullptr; }

  private:
    Point position_;
};

// Hops along the way: each of `jumps` hops rises `height` above the straight line.
class JumpBy : public AdditiveMove {
  public:
    static JumpBy* create(float duration, const Point& delta, float height, int jumps);
    bool init(float duration, const Point& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

  protected:
    Point delta_;
    Point end_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Point& position, float height, int jumps);
    bool init(float duration, const Point& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpBy* reverse() const override { return nullptr; }

  private:
    Point position_;
};

struct BezierConfig {
    Point controlPoint1;
    Point controlPoint2;
    Point endPosition;
};

// Follows a cubic Bezier curve whose points are relative to the start position.
class BezierBy : public AdditiveMove {
  public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

  protected:
    // The curve relative to the start position.
    BezierConfig curve_;
    Point end_;
};

// Its points are absolute positions.
class BezierTo : public BezierBy {
  public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierBy* reverse() const override { return nullptr; }

  private:
    BezierConfig config_;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

  protected:
    // The scales to reach, or for ScaleBy the factors.
    float scaleX_ = 1;
    float scaleY_ = 1;
    float startX_ = 1;
    float startY_ = 1;
    float endX_ = 1;
    float endY_ = 1;
};

// Multiplies the scales the target has at the start.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // None when a factor is zero.
    ScaleBy* reverse() const override;
};

// Turns the shorter way round to the angle, in degrees.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

  private:
    float degrees_ = 0;
    float start_ = 0;
    float delta_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

  private:
    float degrees_ = 0;
    float start_ = 0;
};

// Changes the opacity from the one the target has at the start.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

  private:
    std::uint8_t opacity_ = 255;
    std::uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

// Changes the colour from the one the target has at the start.
class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

  private:
    Color3B color_;
    Color3B start_;
};

// Hides and shows the target `times` times, then gives it back the visibility it had.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, unsigned int times);
    bool init(float duration, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }

  private:
    unsigned int times_ = 1;
    bool originalVisible_ = true;
};

// Does nothing for a while; sequences use it to wait.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    bool init(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

}  // namespace engine
