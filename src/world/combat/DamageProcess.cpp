#include "world/combat/DamageProcess.h"

void DamageProcess::Update() {}

void DamageProcess::ClearAllDelayAction() {
    // Taken out first: an action may queue another one.
    std::vector<std::function<void()>> pending;
    pending.swap(delayActions_);
    for (auto& a : pending)
        if (a) a();
}
