#pragma once
// The engine's pointer-event trigger: a list of entries, each an event kind and the
// listeners it runs with the pointer's data. Presses reach it through the UI camera's
// "OnPress" event (down on press, up on release) and clicks through "OnClick".
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/ControlEvent.h"

namespace engine {

class GameObject;

enum class EventTriggerType { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4 };

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Ref<GameObject> pointerPress;  // the object pressed
};

class EventTrigger : public Behaviour {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        ControlEvent<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // A new entry of that kind running the listener.
    Entry& AddEntry(EventTriggerType type, ControlEvent<const PointerEventData&>::Listener listener);
    // Runs every entry of that kind, in order.
    void Fire(EventTriggerType type, const PointerEventData& data);

    void OnPress(bool down);
    void OnClick();
};

}  // namespace engine
