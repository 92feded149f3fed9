#pragma once
// Health of a world object. Partial: the values the attribute records refresh.
#include <functional>

#include "world/entity/controller/Components.h"

class Health : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    int maxHp = 0, maxHd = 0, minHp = 0, currenthp = 0, currenthd = 0, maxFh = 0, currentFh = 0;
    // Refreshes the object's health display (the health bars set it; unset: nothing to show).
    void UpdateUI(int hpoffset);
    static inline std::function<void(Health&, int)> OnUpdateUI;
};
