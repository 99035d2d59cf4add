#pragma once

namespace skeletal {

// How a keyed value travels from one key to the next.
class Curve {
  public:
    enum class Type { Linear, Stepped, Bezier };

    static Curve linear() { return Curve(); }
    static Curve stepped();
    // Control points as fractions of the segment: x of time, y of the value change.
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    Type getType() const { return type_; }

    // The fraction of the value change reached at fraction p of the time between keys.
    float apply(float p) const;

  private:
    Type type_ = Type::Linear;
    float cx1_ = 0, cy1_ = 0, cx2_ = 1, cy2_ = 1;
};

}  // namespace skeletal
