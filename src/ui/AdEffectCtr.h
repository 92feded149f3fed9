#pragma once
// Shows an advert effect for 2 s each time it is enabled.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class AdEffectCtr : public engine::Behaviour {
public:
    void OnEnable() override;
    void adClose();

    engine::Ref<engine::GameObject> adObj;
};
