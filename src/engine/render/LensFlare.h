#pragma once
// A lens flare on a light (the sun): which flare, its colour, how fast it fades and its
// brightness, which the scene's day cycle drives. Nothing is drawn; a visible flare (active,
// enabled, brightness above 0) shows in the screen dump.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class LensFlare : public Behaviour {
public:
    std::string flare;  // the flare asset's name
    float brightness = 1;
    float fadeSpeed = 3;
    Color color = Color::white();
};

}  // namespace engine
