#pragma once
// The obtained-model display. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolTipGetPet : public engine::Behaviour, public GetPetTipCalls {
public:
    // Shows the model in its 3D scene, or hides the display.
    void Show(int model, bool isShow, const std::string& sceneName, std::function<void()> done) override;

    bool shown = false;
    int model = 0;
    std::string sceneName;
    std::function<void()> done;
};
