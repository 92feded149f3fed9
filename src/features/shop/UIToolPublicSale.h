#pragma once
// The boss auction panel. Partial: its feature completes it; the tips layer holds it, the main
// screen's auction button shows it.
#include "engine/object/Behaviour.h"

class UIToolPublicSale : public engine::Behaviour {
public:
    // Shows or hides the auction panel.
    void ShowPanel(bool isShow);
};
