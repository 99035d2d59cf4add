/*
 * Plain colour values: byte channels for Color3B and Color4B, float channels for Color4F, with
 * conversions from bytes to floats. Default-constructed colours are white, and opaque where there
 * is an alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Declared because the constructors below would otherwise suppress the default one.
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}

    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Maps 0..255 to 0..1, so 255 gives 1 and 51 gives 0.2. Being explicit, it does not convert a
    // byte colour unnoticed.
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // The alpha is already a float and is stored as given, unlike the channels, which are divided
    // by 255.
    constexpr Color4F(const Color3B& c, float alpha)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}

    constexpr bool operator==(const Color4F& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

}  // namespace engine
