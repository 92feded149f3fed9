#pragma once
// A card-flop tip whose behaviour comes from the hot-fix scripts.
#include "engine/object/Behaviour.h"

class UIToolFlop : public engine::Behaviour {
public:
    void Show(bool isshow);
};
