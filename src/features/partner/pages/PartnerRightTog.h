#pragma once
// One sub type's collapsible tab of the partners tab.
#include <cstdint>

#include "engine/object/Ref.h"
#include "engine/object/Behaviour.h"

class PartnerRightTog : public engine::Behaviour {
public:
};
