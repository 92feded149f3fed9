#pragma once
// Sizes the widget on its object to the screen (in the UI root's virtual pixels): one side,
// both, or the initial size scaled to fill or to fit inside the screen keeping its aspect
// ratio. With runOnlyOnce it sizes once, then disables itself.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

class UIStretch : public engine::Behaviour {
public:
    enum class Style {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        Both = 3,
        BasedOnHeight = 4,
        FillKeepingRatio = 5,
        FitInternalKeepingRatio = 6,
    };

    Style style = Style::None;
    bool runOnlyOnce = true;
    engine::Vector2 relativeSize{1, 1};
    engine::Vector2 initialSize{1, 1};
    engine::Vector2 borderPadding{0, 0};

    // Applies the style now.
    void Stretch();
    void Update() override;
};
