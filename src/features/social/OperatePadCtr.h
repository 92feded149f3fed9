#pragma once
// The operate panel of another player (one button per action the social data offers).
// Partial: the social feature completes the buttons; so far it keeps the player and the
// actions it was opened with and shows itself.
#include <vector>

#include "engine/object/Behaviour.h"
#include "features/social/SocialData.h"

class OperatePadCtr : public engine::Behaviour {
public:
    void InitOperatePad(const std::vector<int>& opDatas, const msg_buddy& myBuddy);

    std::vector<int> operateDatas;
    msg_buddy buddy;
};
