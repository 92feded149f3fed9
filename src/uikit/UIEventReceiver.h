#pragma once
// The touch events the UI camera delivers to the components of the object under the touch.
// Toolkit components implement this interface; game behaviours receive the same events as
// registered methods named "OnClick", "OnPress", ... (sent by name, no receiver required).
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(engine::Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(engine::Ref<engine::GameObject> /*dragged*/) {}
    virtual void OnScroll(float /*delta*/) {}
    // A drag entered / left this object, carrying the dragged object.
    virtual void OnDragOver(engine::Ref<engine::GameObject> /*dragged*/) {}
    virtual void OnDragOut(engine::Ref<engine::GameObject> /*dragged*/) {}
};
