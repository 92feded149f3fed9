/*
 * Turns the enter and exit callbacks of a trigger into messages sent by name. Both edges pass
 * through one filter, Relay, which drops the event when its message is empty or the other collider
 * lacks the wanted tag.
 */
#include "engine/physics/TriggerRelay.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

CORV_TYPE(TriggerRelay, Behaviour, Field("target", &TriggerRelay::target),
          Field("enterMessage", &TriggerRelay::enterMessage), Field("exitMessage", &TriggerRelay::exitMessage),
          Field("onlyTag", &TriggerRelay::onlyTag));

void TriggerRelay::OnTriggerEnter(Collider& other) { Relay(other, enterMessage); }

void TriggerRelay::OnTriggerExit(Collider& other) { Relay(other, exitMessage); }

void TriggerRelay::Relay(Collider& other, const std::string& message) {
    if (message.empty()) return;
    // With onlyTag empty, colliders of every tag pass.
    if (!onlyTag.empty() && !other.CompareTag(onlyTag)) return;
    // A receiver without the method is a fault of the scene: SendMessage logs it.
    SendMessage(target ? target : gameObject(), message);
}

}  // namespace engine
