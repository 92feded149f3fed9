/*
 * Turns hexadecimal colour text into engine colours and fills a font preset with them.
 */
#include "ui/FontParm.h"

#include <stdexcept>

#include "hotfix/Hook.h"

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("not a hexadecimal colour digit");
}
// Two digits starting at position at, scaled to 0..1: "80" gives 8 * 16 + 0 = 128, and 128 / 255
// is about 0.502.
float Byte(std::string_view hex, size_t at) { return float(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.0f; }
}  // namespace

FontParm::FontParm(std::string name, std::string_view color, UILabel::Effect effectStyle, std::string_view effectColor,
                   engine::Vector2 effectDistance, bool gradient, std::string_view gradientTop,
                   std::string_view gradientBottom)
    : FontName(std::move(name)), Color(HexToColor(color)), EffectStyle(effectStyle), Gradient(gradient) {
    // Without an effect its colour is not parsed, so any text may be passed there and both effect
    // fields keep their defaults.
    if (effectStyle != UILabel::Effect::None) {
        EffectColor = HexToColor(effectColor);
        EffectDistance = effectDistance;
    }
    if (gradient) {
        GradientTop = HexToColor(gradientTop);
        GradientBottom = HexToColor(gradientBottom);
    }
}

engine::Color FontParm::HexToColor(std::string_view hex) {
    CORV_HOTFIX_HOOK(engine::Color, "__FontParm__HexToColor_String_Color__Delegate", nullptr, std::string(hex));
    // Byte reads up to index 5 without a bounds check, so the length is tested first.
    if (hex.size() != 6) return engine::Color(1, 1, 1, 1);
    return engine::Color(Byte(hex, 0), Byte(hex, 2), Byte(hex, 4), 1);
}
