#pragma once
// The trigger volume of a walk-to-point marker: whatever the physics lets into the volume
// removes the whole marker (the parent of the volume's object). Nothing else is told.
#include "engine/object/Behaviour.h"

class TaskMoveToPointTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
