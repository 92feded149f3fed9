#pragma once
// The cell report of a follower the main player owns (partner, summon): at most once per tick
// unless a skill moved it, and only when its cell changed. Included by the followers' sources.
#include <cstdint>

#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

// True with the cell to report in x, y; the follower's timer and last cell move on.
template <class Follower>
bool TakeSynPos(Follower& f, bool skillMove, int32_t& x, int32_t& y) {
    // Nothing while the map changes or the loading screen loads.
    if (LoginSession::IsChangingMap || (PlayerHooks::LoadingScreenBusy && PlayerHooks::LoadingScreenBusy())) return false;
    const float now = engine::Time().time();
    if (!skillMove && f.synPartnerPosTimer > now) return false;
    f.synPartnerPosTimer = now + Follower::synPartnerPosTick;
    const engine::Vector3 p = f.Position();
    x = int32_t(p.x * CServicesMap::kScale);
    y = int32_t(p.z * CServicesMap::kScale);
    if (x == f.prePosX && y == f.prePosY) return false;
    f.prePosX = x;
    f.prePosY = y;
    ++f.reportsSent;
    return true;
}
