/*
 * Holds a colour as four float channels, with alpha defaulting to opaque. The arithmetic does not
 * clamp, so sums and scaled colours may leave 0..1; the limit is applied only when ToRgba32 packs
 * the channels into bytes.
 */
#pragma once
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }

    // Clamps t, so the result never runs past either colour; alpha is blended like the other
    // channels, without premultiplying.
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // 8-bit channels (byte = round(channel * 255), clamped).
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 rather than 256 makes byte 255 come back as exactly 1; byte 51 becomes
        // 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xRRGGBBAA.
    uint32_t ToRgba32() const;
    static Color FromRgba32(uint32_t rgba);

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: opaque white times 0.5 is half-transparent grey.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Each channel may differ by just under 1e-5, which absorbs rounding. Such equality is not
    // transitive, so it does not suit hashing or ordering.
    bool operator==(Color o) const {
        return Mathf::Abs(r - o.r) < 1e-5f && Mathf::Abs(g - o.g) < 1e-5f && Mathf::Abs(b - o.b) < 1e-5f &&
               Mathf::Abs(a - o.a) < 1e-5f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
};

}  // namespace engine
