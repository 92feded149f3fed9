#pragma once
// Damage processing of all fights. Partial: what the fighter registry makes, steps and clears;
// the combat subsystem adds the damage itself.
#include <functional>
#include <vector>

class DamageProcess {
public:
    // Each frame: the pending delayed actions whose time has come run.
    void Update();
    // Every pending delayed action runs now and the list empties.
    void ClearAllDelayAction();
    // A delayed action (a hit move waiting for its hit) queued by the combat handlers.
    void AddDelayAction(std::function<void()> action) { delayActions_.push_back(std::move(action)); }
    size_t PendingCount() const { return delayActions_.size(); }

private:
    std::vector<std::function<void()>> delayActions_;
};
