#pragma once
// A named font preset: face, colour, outline or shadow and gradient.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "uikit/UILabel.h"

class FontParm {
public:
    FontParm(std::string name, std::string_view color, UILabel::Effect effectStyle, std::string_view effectColor,
             engine::Vector2 effectDistance, bool gradient, std::string_view gradientTop,
             std::string_view gradientBottom);

    // Six hexadecimal digits "RRGGBB" as an opaque colour; white for any other length.
    // Throws std::invalid_argument for six characters that are not hexadecimal.
    static engine::Color HexToColor(std::string_view hex);

    std::string FontName;
    engine::Color Color{0, 0, 0, 0};
    UILabel::Effect EffectStyle = UILabel::Effect::None;
    engine::Color EffectColor{0, 0, 0, 0};
    engine::Vector2 EffectDistance{0, 0};
    bool Gradient = false;
    engine::Color GradientTop{0, 0, 0, 0};
    engine::Color GradientBottom{0, 0, 0, 0};
};
