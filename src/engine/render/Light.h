#pragma once
// A light's state: kind, colour, intensity, range and the shadows it casts.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    int cullingMask = -1;
};

}  // namespace engine
