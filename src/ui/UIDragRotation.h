#pragma once
// Turns its node while it is dragged: x about the downward axis, y about the rightward one.
#include "engine/object/Behaviour.h"
#include "uikit/UIEventReceiver.h"

class UIDragRotation : public engine::Behaviour, public UIEventReceiver {
public:
    // Turns by the drag delta in degrees: x about the world's downward axis (RotateX), then y
    // about its rightward axis (RotateY). The model previews pass their drag deltas here.
    void OnDragObject(engine::Vector2 deltaPos);
    void OnDrag(engine::Vector2 delta) override { OnDragObject(delta); }

    bool RotateX = true;
    bool RotateY = false;
};
