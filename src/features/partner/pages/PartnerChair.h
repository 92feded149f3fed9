#pragma once
// One partner's entry in the partners tab.
#include <cstdint>

#include "engine/object/Ref.h"
#include "engine/object/Behaviour.h"

class PartnerChair : public engine::Behaviour {
public:
};
