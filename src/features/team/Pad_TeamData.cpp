#include "features/team/Pad_TeamData.h"

#include <algorithm>

#include "engine/Log.h"
#include "protocol/proto/player.pb.h"

Pad_TeamData& Pad_TeamData::Instance() {
    static Pad_TeamData data;
    return data;
}

void Pad_TeamData::OnSelectPlayerFacade(const Com::Message::S_SELECT_PLAYER_FACADE& msg) {
    const int ids = msg.playeridlist_size();
    const int facades = msg.facademsglist_size();
    if (ids != facades)
        engine::LogWarningF("S_SELECT_PLAYER_FACADE with {} ids and {} looks; only the paired ones are kept", ids, facades);
    for (int i = 0; i < std::min(ids, facades); ++i) {
        Com::Message::PlayerFacadeMsg& style = playerStyles.GetOrAdd(msg.playeridlist(i));
        style.Clear();
        style.CopyFrom(msg.facademsglist(i));
    }
    if (msg.from() == kFromPlayerView && ids > 0)
        lookPlayerId = msg.playeridlist(0);
    else if (msg.from() == kFromTeamModels)
        ++teamModelRefreshes;
}
