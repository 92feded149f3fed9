#pragma once
// Small per-role play flags. Partial: the role feature completes it.
class PlayerFunData {
public:
    // The player is in a tower instance.
    bool InTower = false;
};
