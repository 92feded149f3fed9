#pragma once
// The game server's expedition answers beyond the collect: a start (type 1) runs the demo row's
// duration on a new run id, a speed-up (type 4) takes ten minutes off a run, a completion at
// once (type 5) ends it. It extends the pet session's expedition script, which records every
// request and answers the collects of the init's runs; runs started here are collected here.
#include <cstdint>

#include "peers/gameserver/PetSession.h"

namespace peers {

class GameServerStandIn;

class PetSessionExpedition {
public:
    struct Row {
        int32_t expeditionId, seconds;
    };
    // The demo rows' durations (assets/config t_base_pet_expedition); others run an hour.
    static constexpr Row kRows[] = {{101, 3600}, {102, 7200}, {103, 3600}, {104, 7200}};
    static constexpr int32_t kFirstRun = 1001, kDefaultSeconds = 3600, kSpeedUpSeconds = 600;

    // Call after the pet session has installed its expedition script.
    static void Install(GameServerStandIn& server, PetSession::ServerClock clock);
};

}  // namespace peers
