/*
 * Turns press and click event methods into calls of the matching trigger entries. OnPress and
 * OnClick drop events while the component is inactive, build the pointer data with DataFor, and
 * pass both to Fire.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE_NAMED(EventTrigger, Behaviour, "EventSystems.EventTrigger", Method("OnPress", &EventTrigger::OnPress),
                Method("OnClick", &EventTrigger::OnClick));

namespace {
// The position is the mouse position at the time of the event; pointerId keeps its default of 0.
PointerEventData DataFor(EventTrigger& t) {
    PointerEventData d;
    d.pointerPress = t.gameObject();
    Vector3 m = Input::mousePosition();
    d.position = Vector2(m.x, m.y);
    return d;
}
}  // namespace

// The returned reference points into the triggers vector, so it holds only until entries are added
// or removed.
EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type,
                                            ControlEvent<const PointerEventData&>::Listener listener) {
    triggers.emplace_back();
    triggers.back().eventID = type;
    triggers.back().callback.AddListener(std::move(listener));
    return triggers.back();
}

void EventTrigger::Fire(EventTriggerType type, const PointerEventData& data) {
    // Listeners may add entries: walk by index over the entries present now.
    size_t n = triggers.size();
    // The second bound covers a listener that removes entries during the walk.
    for (size_t i = 0; i < n && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        // Copied because a listener that adds an entry can reallocate triggers, destroying the
        // callback while it runs.
        auto cb = triggers[i].callback;
        cb.Invoke(data);
    }
}

void EventTrigger::OnPress(bool down) {
    if (!isActiveAndEnabled()) return;
    Fire(down ? EventTriggerType::PointerDown : EventTriggerType::PointerUp, DataFor(*this));
}

void EventTrigger::OnClick() {
    if (isActiveAndEnabled()) Fire(EventTriggerType::PointerClick, DataFor(*this));
}

}  // namespace engine
