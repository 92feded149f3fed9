#pragma once
// The ears of the scene: one master volume and a pause switch for every source.
#include "engine/object/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static float volume;
    static bool pause;
};

}  // namespace engine
