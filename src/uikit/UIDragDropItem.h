#pragma once
// A widget the player can pick up and drop elsewhere. A drag on it asks the owner first
// (`OnDragStart`, which starts the drag through `StartDragging` or refuses by not calling it);
// a started drag makes a copy of the object that follows the finger while the original stays.
// When the finger comes up the item is told the object under it (absent over nothing) through
// `OnDragDropRelease`, whose toolkit part returns the copy (it is destroyed).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "uikit/UIEventReceiver.h"

namespace engine {
class GameObject;
}

class UIDragDropItem : public engine::Behaviour, public UIEventReceiver {
public:
    // The drag start: the toolkit's own starts the drag at once; owners override it to refuse.
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;

    // Makes the copy that follows the finger; a second call during a drag does nothing.
    void StartDragging();
    // The drop: `surface` is the object under the finger (absent over nothing). Overrides end
    // with this, which returns the copy.
    virtual void OnDragDropRelease(engine::Ref<engine::GameObject> surface);

    // The copy of a drag under way (absent otherwise).
    engine::Ref<engine::GameObject> dragged() const { return copy_; }
    bool isDragging() const { return static_cast<bool>(copy_); }

private:
    // Moves the copy to the finger.
    void Follow();

    engine::Ref<engine::GameObject> copy_;
    // The copy's own item never acts: it only stands for the original.
    bool isCopy_ = false;
};
