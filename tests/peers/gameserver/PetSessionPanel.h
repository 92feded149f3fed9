#pragma once
// The pet panel's requests as the game server answers them: the fighting-pet request.
#include <cstdint>
#include <functional>

#include "peers/gameserver/GameServerStandIn.h"

namespace peers {

// The fighting-pet request and its reply.
inline constexpr int32_t kPetPutOn = 11454, kPetPutOnReply = 11455;

// Answers the fighting-pet request (C_PET_PUTON): type 1 makes the named pet the fighting pet,
// any other type takes it off; the reply names the fighting pet then (0: none). note records
// each request first.
void InstallPetPanelAnswers(GameServerStandIn& server, std::function<void(const GameServerStandIn::Frame&)> note);

}  // namespace peers
