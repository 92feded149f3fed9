#pragma once
// A behaviour with no state: only its start and per-frame steps, which scripts may replace.
#include "engine/object/Behaviour.h"

class Pet_Link : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
};
