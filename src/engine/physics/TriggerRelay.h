#pragma once
// A scene's own binding of a trigger volume to an operation elsewhere: when a collider enters
// or leaves the volume on this object, the named method is sent to the target object (this
// object when none), as a message by name through the type registry. A tag, when set, limits
// it to colliders of that tag (the main player's "Player"). An empty message name sends
// nothing for that edge.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;

class TriggerRelay : public Behaviour {
public:
    Ref<GameObject> target;
    std::string enterMessage;
    std::string exitMessage;
    std::string onlyTag;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Relay(Collider& other, const std::string& message);
};

}  // namespace engine
