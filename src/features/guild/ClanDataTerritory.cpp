// The guild's territory feast and the goddess defence count.
#include <algorithm>
#include <functional>
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "features/guild/ClanData.h"
#include "features/guild/PadClanEvents.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

// Event numbers used directly, without a PadClanEvents name. The guild battle handlers post 39052
// with the same argument order, so the two places must change together.
constexpr uint16_t kShowPadCopyGuide = 39052, kShowGuildFeast = 39652, kUpdateGuildFeast = 39676,
                   kOpenRankPanel = 39677;

// Copies the ids out of the message, so the stored list doesn't depend on its lifetime.
std::vector<int32_t> Ids(const google::protobuf::RepeatedField<int32_t>& list) { return {list.begin(), list.end()}; }

}  // namespace

void ClanData::SynGuildProtectGoddessState(const Com::Message::S_SYN_GUILD_PROTECT_GODDESS_STATE& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__ClanData__SynGuildProtectGoddessState_S_SYN_GUILD_PROTECT_GODDESS_STATE_Void__Delegate", this,
                     &msg);
    // A record with guild id 0 counts as having no guild. The push is then ignored and no event is
    // posted.
    if (!myGuild.baseData || myGuild.baseData->guildid() == 0) return;
    myGuild.baseData->set_protectgoddessnum(msg.protectgoddessnum());
    PostUi(uint16_t(PadClanEvents::UpDateGoddessState));
}

void ClanData::HandleGetGuildFiefRank(const Com::Message::S_GET_GUILD_FIEF_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleGetGuildFiefRank_S_GET_GUILD_FIEF_RANK_Void__Delegate", this, &msg);
    // Replaces the whole ranking. The event has no payload, so the list must be complete before
    // the panel is told to open.
    _feastRankList.clear();
    for (const auto& rank : msg.rank()) _feastRankList.push_back(std::make_shared<Com::Message::RankMsg>(rank));
    PostUi(kOpenRankPanel);
}

void ClanData::HandleEnterGuildFief(const Com::Message::S_ENTER_GUILDFIEF& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleEnterGuildFief_S_ENTER_GUILDFIEF_Void__Delegate", this, &msg);
    // Stored before the guide opens: the feast section is shown later through the action, and
    // neither event carries the list.
    FeastSignList = Ids(msg.playeridlist());
    // One action for every entry: the feast section shows once the guide is up.
    static const std::function<void()> showFeast = [] { PostUi(kShowGuildFeast); };
    PostUi(kShowPadCopyGuide, true, false, showFeast);
}

void ClanData::HandleSignGuildFief(const Com::Message::S_SIGN_GUILD_FIEF& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleSignGuildFief_S_SIGN_GUILD_FIEF_Void__Delegate", this, &msg);
    // The answer holds the full list of signed players, so it replaces the old one, and
    // HaveSignFeast follows it from here on.
    FeastSignList = Ids(msg.playeridlist());
    PostUi(kUpdateGuildFeast);
}

void ClanData::HandleFreshGuildFiefReward(const Com::Message::S_FRESH_GUILD_FIEF_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleFreshGuildFiefReward_S_FRESH_GUILD_FIEF_REWARD_Void__Delegate", this,
                     &msg);
    // A zero means that the value is not part of this update. With exp 0 and point 50, FeastExp
    // keeps its value and FeastCont becomes 50. Both are totals that overwrite, and neither can be
    // set back to 0 this way.
    if (msg.exp() != 0) FeastExp = msg.exp();
    if (msg.point() != 0) FeastCont = msg.point();
    PostUi(kUpdateGuildFeast);
}

bool ClanData::HaveSignFeast() const {
    CORV_HOTFIX_HOOK(bool, "__ClanData__HaveSignFeast_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The player id is narrowed to int32_t to match the list's element type. Without a role the
    // answer is false.
    return role && std::find(FeastSignList.begin(), FeastSignList.end(), int32_t(role->playerid)) != FeastSignList.end();
}
