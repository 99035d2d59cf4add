/*
 * Declares the eased actions: a base class that holds and drives the inner action, templates that
 * bind a pair of curve functions at compile time, and a Bezier variant with its own control
 * values. The aliases at the end name each curve together with its mirror, and reverse relies on
 * that pairing.
 */
#pragma once

#include "engine/Action.h"
#include "engine/Easing.h"

namespace engine {

// Runs an inner action with its progress passed through a timing curve. The
// reverse runs the reversed inner action with the mirrored curve (in <-> out).
class EaseAction : public ActionInterval {
  public:
    ~EaseAction() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // Lends the pointer; the ease keeps its own reference.
    ActionInterval* getInnerAction() const { return inner_; }

  protected:
    bool initWithAction(ActionInterval* action);
    // Called from update for each step. It has to be a pure function of t, as nothing resets it
    // when the action starts again.
    virtual float ease(float t) const = 0;
    // The reversed inner action, logging when there is none.
    ActionInterval* reversedInner() const;

    // Retained by initWithAction and released in the destructor. Start, stop, update and clone use
    // it directly, so they need a successful init first.
    ActionInterval* inner_ = nullptr;
};

// The curves are template arguments, so an instance stores nothing beyond the base class. Mirror
// is used only by reverse and must satisfy Mirror(t) = 1 - Curve(1 - t) for the motion to play
// back evenly: easeQuadIn gives 0.25 at 0.5, and easeQuadOut gives 0.75.
template <float (*Curve)(float), float (*Mirror)(float)>
class CurveEase final : public EaseAction {
  public:
    static CurveEase* create(ActionInterval* action) {
        return createAutoreleased<CurveEase>(action);
    }
    bool init(ActionInterval* action) { return initWithAction(action); }
    CurveEase* clone() const override { return create(inner_->clone()); }
    // Swapping the two arguments means that reversing twice returns to the first type. The swapped
    // template is a different class unless both curves are the same, hence the base class as
    // return type.
    EaseAction* reverse() const override {
        ActionInterval* reversed = reversedInner();
        return reversed ? CurveEase<Mirror, Curve>::create(reversed) : nullptr;
    }

  protected:
    float ease(float t) const override { return Curve(t); }
};

// An ease whose curve oscillates with a period, in units of progress.
class PeriodicEase : public EaseAction {
  public:
    float getPeriod() const { return period_; }

  protected:
    // A period that is not positive is replaced by kDefaultElasticPeriod.
    bool initWithAction(ActionInterval* action, float period);

    // Holds the period after any replacement, so clone and reverse hand on the corrected value and
    // do not log again.
    float period_ = kDefaultElasticPeriod;
};

// Works like CurveEase, but its curves take a period, which clone and reverse carry over
// unchanged.
template <float (*Curve)(float, float), float (*Mirror)(float, float)>
class ElasticEase final : public PeriodicEase {
  public:
    static ElasticEase* create(ActionInterval* action, float period = kDefaultElasticPeriod) {
        return createAutoreleased<ElasticEase>(action, period);
    }
    bool init(ActionInterval* action, float period) { return initWithAction(action, period); }
    ElasticEase* clone() const override { return create(inner_->clone(), period_); }
    EaseAction* reverse() const override {
        ActionInterval* reversed = reversedInner();
        return reversed ? ElasticEase<Mirror, Curve>::create(reversed, period_) : nullptr;
    }

  protected:
    float ease(float t) const override { return Curve(t, period_); }
};

// Maps progress through cubicBezierTiming with the given control values.
class EaseBezier final : public EaseAction {
  public:
    static EaseBezier* create(ActionInterval* action, float p0, float p1, float p2, float p3);
    bool init(ActionInterval* action, float p0, float p1, float p2, float p3);
    EaseBezier* clone() const override;
    // Can return its own type, because the mirrored curve is again a Bezier with other control
    // values.
    EaseBezier* reverse() const override;

  protected:
    float ease(float t) const override;

  private:
    // The values are progress only, not x/y points. Progress starts at p_[0] and ends at p_[3], so
    // the inner action runs its full course only with 0 and 1 there. The defaults give 3t^2 -
    // 2t^3, for example 0.15625 at t = 0.25.
    float p_[4] = {0, 0, 1, 1};
};

using EaseSineIn = CurveEase<easeSineIn, easeSineOut>;
using EaseSineOut = CurveEase<easeSineOut, easeSineIn>;
using EaseSineInOut = CurveEase<easeSineInOut, easeSineInOut>;

using EaseQuadIn = CurveEase<easeQuadIn, easeQuadOut>;
using EaseQuadOut = CurveEase<easeQuadOut, easeQuadIn>;
using EaseQuadInOut = CurveEase<easeQuadInOut, easeQuadInOut>;

using EaseCubicIn = CurveEase<easeCubicIn, easeCubicOut>;
using EaseCubicOut = CurveEase<easeCubicOut, easeCubicIn>;
using EaseCubicInOut = CurveEase<easeCubicInOut, easeCubicInOut>;

using EaseQuartIn = CurveEase<easeQuartIn, easeQuartOut>;
using EaseQuartOut = CurveEase<easeQuartOut, easeQuartIn>;
using EaseQuartInOut = CurveEase<easeQuartInOut, easeQuartInOut>;

using EaseQuintIn = CurveEase<easeQuintIn, easeQuintOut>;
using EaseQuintOut = CurveEase<easeQuintOut, easeQuintIn>;
using EaseQuintInOut = CurveEase<easeQuintInOut, easeQuintInOut>;

using EaseExponentialIn = CurveEase<easeExponentialIn, easeExponentialOut>;
using EaseExponentialOut = CurveEase<easeExponentialOut, easeExponentialIn>;
using EaseExponentialInOut = CurveEase<easeExponentialInOut, easeExponentialInOut>;

using EaseCircleIn = CurveEase<easeCircleIn, easeCircleOut>;
using EaseCircleOut = CurveEase<easeCircleOut, easeCircleIn>;
using EaseCircleInOut = CurveEase<easeCircleInOut, easeCircleInOut>;

using EaseElasticIn = ElasticEase<easeElasticIn, easeElasticOut>;
using EaseElasticOut = ElasticEase<easeElasticOut, easeElasticIn>;
using EaseElasticInOut = ElasticEase<easeElasticInOut, easeElasticInOut>;

using EaseBackIn = CurveEase<easeBackIn, easeBackOut>;
using EaseBackOut = CurveEase<easeBackOut, easeBackIn>;
using EaseBackInOut = CurveEase<easeBackInOut, easeBackInOut>;

using EaseBounceIn = CurveEase<easeBounceIn, easeBounceOut>;
using EaseBounceOut = CurveEase<easeBounceOut, easeBounceIn>;
using EaseBounceInOut = CurveEase<easeBounceInOut, easeBounceInOut>;

}  // namespace engine
