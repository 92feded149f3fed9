/*
 * Holds one callback slot per touch event and overrides the matching receiver method to call it.
 * The slots are plain members, so an assignment replaces the earlier callback instead of adding a
 * second one.
 */
#pragma once
// Per-object touch callbacks set by code: UIEventListener::Get(go)->onClick = ...; each
// callback is told the object, and `parameter` carries whatever the setter attached.
#include <any>
#include <functional>

#include "engine/object/Behaviour.h"
#include "uikit/UIEventReceiver.h"

class UIEventListener : public engine::Behaviour, public UIEventReceiver {
public:
    using GameObjectRef = engine::Ref<engine::GameObject>;
    using VoidDelegate = std::function<void(GameObjectRef)>;
    using BoolDelegate = std::function<void(GameObjectRef, bool)>;
    using FloatDelegate = std::function<void(GameObjectRef, float)>;
    using VectorDelegate = std::function<void(GameObjectRef, engine::Vector2)>;
    using ObjectDelegate = std::function<void(GameObjectRef, GameObjectRef)>;

    // Not read by the listener itself. std::any_cast needs exactly the stored type: a string
    // literal comes back as const char*, not as std::string.
    std::any parameter;
    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    VoidDelegate onDragEnd;
    // The first argument is the listener's own object, the second the dragged one; the same holds
    // for onDragOver and onDragOut.
    ObjectDelegate onDrop;
    ObjectDelegate onDragOver;
    ObjectDelegate onDragOut;

    // The listener on go, added when missing.
    static engine::Ref<UIEventListener> Get(GameObjectRef go);

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnSelect(bool selected) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
    void OnDrop(GameObjectRef dragged) override;
    void OnScroll(float delta) override;
    void OnDragOver(GameObjectRef dragged) override;
    void OnDragOut(GameObjectRef dragged) override;
};
