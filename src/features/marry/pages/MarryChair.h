#pragma once
// One chair type's entry in the couple chair tab.
#include <cstdint>

#include "engine/object/Ref.h"
#include "engine/object/Behaviour.h"

class MarryChair : public engine::Behaviour {
public:
};
