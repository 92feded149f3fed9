/*
 * Turns the touch events an object receives into calls of the callbacks stored on its listener.
 * Get finds or adds that listener, and the receiver methods share one macro that skips an empty
 * callback and otherwise passes the object first, then the event's value.
 */
#include "uikit/UIEventListener.h"

#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(UIEventListener, Behaviour);

Ref<UIEventListener> UIEventListener::Get(GameObjectRef go) {
    if (!go) return {};
    return go->GetOrAddComponent<UIEventListener>();
}

// Each callback may destroy the object: copy it before the call.
#define UIEL_CALL(cb, ...)        \
    if (cb) {                     \
        auto f = cb;              \
        f(gameObject(), ##__VA_ARGS__); \
    }

// The macro's local copy also lets a callback clear or replace its own slot while it runs.
void UIEventListener::OnHover(bool v) { UIEL_CALL(onHover, v) }
void UIEventListener::OnPress(bool v) { UIEL_CALL(onPress, v) }
void UIEventListener::OnClick() { UIEL_CALL(onClick) }
void UIEventListener::OnDoubleClick() { UIEL_CALL(onDoubleClick) }
void UIEventListener::OnSelect(bool v) { UIEL_CALL(onSelect, v) }
void UIEventListener::OnDragStart() { UIEL_CALL(onDragStart) }
void UIEventListener::OnDrag(Vector2 d) { UIEL_CALL(onDrag, d) }
void UIEventListener::OnDragEnd() { UIEL_CALL(onDragEnd) }
void UIEventListener::OnDrop(GameObjectRef g) { UIEL_CALL(onDrop, g) }
void UIEventListener::OnScroll(float d) { UIEL_CALL(onScroll, d) }
void UIEventListener::OnDragOver(GameObjectRef g) { UIEL_CALL(onDragOver, g) }
void UIEventListener::OnDragOut(GameObjectRef g) { UIEL_CALL(onDragOut, g) }
#undef UIEL_CALL
