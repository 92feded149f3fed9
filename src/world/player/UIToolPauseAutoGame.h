#pragma once
// The auto-play pause notice. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;

class UIToolPauseAutoGame : public engine::Behaviour, public PauseAutoGameTipCalls {
public:
    // The notice's text comes from the language table when the tip first runs.
    void Start() override;
    // Brings the notice and its label back into view, or parks them off screen.
    void ShowOrHide(bool isShow) override;

    engine::Ref<UILabel> label;
    bool shown = false;
};
