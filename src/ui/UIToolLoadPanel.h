#pragma once
// A loading tip whose start and per-frame steps come from the hot-fix scripts.
#include "engine/object/Behaviour.h"

class UIToolLoadPanel : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
};
