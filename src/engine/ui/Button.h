#pragma once
// The engine's built-in button: a click runs onClick while it is interactable.
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    ControlEvent<> onClick;
    void OnClick() override;
};

}  // namespace engine
