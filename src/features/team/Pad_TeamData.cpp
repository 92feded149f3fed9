#include "features/team/Pad_TeamData.h"

#include <algorithm>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "features/team/CServicesTeam.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/BattleType.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/team.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/effects/audio/AudioManager.h"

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
    if (msg.from() == kFromPlayerView) {
        // The player view takes the id (0 for an empty answer) and builds the model when shown.
        lookPlayerId = ids > 0 ? msg.playeridlist(0) : 0;
        if (SetLookPlayerId) SetLookPlayerId(lookPlayerId);
        auto* m = MsgOneParam<int>::Allocate(kRefrehModel, int(lookPlayerId));
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int>::Release(m);
    } else if (msg.from() == kFromTeamModels)
        ++teamModelRefreshes;
}

bool Pad_TeamData::IsTeamMate(const std::string& fighterID) const {
    for (const TeamMemberHp& m : teamMembers)
        if (m.fighterId == fighterID) return true;
    return false;
}

bool Pad_TeamData::isEnterMap() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__isEnterMap_Boolean__Delegate", this);
    const std::string self = OwnFighterId ? OwnFighterId() : std::string();
    for (const TeamMemberHp& m : teamMembers) {
        if (m.fighterId == self) continue;
        if (!FighterInView || !FighterInView(m.fighterId)) return false;
    }
    return true;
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

void Pad_TeamData::UpdateResInviteJoin(const Com::Message::S_SOME_BODY_INVITE_JOIN& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__UpdateResInviteJoin_S_SOME_BODY_INVITE_JOIN_Void__Delegate", this, &msg);
    const int32_t battle = PlayerBattleType ? PlayerBattleType() : 0;
    using BT = BattleType;
    if (battle == int32_t(BT::BATTLE_TYPE_PVP1V1) || battle == int32_t(BT::BATTLE_TYPE_PVP3V3) ||
        battle == int32_t(BT::BATTLE_TYPE_PVP3V3TRANS))
        return;
    ResInviteJoin = std::make_shared<Com::Message::S_SOME_BODY_INVITE_JOIN>(msg);
    ShowInviteTip();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
}

void Pad_TeamData::ShowInviteTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ShowInviteTip_Void__Delegate", this);
    if (!ResInviteJoin) return;
    const Com::Message::S_SOME_BODY_INVITE_JOIN& inv = *ResInviteJoin;
    using common::GameTexts;
    const std::string text = common::StringFormat::Format(
        GameTexts::Language("teaminfo", "invitetip1"), inv.playername(),
        GameTexts::Language("teaminfo", "team_srcid_" + std::to_string(inv.srcid())),
        GameTexts::Language("teaminfo", "relation" + std::to_string(inv.relation())));
    const int32_t inviter = inv.inviteplayerid();
    if (Pad_SystemSetData::Instance().AutoTeamAsk) {
        CServicesTeam::SendAgreeInviteTeam(inviter);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    auto* tip = tips ? dynamic_cast<TeamTipCalls*>(tips->ToolTeamTip.get()) : nullptr;
    if (!tip || !tip->ShowTips()) return;
    tips->ShowMainGuiTeamTip(
        text, [inviter] { CServicesTeam::SendAgreeInviteTeam(inviter); },
        [inviter] { CServicesTeam::SendRefuseInviteTeam(inviter); }, 15, true, 1);
}
