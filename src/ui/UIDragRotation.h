#pragma once
// Turns its node while it is dragged: x about the downward axis, y about the rightward one.
#include "engine/object/Behaviour.h"
#include "uikit/UIEventReceiver.h"

class UIDragRotation : public engine::Behaviour, public UIEventReceiver {
public:
    void OnDrag(engine::Vector2 delta) override;

    bool RotateX = true;
    bool RotateY = false;
};
