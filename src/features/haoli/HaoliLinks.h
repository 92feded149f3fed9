#pragma once
// The hooks the recharge-welfare hub provides (InstallHaoliLinks: the red card's time left and
// the hub's numbered properties) and the ones it needs of the features above it.
#include <functional>
#include <vector>

struct HaoliLinks {
    // The new-server data's six gift-pack flags (GetChargeState): bought 0-2, offered 3-5.
    std::function<std::vector<bool>()> giftPackFlags;
    // Pad_PlayCrapsData.CanShowRed(): the dice game has throws left.
    std::function<bool()> playCrapsRed;
    static HaoliLinks& links();
};

void InstallHaoliLinks();
