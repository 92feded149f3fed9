/*
 * Packs a colour into 32 bits, red in the top byte, and unpacks it through FromBytes.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {
// Clamping first keeps each channel within its own eight bits.
uint32_t Byte(float c) { return uint32_t(Mathf::RoundToInt(Mathf::Clamp01(c) * 255.0f)); }
}  // namespace

uint32_t Color::ToRgba32() const { return (Byte(r) << 24) | (Byte(g) << 16) | (Byte(b) << 8) | Byte(a); }

Color Color::FromRgba32(uint32_t rgba) {
    return FromBytes(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
}

}  // namespace engine
