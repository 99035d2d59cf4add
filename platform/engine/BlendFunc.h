#pragma once

namespace engine {

// Blend factors with the values the GPU uses, so game code can name any blend
// without including GL headers.
enum class BlendFactor : unsigned int {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // For textures with premultiplied alpha: the default.
    static constexpr BlendFunc premultiplied() {
        return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    }
    // For colours and textures with straight alpha.
    static constexpr BlendFunc straightAlpha() {
        return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    static constexpr BlendFunc opaque() { return {BlendFactor::One, BlendFactor::Zero}; }
};

}  // namespace engine
