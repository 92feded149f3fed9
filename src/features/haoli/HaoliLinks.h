#pragma once
// The hooks the recharge-welfare hub provides (InstallHaoliLinks: the red card's time left and
// the hub's numbered properties) and the ones it needs of the features above it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Ref.h"

namespace Com::Message {
class RankMsg;
}
namespace engine {
class GameObject;
}

struct HaoliLinks {
    // The new-server data's six gift-pack flags (GetChargeState): bought 0-2, offered 3-5.
    std::function<std::vector<bool>()> giftPackFlags;
    // Pad_PlayCrapsData.CanShowRed(): the dice game has throws left.
    std::function<bool()> playCrapsRed;
    // EggBall.MoveOnce() of the lucky-egg box's ball on that object: one roll along its path.
    std::function<void(const engine::Ref<engine::GameObject>&)> eggBallMoveOnce;
    // Pad_NewServerData.GetRankMsgData(rank): the new-server charge ranking's record of a rank,
    // null when there is none.
    std::function<const Com::Message::RankMsg*(int32_t)> newServerRankMsg;
    // The main screen's gift entry takes the first-charge name while the offer is open (set by
    // the main screen).
    std::function<void()> firstChargeCaption;
    static HaoliLinks& links();
};

void InstallHaoliLinks();
