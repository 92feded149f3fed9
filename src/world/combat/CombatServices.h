#pragma once
// The combo skills and the target-selection ring of the world. Partial: what the fighter
// registry makes, starts and clears; the combat subsystem fills them.
#include <cstdint>

class ComboSkillSystem {
public:
    // Builds the combo command sets (from the combo-skill table once combat reads it).
    void Init() { initialised = true; }
    void Clear() { initialised = false; }
    bool initialised = false;
};

class TargetSelectRootManager {
public:
    // The entity id of the ring under the selected target, 0 without one.
    uint32_t SelectRootGuid = 0;
    void RemoveSelectRoot() { SelectRootGuid = 0; }
    void Clear() { RemoveSelectRoot(); }
};
