// The cross-server boss rooms, single tower and shop.
#include <algorithm>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "features/boss/Pad_BossData.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

// Holds the state of the cross-server boss rooms, the single tower and the cross shop.
// InitCrossServerBossData builds the boss list, the monsters per room and wave, the portal
// positions and the refresh schedule from config, and the getters read these. Server messages then
// supply the current room, death times, player lists and shop numbers, mostly followed by a UI
// event. CrossRoomID, set on entering, ties them together, since it is compared with the scene ids
// of the monster table. Two getters return references to member buffers that their next call
// refills.
constexpr int32_t kBossList = 46;       // constant ext: the cross-server boss ids
// The daily activity row that supplies both the start time of the day and the gaps between boss
// waves.
constexpr int32_t kCrossBossActivity = 93;
constexpr int32_t kCrossSceneType = 30, kCrossBossMonsterType = 8, kPortalMonsterType = 22;
constexpr int32_t kCrossBossPkMode = 3, kCrossSinglePkMode = 0;

// Gives nullptr both when the table is not loaded and when it has no such row, so callers need a
// single check.
const T_base_daily_activity* CrossBossActivity() {
    const auto* daily = LoadConfigManager::DailyActivityContainer;
    return daily ? daily->dict.Get(kCrossBossActivity) : nullptr;
}

// The mode change goes through a link that may not be set; then the request is logged and dropped,
// and entering carries on.
void AskPkMode(int32_t mode) {
    if (PvpData::links().changePkMode)
        PvpData::links().changePkMode(mode);
    else
        engine::LogError(fmt::format("cross entry: no map to ask for PK mode {}", mode));
}

// The main player's head plate with no realm, colour, server or buffs.
void RefreshHeadPlate() {
    if (const auto& redraw = RoleLinks::links().redrawMainHeadDisplay) redraw();
}

}  // namespace

void PvpData::InitCrossServerBossData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitCrossServerBossData_Void__Delegate", this);
    // The ids keep the config order, which the lookup by id in _crossBossList does not record;
    // both are emptied so that Init can run again.
    _crossBossIds.clear();
    _crossBossList.clear();
    for (const std::string& piece : config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kBossList), ',')) {
        const int32_t id = ExtensionMethods::ToInt(piece);
        // A repeated id replaces the earlier record and keeps its place.
        if (!_crossBossList.count(id)) _crossBossIds.push_back(id);
        auto [it, added] = _crossBossList.insert_or_assign(id, CrossServerBossData(id));
        // The boss id serves as the id of a constant too: that constant's text holds the boss's
        // rewards, parted by "/". A boss without one keeps the record as constructed.
        if (config::GeneralValues::HasCommonConstantExt(id))
            it->second.UpdateRewardInfo(config::SplitKeep(config::GeneralValues::GetCommonConstantExt(id), '/'));
    }
    _crossMonList.clear();
    _crossBossPos.clear();
    if (const auto* monsters = LoadConfigManager::SceneMonsterContainer)
        for (const T_base_scene_monster& row : monsters->list) {
            // Grouped by scene, then by wave number. The lists hold pointers to the table's own
            // rows, so they must be rebuilt if the table's rows are replaced.
            if (row.SCENE_TYPE == kCrossSceneType && row.MONSTER_TYPE == kCrossBossMonsterType)
                _crossMonList[row.SCENE_ID][row.MONS_SEQ].push_back(&row);
            // Portals are taken from scenes of any type. Only a position of exactly two parts is
            // kept, and a later portal row of the same scene replaces an earlier one.
            if (row.MONSTER_TYPE == kPortalMonsterType) {
                const std::vector<std::string> xy = config::SplitKeep(row.POS, ',');
                if (xy.size() == 2)
                    _crossBossPos[row.SCENE_ID] = {float(ExtensionMethods::ToInt(xy[0])),
                                                   float(ExtensionMethods::ToInt(xy[1]))};
            }
        }
    _crossBossRefreshTime.clear();
    if (const T_base_daily_activity* act = CrossBossActivity()) {
        const std::vector<std::string> groups = config::SplitKeep(act->SEQ_INIT_TIME, ';');
        for (size_t k = 0; k < groups.size(); ++k) {
            // Rooms count from 1, so the first group of the text belongs to room 1.
            std::vector<int32_t>& times = _crossBossRefreshTime[int32_t(k + 1)];
            int64_t sum = 0;
            for (const std::string& v : config::SplitKeep(groups[k], ',')) {
                // The values are gaps in milliseconds, summed before the division so that rounding
                // does not pile up. "600000,1500,1500" gives 600, 601 and 603 seconds; dividing
                // each gap first would end at 602. The 64-bit sum leaves room for long schedules.
                sum += ExtensionMethods::ToInt(v);
                times.push_back(int32_t(sum / 1000));
            }
        }
    } else {
        engine::LogError("cross bosses: t_base_daily_activity has no row 93; no refresh schedule");
    }
    _crossBossBelong.clear();
}

const CrossServerBossData* PvpData::GetCrossBossData(int32_t id) const {
    CORV_HOTFIX_HOOK(const CrossServerBossData*, "__PvpData__GetCrossBossData_Int32_CrossServerBossData__Delegate",
                     this, id);
    auto it = _crossBossList.find(id);
    // Points into _crossBossList, which InitCrossServerBossData clears, so the pointer must not be
    // kept across a new Init.
    return it == _crossBossList.end() ? nullptr : &it->second;
}

const std::vector<const CrossServerBossData*>& PvpData::GetCrossBossList() {
    CORV_HOTFIX_HOOK(const std::vector<const CrossServerBossData*>&, "__PvpData__GetCrossBossList_List__Delegate",
                     this);
    // The member buffer is refilled on every call, so a list obtained earlier changes with it;
    // copy it to keep it.
    _tempBossList.clear();
    for (int32_t id : _crossBossIds)
        if (const CrossServerBossData* boss = GetCrossBossData(id)) _tempBossList.push_back(boss);
    return _tempBossList;
}

bool PvpData::IsBossDead(int32_t scenemonid) const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__IsBossDead_Int32_Boolean__Delegate", this, scenemonid);
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = monsters ? monsters->dict.Get(std::to_string(scenemonid)) : nullptr;
    const int32_t died = GetBossDieTime(scenemonid);
    // Dead means three things together: the monster is in the table, a death time is recorded (0
    // stands for none), and some revive time is still left.
    return row && died != 0 && Pad_BossData::GetBossReviveTime(*row, died) > 0;
}

int32_t PvpData::GetSeqNum(int32_t roomid) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetSeqNum_Int32_Int32__Delegate", this, roomid);
    // Rooms without a schedule have 0 waves, which makes GetRoomData return an empty list.
    auto it = _crossBossRefreshTime.find(roomid);
    return it == _crossBossRefreshTime.end() ? 0 : int32_t(it->second.size());
}

int32_t PvpData::GetSeqRefreshTime(int32_t roomid, int32_t seq) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetSeqRefreshTime_Int32_Int32_Int32__Delegate", this, roomid, seq);
    auto it = _crossBossRefreshTime.find(roomid);
    // Waves count from 1. With times of 600, 601 and 603, wave 2 gives 601, while waves 0 and 4
    // give 0.
    if (seq < 1 || it == _crossBossRefreshTime.end() || seq > int32_t(it->second.size())) return 0;
    return it->second[size_t(seq - 1)];
}

std::vector<const T_base_scene_monster*> PvpData::GetRefreshBoss(int32_t roomid, int32_t seq) const {
    CORV_HOTFIX_HOOK(std::vector<const T_base_scene_monster*>, "__PvpData__GetRefreshBoss_Int32_Int32_List__Delegate",
                     this, roomid, seq);
    auto room = _crossMonList.find(roomid);
    // An unknown room or wave gives an empty list; the lookup uses find and so adds no entries.
    if (room == _crossMonList.end()) return {};
    auto list = room->second.find(seq);
    return list == room->second.end() ? std::vector<const T_base_scene_monster*>{} : list->second;
}

const common::OrderedMap<int32_t, int32_t>& PvpData::GetRoomData(int32_t room) {
    using Result = const common::OrderedMap<int32_t, int32_t>&;
    // The alias keeps the comma between the template arguments out of the macro call, where the
    // preprocessor would split the type into two arguments.
    CORV_HOTFIX_HOOK(Result, "__PvpData__GetRoomData_Int32_Dictionary__Delegate", this, room);
    // Cleared before the early returns, so a room without a schedule does not show the monsters of
    // the last one asked for.
    _temproomList.Clear();
    const int32_t seqs = GetSeqNum(room);
    if (seqs == 0) return _temproomList;
    const T_base_daily_activity* act = CrossBossActivity();
    if (!act) return _temproomList;
    const TimerManager& timer = TimerManager::Main();
    const common::DateTime now = timer.GetServerTime();
    // The start is placed on today's server date, and the schedule's seconds count from it.
    const auto start = common::DateTime::FromCivil(now.Year(), now.Month(), now.Day(), act->START_HOUR, act->START_MIN);
    const int64_t startSeconds = start ? start->LocalToUtcMillis() / 1000 : 0;
    // Seconds from now to the start, negative once it has passed. If it is 300 seconds ahead, a
    // wave at 600 is 900 seconds away; if it was 700 seconds ago, the same wave gives -100, which
    // is raised to 0 below.
    const int64_t offset = startSeconds - int64_t(timer.GetServerSeconds());
    auto room_ = _crossMonList.find(room);
    for (int32_t s = 1; s <= seqs; ++s) {
        if (room_ == _crossMonList.end()) break;
        auto list = room_->second.find(s);
        // A wave without monsters is skipped, but later waves are still read, as the numbers may
        // have gaps.
        if (list == room_->second.end()) continue;
        const int64_t left = std::max<int64_t>(0, GetSeqRefreshTime(room, s) + offset);
        // All monsters of a wave share its remaining time, stored under their own monster ids.
        for (const T_base_scene_monster* row : list->second) _temproomList.Set(row->SCENE_MONSTER_ID, int32_t(left));
    }
    return _temproomList;
}

std::pair<float, float> PvpData::GetTransDoorPos() const {
    using Result = std::pair<float, float>;
    CORV_HOTFIX_HOOK(Result, "__PvpData__GetTransDoorPos_KeyValuePair__Delegate", this);
    // Reads the position Init stored for the current room; without one the result is the origin.
    auto it = _crossBossPos.find(CrossRoomID);
    return it == _crossBossPos.end() ? std::pair<float, float>{0.f, 0.f} : it->second;
}

std::pair<float, float> PvpData::GetCurTransferPo() {
    using Result = std::pair<float, float>;
    CORV_HOTFIX_HOOK(Result, "__PvpData__GetCurTransferPo_KeyValuePair__Delegate", this);
    // Reset first, so that being outside a room or finding no portal gives the origin and not the
    // last position.
    tempVec = {0.f, 0.f};
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    if (CrossRoomID <= 0 || !monsters) return tempVec;
    for (const T_base_scene_monster& row : monsters->list) {
        if (row.MONSTER_TYPE != kPortalMonsterType || row.SCENE_ID != CrossRoomID) continue;
        const std::vector<std::string> xy = config::SplitKeep(row.POS, ',');
        // Scans the table on each call and accepts two or more parts, where Init wants exactly
        // two. The loop has no break, so the last matching row wins.
        if (xy.size() >= 2)
            tempVec = {float(ExtensionMethods::ToInt(xy[0])), float(ExtensionMethods::ToInt(xy[1]))};
    }
    return tempVec;
}

std::string PvpData::GetBossBelong(const std::string& fightid) const {
    CORV_HOTFIX_HOOK(std::string, "__PvpData__GetBossBelong_String_String__Delegate", this, fightid);
    auto it = _crossBossBelong.find(fightid);
    return it == _crossBossBelong.end() ? std::string() : it->second;
}

int32_t PvpData::GetRoomNum(int32_t room) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetRoomNum_Int32_Int32__Delegate", this, room);
    auto it = _roomNum.find(room);
    return it == _roomNum.end() ? 0 : it->second;
}

int32_t PvpData::GetBossDieTime(int32_t scenemonid) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetBossDieTime_Int32_Int32__Delegate", this, scenemonid);
    auto it = _bossDieTime.find(scenemonid);
    return it == _bossDieTime.end() ? 0 : it->second;
}

void PvpData::HandleCrossEnter(const Com::Message::S_CROSS_ENTER& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleCrossEnter_S_CROSS_ENTER_Void__Delegate", this, &msg);
    // Set at once and not in the callback below, because the portal lookups and HandleBossDie
    // depend on the current room.
    CrossRoomID = msg.roomid();
    // The callback runs when the panel is ready, which may be after this handler has returned, so
    // it holds its own copy of the message.
    PostUi<bool, bool, std::function<void()>>(PvpOtherUi::ShowPadCopyGuide, true, false, [msg] {
        // The data object current when the panel is ready (a role change renews it).
        PvpData& pvp = PvpData::Instance();
        PostUi<int32_t>(PvpOtherUi::ShowCrossBoss, msg.roomid());
        // The message lists the deaths of the room just entered, so those of an earlier room are
        // dropped. The refresh event follows once the new times are in place.
        pvp._bossDieTime.clear();
        for (const auto& d : msg.bossdeadtime()) pvp._bossDieTime[d.scenemonsterid()] = int32_t(d.deadtime());
        PostUi(PvpOtherUi::UpdateCrossBoss);
    });
    if (RoleInfo* role = PlayerManager::characterInfo) role->IsInCrossBossCopy = true;
    AskPkMode(kCrossBossPkMode);
    RefreshHeadPlate();
}

void PvpData::HandleCrossSingle(const Com::Message::S_CROSS_ENTER& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleCrossSingle_S_CROSS_ENTER_Void__Delegate", this, &msg);
    CrossSingleFloor = msg.roomid();
    // Only the room number is needed later, so the callback copies that and not the message.
    PostUi<bool, bool, std::function<void()>>(PvpOtherUi::ShowPadCopyGuide, true, false,
                                              [room = msg.roomid()] { PostUi<int32_t>(PvpOtherUi::ShowCrossSingle, room); });
    if (RoleInfo* role = PlayerManager::characterInfo) role->IsInCrossSingleCopy = true;
    engine::LogDebug("PlayerManager.characterInfo.IsInCrossSingleCopy = true;");
    AskPkMode(kCrossSinglePkMode);
    RefreshHeadPlate();
    PostUi<bool>(PvpOtherUi::AppExpand, false);
}

void PvpData::HandleBossBelong(const Com::Message::S_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleBossBelong_S_RELEASE_SKILL_Void__Delegate", this, &msg);
    const auto& result = msg.skillresult();
    // Without a skill effect there is no target to use as key, and an empty guild name must not
    // wipe an owner already known.
    if (result.skilleffect_size() < 1 || result.guildname().empty()) return;
    // The target of the first effect is the key, which GetBossBelong later looks up; a newer hit
    // by another guild replaces the name.
    _crossBossBelong[result.skilleffect(0).targetfighterid()] = result.guildname();
}

void PvpData::HandleCrossBossGetPlayerNum(const Com::Message::S_CROSS_BOSS_GET_PLAYER_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleCrossBossGetPlayerNum_S_CROSS_BOSS_GET_PLAYER_NUM_Void__Delegate", this,
                     &msg);
    _roomNum.clear();
    // The list carries no room numbers; its position gives them, counted from 1. The numbers 4, 0,
    // 7 mean 4 players in room 1 and 7 in room 3.
    for (int i = 0; i < msg.numlist_size(); ++i) _roomNum[i + 1] = msg.numlist(i);
    PostUi(PadPvpEvents::UpdateCrossRoomNum);
}

void PvpData::HandleBossDie(const Com::Message::S_SYN_BOSS_DEAD& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleBossDie_S_SYN_BOSS_DEAD_Void__Delegate", this, &msg);
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = monsters ? monsters->dict.Get(std::to_string(msg.scenemonsterid())) : nullptr;
    // Deaths of monsters unknown to the table, of another scene type or of another room are
    // ignored, so _bossDieTime gains entries for the current room only.
    if (!row || row->SCENE_TYPE != kCrossSceneType || row->SCENE_ID != CrossRoomID) return;
    // The message's arrival in server time is taken as the time of death, which IsBossDead uses to
    // work out the revive time.
    _bossDieTime[msg.scenemonsterid()] = TimerManager::Main().GetServerSeconds();
    PostUi(PvpOtherUi::UpdateCrossBoss);
}

void PvpData::HandleSynCrossSingleInfo(const Com::Message::S_SYN_CROSS_SINGLE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleSynCrossSingleInfo_S_SYN_CROSS_SINGLE_INFO_Void__Delegate", this, &msg);
    PostUi<int32_t>(PvpOtherUi::UpdateCrossSinglePoint, msg.point());
}

void PvpData::HandleSynCrossSinglePlayer(const Com::Message::S_SYN_CROSS_SINGLE_PLAYER& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleSynCrossSinglePlayer_S_SYN_CROSS_SINGLE_PLAYER_Void__Delegate", this,
                     &msg);
    // The branches go from full list to single change: a non-empty list replaces everything,
    // otherwise one player enters or leaves. A message with none of these means that nobody is
    // left.
    if (msg.allname_size() > 0) {
        _singlePlayer.assign(msg.allname().begin(), msg.allname().end());
    } else if (msg.has_entername()) {
        _singlePlayer.push_back(msg.entername());
    } else if (msg.has_leavename()) {
        const int32_t id = msg.leavename().playerid();
        auto it = std::find_if(_singlePlayer.begin(), _singlePlayer.end(),
                               [id](const auto& p) { return p.playerid() == id; });
        // A leaving player who is not in the list changes nothing, though the event is still
        // posted.
        if (it != _singlePlayer.end()) _singlePlayer.erase(it);
    } else {
        _singlePlayer.clear();
    }
    PostUi(PvpOtherUi::UpdateCrossSinglePlayer);
}

void PvpData::HandleCrossSingleGetRank(const Com::Message::S_CROSS_SINGLE_GET_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleCrossSingleGetRank_S_CROSS_SINGLE_GET_RANK_Void__Delegate", this, &msg);
    _singleRank.assign(msg.rank().begin(), msg.rank().end());
    PostUi(PvpOtherUi::UpdateCrossSingleRank);
}

void PvpData::HandleGetCrossSingleFirst(const Com::Message::S_GET_CROSS_SINGLE_FIRST& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleGetCrossSingleFirst_S_GET_CROSS_SINGLE_FIRST_Void__Delegate", this, &msg);
    // Nothing is stored here; the whole message goes to the listeners.
    PostUi<Com::Message::S_GET_CROSS_SINGLE_FIRST>(PadPvpEvents::UpdateCrossSingle, msg);
}

void PvpData::HandleCrossSingleGetMyShop(const Com::Message::S_CROSS_SINGLE_GET_MYSSHOP& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleCrossSingleGetMyShop_S_CROSS_SINGLE_GET_MYSSHOP_Void__Delegate", this,
                     &msg);
    // Replaced as a whole, so an item the server no longer lists has no remaining count, which
    // BuyCrossShop takes into account.
    _crossShopLeft.clear();
    for (const auto& p : msg.limit()) _crossShopLeft[p.key()] = p.value();
    PostUi(PvpOtherUi::UpdateShopLimit);
}

void PvpData::HandleCrossShopLog(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& logs) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleCrossShopLog_RepeatedField_Void__Delegate", this, logs);
    _crossShopLog.clear();
    for (const auto& pair : logs) _crossShopLog[pair.key()] = pair.value();
    PostUi(PvpOtherUi::UpdateShopLimit);
}

void PvpData::BuyCrossShop(int32_t shopid) {
    CORV_HOTFIX_HOOK(void, "__PvpData__BuyCrossShop_Int32_Void__Delegate", this, shopid);
    // Counts a purchase locally, without waiting for new lists. An item with 1 left and 2 bought
    // becomes 0 left and 3 bought. The remaining count stops at 0, and an item without an entry
    // gets none.
    if (auto it = _crossShopLeft.find(shopid); it != _crossShopLeft.end()) it->second = std::max(0, it->second - 1);
    // The index operator creates a missing entry as 0, so the first purchase of an item counts as
    // 1.
    ++_crossShopLog[shopid];
    PostUi(PvpOtherUi::UpdateShopLimit);
}

int32_t PvpData::GetCrossShopBuyNum(int32_t shopid) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetCrossShopBuyNum_Int32_Int32__Delegate", this, shopid);
    auto it = _crossShopLog.find(shopid);
    return it == _crossShopLog.end() ? 0 : it->second;
}
