#pragma once
// Keeps its object alive across scene loads.
#include "engine/object/Behaviour.h"

class DonNotDestroy : public engine::Behaviour {
public:
    void Awake() override;
};
