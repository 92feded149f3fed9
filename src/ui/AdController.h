/*
 * A second ShowAdContent hides the node again, while CloseAdContent can only hide it.
 */
#pragma once
// Toggles an advert's content node.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class AdController : public engine::Behaviour {
public:
    void ShowAdContent();
    void CloseAdContent();

    engine::Ref<engine::GameObject> AdContent;
};
