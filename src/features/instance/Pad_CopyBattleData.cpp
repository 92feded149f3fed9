/*
 * Takes in battle messages, keeps the parts that pages read later, and announces changes through
 * PostUi. Updates that store something do so before posting, so a page that reads back on the
 * message finds the new values; others, such as kills, hp and goddess points, just pass their
 * numbers on. Callers reach the shared object through Instance(), which always gives an object, or
 * through Get(), which may give null. IsCopyMapFinish stands apart: it is static and works from
 * the role and the guide pad instead of the stored state.
 */
#include "features/instance/Pad_CopyBattleData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/BattleType.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// Get() looks the object up under this same key, so the two strings must change together.
const PadDataManager::Registration<Pad_CopyBattleData> kRegistration("_copyBattleData");

// The in-instance guide's messages, and the end panel's and main screen's that battles post.
enum : uint16_t {
    // Message ids are 16 bits wide, and the listening pages must use the same numbers.
    kShowPadEndCopy = 39045,
    kSynCorpsPlayerRank = 39603,
    kFlogCard = 39604,
    kPlayKillEffect = 39661,
    kUpdataGoddessPoint = 39682,
    kUpdataAllGoddessPoint = 39683,
    kUpdataRankMsg = 39684,
    kUpdateSingBuffTime = 39687,
    kUpdateBuyBuffPlayerName = 39688,
    kOnSynInsEffect = 39695,
    kShowMultiplayerPvp = 39706,
    kShowMultiplayerPvpScore = 39707,
    kUpDataTeamPlayerHp = 39709,
    kUpDataPvp3v3Hp = 39710,
    kUpdataTransformCount = 39711,
    kRefreshCorpsRank = 39717,
};
constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
}  // namespace

Pad_CopyBattleData::Pad_CopyBattleData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_CopyBattleData* Pad_CopyBattleData::Get() {
    CORV_HOTFIX_HOOK(Pad_CopyBattleData*, "__Pad_CopyBattleData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_CopyBattleData>("_copyBattleData");
}

Pad_CopyBattleData& Pad_CopyBattleData::Instance() {
    CORV_HOTFIX_HOOK(Pad_CopyBattleData&, "__Pad_CopyBattleData__get_Instance_Object__Delegate", nullptr);
    if (Pad_CopyBattleData* data = Get()) return *data;
    // Built on first use and kept until the program ends. Nothing copies its contents over once
    // the registry has its own object, so state written here stays here.
    static Pad_CopyBattleData spare("", "");
    return spare;
}

// Groups the results by label, orders the groups, then scores the own side by its first result.
// For example, label 2 with result 1 and label 5 with result 0 are stored as 5, 2; a role whose
// opt is 2 then gains a point in _My2V2Score.
void Pad_CopyBattleData::UpdateMultiplayerPvpData(
    int32_t type, int32_t Step, const google::protobuf::RepeatedPtrField<Com::Message::MatePlayerResultMsg>& results) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpdateMultiplayerPvpData_Int32_Int32_RepeatedField_Void__Delegate",
                     this, type, Step, &results);
    _curnStep = Step;
    common::OrderedMap<int32_t, Results> byLabel;
    // A group is created together with its first entry, so no group is empty and front() below is
    // valid.
    for (const Com::Message::MatePlayerResultMsg& r : results) byLabel.GetOrAdd(r.label()).push_back(r);
    // Groups ordered by their first result, equal ones in the order their labels first came.
    std::vector<std::pair<int32_t, Results>> groups;
    for (auto& [label, list] : byLabel) groups.emplace_back(label, std::move(list));
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second.front().result() < b.second.front().result(); });
    // Clearing first drops the labels of the last round and lets the map take the sorted order
    // from the insertions that follow.
    _pvpPlayerData.Clear();
    for (auto& [label, list] : groups) _pvpPlayerData.Set(label, std::move(list));
    const RoleInfo* role = PlayerManager::characterInfo;
    const Results* own = role ? _pvpPlayerData.Find(role->opt) : nullptr;
    // A round without the own side keeps the scores; the pages are still told of the round.
    if (own && !own->empty()) {
        // The first result of the own group stands for the whole side: 1 is a point for it, 0 a
        // point for the enemy, and other values change neither score.
        if (own->front().result() == 1) ++_My2V2Score;
        else if (own->front().result() == 0) ++_Enemy2v2Score;
    }
    PostUi(kShowMultiplayerPvpScore);
    // The type is narrowed to 16 bits here, so it has to lie within 0 to 65535.
    PostUi<bool, uint16_t>(kShowMultiplayerPvp, true, uint16_t(type));
}

void Pad_CopyBattleData::UpdataKillDieNum(const Com::Message::S_SYN_KILL_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpdataKillDieNum_S_SYN_KILL_NUM_Void__Delegate", this, &msg);
    PostUi<int32_t>(kPlayKillEffect, msg.killnum());
}

void Pad_CopyBattleData::UpdataPvpFriendInfoPlayer(const Com::Message::S_SYN_PVP_FRIEND_INFO& msg) {
    // Only the hook acts here; the message is neither stored nor posted.
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpdataPvpFriendInfoPlayer_S_SYN_PVP_FRIEND_INFO_Void__Delegate",
                     this, &msg);
}

void Pad_CopyBattleData::UpDataTeamPlayerHp(const Com::Message::S_SYN_PVP_FRIEND_HP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpDataTeamPlayerHp_S_SYN_PVP_FRIEND_HP_Void__Delegate", this, &msg);
    // Type 1 goes out under the team id, and every other type under the 3v3 id. The hp is not
    // kept, so a page opened later cannot read it from here.
    PostUi<int32_t, int32_t>(msg.type() == 1 ? kUpDataTeamPlayerHp : kUpDataPvp3v3Hp, msg.playerid(), msg.hp());
}

void Pad_CopyBattleData::UpDateCorpsRankData(const Com::Message::S_REFRESH_CORPS_RANK& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpDateCorpsRankData_S_REFRESH_CORPS_RANK_Void__Delegate", this,
                     &data);
    _corpsRankData = data;
    // The flag lets readers tell an empty ranking from none, and it is set before the post so that
    // listeners see both together.
    _hasCorpsRankData = true;
    PostUi(kRefreshCorpsRank);
}

void Pad_CopyBattleData::UpDateCorpsPlayerRankData(const Com::Message::S_SYN_CORPS_RANK& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpDateCorpsPlayerRankData_S_SYN_CORPS_RANK_Void__Delegate", this,
                     &data);
    _corpsPlayerRankData = data;
    _hasCorpsPlayerRankData = true;
    // The end panel is asked to show before the ranks are announced, and the ranks are already
    // stored by then, so the panel can read them as it opens.
    PostUi<bool>(kShowPadEndCopy, true);
    PostUi<bool>(kChangeAlpha, false);
    PostUi(kSynCorpsPlayerRank);
}

void Pad_CopyBattleData::UpdataTransformCount(int32_t playerid, int32_t transid) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpdataTransformCount_Int32_Int32_Void__Delegate", this, playerid,
                     transid);
    // Kept in the PvP data rather than in this object; a later transformation of the same player
    // replaces the earlier id.
    PvpData::Instance().Pvp3v3TransData[playerid] = transid;
    PostUi<int32_t, int32_t>(kUpdataTransformCount, playerid, transid);
}

void Pad_CopyBattleData::HandleGetCarReward(const Com::Message::S_GET_INSTANCE_CARDREWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__HandleGetCarReward_S_GET_INSTANCE_CARDREWARD_Void__Delegate", this,
                     &msg);
    // Listeners get a pointer to the caller's message, which is not stored here, so one that needs
    // the reward later must copy it.
    PostUi<const Com::Message::S_GET_INSTANCE_CARDREWARD*>(kFlogCard, &msg);
}

void Pad_CopyBattleData::OnSynInsEffect(const Com::Message::S_SYN_INSTANCE_EFFECT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__OnSynInsEffect_S_SYN_INSTANCE_EFFECT_Void__Delegate", this, &msg);
    _maoXianDaoData = msg;
    _hasMaoXianDaoData = true;
    // Points at the stored copy, not at the incoming message, so it outlives this call; the next
    // effect message overwrites what it points to.
    PostUi<const Com::Message::S_SYN_INSTANCE_EFFECT*>(kOnSynInsEffect, &_maoXianDaoData);
}

void Pad_CopyBattleData::RefreshProtectGoddessDmgRank(const Com::Message::S_REFRESH_PROTECT_GODDESS_DMG_RANK& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_CopyBattleData__RefreshProtectGoddessDmgRank_S_REFRESH_PROTECT_GODDESS_DMG_RANK_Void__"
                     "Delegate",
                     this, &msg);
    // Replaces the whole list in the message's order, so an empty message clears the ranking.
    _goddessDmgRank.assign(msg.rankmsg().begin(), msg.rankmsg().end());
    PostUi(kUpdataRankMsg);
}

void Pad_CopyBattleData::UpdataGoddessPoint(const Com::Message::S_SYN_PROTECT_GODDESS_POINT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpdataGoddessPoint_S_SYN_PROTECT_GODDESS_POINT_Void__Delegate", this,
                     &msg);
    PostUi<int32_t>(kUpdataGoddessPoint, msg.protectgoddesspoint());
}

void Pad_CopyBattleData::UpdataAllGoddessPoint(const Com::Message::S_SUBMIT_PROTECT_GODDESS_POINT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__UpdataAllGoddessPoint_S_SUBMIT_PROTECT_GODDESS_POINT_Void__Delegate",
                     this, &msg);
    // A submission changes two numbers, so the first goes out under the same id as in
    // UpdataGoddessPoint and the total under its own.
    PostUi<int32_t>(kUpdataGoddessPoint, msg.protectgoddesspoint());
    PostUi<int32_t>(kUpdataAllGoddessPoint, msg.totalprotectgoddesspoint());
}

void Pad_CopyBattleData::UpdataBuyProtectGoddessPoint(const Com::Message::S_BUY_PROTECT_GODDESS_POINT& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_CopyBattleData__UpdataBuyProtectGoddessPoint_S_BUY_PROTECT_GODDESS_POINT_Void__Delegate",
                     this, &msg);
    // The pair carries the buff's id as key and its time as value; the buyer's name follows in a
    // separate message with the same id.
    Com::Message::IntIntMapMsg buff;
    buff.set_key(msg.buyid());
    buff.set_value(msg.buytime());
    PostUi<Com::Message::IntIntMapMsg>(kUpdateSingBuffTime, buff);
    PostUi<int32_t, std::string>(kUpdateBuyBuffPlayerName, msg.buyid(), msg.buyplayername());
}

void Pad_CopyBattleData::ResettingScore() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__ResettingScore_Void__Delegate", this);
    // The current step and the stored round results are left alone too.
    _My2V2Score = _Enemy2v2Score = _MyTeamKill4V4Score = _EnemyTeamKill4V4Score = 0;
    _EnemyTeamKill4V4ScoreAdd = false;
}

bool Pad_CopyBattleData::IsCopyMapFinish() {
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyBattleData__IsCopyMapFinish_Boolean__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role there is no battle type to judge by, so the answer is not finished.
    if (!role) return false;
    const int32_t battle = role->PlayerBattleType;
    const bool inLevel = battle == int32_t(BattleType::BATTLE_TYPE_SINGLE_INS) ||
                         battle == int32_t(BattleType::BATTLE_TYPE_MUILT_INS) ||
                         battle == int32_t(BattleType::BATLE_TYPE_HERO_TEST) || role->IsInFuyinJindiCopy;
    if (!inLevel) return false;
    const GUIManager* gui = GUIManager::Instance();
    // A missing GUI manager, a missing guide pad and a pad that does not implement CopyGuideCalls
    // all give null here, and null counts as finished. A role outside the listed battle types has
    // already left with false.
    auto* guide = gui ? dynamic_cast<CopyGuideCalls*>(gui->_pad_CopyGuide.get()) : nullptr;
    return guide ? guide->CopyMapOver() : true;
}
