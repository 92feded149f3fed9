#pragma once
// Switches the touch-gesture input's compatibility with the UI.
#include "engine/object/Behaviour.h"

class UICompatibility : public engine::Behaviour {
public:
    void SetCompatibility(bool value);
};
