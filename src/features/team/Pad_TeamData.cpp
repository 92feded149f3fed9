#include "features/team/Pad_TeamData.h"

#include <algorithm>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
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

bool Pad_TeamData::IsTeamMate(const std::string& fighterID) const {
    for (const TeamMemberHp& m : teamMembers)
        if (m.fighterId == fighterID) return true;
    return false;
}

void Pad_TeamData::UpDataTeamPlayerHp(const std::string& FighterID, int32_t hp, int32_t maxhp) {
    for (TeamMemberHp& m : teamMembers) {
        if (m.fighterId != FighterID) continue;
        m.hp = hp;
        if (maxhp != -1) m.maxHp = maxhp;
        auto* msg = MsgThreeParam<std::string, int32_t, int32_t>::Allocate(kUpdateTeamHp, FighterID, hp, maxhp);
        CorvEventFrame::UIBase::SendMsg(*msg);
        MsgThreeParam<std::string, int32_t, int32_t>::Release(msg);
        return;
    }
}
