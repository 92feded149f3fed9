#pragma once
// Makes its sprite fit the screen, keeping the aspect ratio.
#include "engine/object/Behaviour.h"

class UISpriteFillScreen : public engine::Behaviour {
public:
    void Start() override;
};
