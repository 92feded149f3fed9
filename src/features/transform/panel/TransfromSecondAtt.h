#pragma once
// A behaviour of the transformation panel's template with no behaviour of its own: the hot-fix
// layer may give its start and frame steps one.
#include "engine/object/Behaviour.h"

class TransfromSecondAtt : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
};
