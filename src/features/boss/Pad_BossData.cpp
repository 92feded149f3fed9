/*
 * Holds the client's boss state and turns config tables and server messages into lists, counters
 * and UI events. InitBossData without arguments sorts the scene-monster table into lists by
 * BOSS_SHOW_TYPE, and later lookups use those lists or a row id. A message method typically checks
 * the config row, updates a cache and then posts an event with PostUi, so that listeners find the
 * new data in place. Hall messages split by the hall's TYPE, 13 for the Shenji path and 12 for the
 * Fuyin path. Auctions are fetched one at a time, each reply leading to the next request.
 */
#include "features/boss/Pad_BossData.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/GeneralValues.h"
#include "config/TableReader.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "config/tables/T_base_zldt.h"
#include "engine/io/Settings.h"
#include "features/boss/BossLinks.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/CServicesAuction.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/scene.pb.h"
#include "items/BagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "ui/tips/FeatureTipCalls.h"

namespace {

// The key given here is the one Instance() looks up, so the two strings have to stay equal.
const PadDataManager::Registration<Pad_BossData> kRegistration("_bossData");

// Reads the text from the given language group and shows it as a pop tip. Without a tip manager
// nothing is shown, and the caller is not told.
void MidMessage(const char* key, const char* group = "boss") {
    const std::string text = common::GameTexts::Language(group, key);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

// Null covers both a table that is not loaded and an unknown id, so callers need only one test.
// The pointer refers to the table's own row; the caller does not own it.
const T_base_scene_monster* SceneMonster(int32_t id) {
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    return table ? table->dict.Get(config::DecKey(id)) : nullptr;
}

// Null for an absent table or an unknown id. The Shenji code matches a hall's ZLDT_ID with a
// monster's SCENE_ID, so a scene id can be looked up here too.
const T_base_zldt* Zldt(int32_t id) {
    const auto* table = LoadConfigManager::ZldtContainer;
    return table ? table->dict.Get(config::DecKey(id)) : nullptr;
}

const T_base_monster* Monster(int32_t id) {
    const auto* table = LoadConfigManager::MonsterContainer;
    return table ? table->dict.Get(config::DecKey(id)) : nullptr;
}

// Splits on one separator, empty parts kept.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    // The parts are views, so the string behind text must outlive them. Empty text gives one empty
    // part and "a;;b" gives three, the middle one empty; the result therefore has at least one
    // part.
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A DAY cell allows the weekday when its first piece is empty or one of its pieces is the day
// (read in place: the check runs on every red-dot pass).
bool DayAllowed(std::string_view days, std::string_view weekday) {
    // Pieces are compared whole: the cell "1,3" allows weekday "3", while the cell "13" does not.
    // An empty cell, or one that begins with a comma, allows any day.
    const size_t first = days.find(',');
    if (days.substr(0, first).empty()) return true;
    for (size_t start = 0;;) {
        const size_t end = days.find(',', start);
        if (days.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == weekday)
            return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

// A decimal integer; false for anything else.
bool ParseInt(std::string_view v, int32_t& out) {
    // out is written only on success, so a caller that presets it keeps its value when the text is
    // empty, a lone minus sign or not a number.
    if (v.empty()) return false;
    size_t i = v[0] == '-' ? 1 : 0;
    if (i == v.size()) return false;
    int64_t n = 0;
    for (; i < v.size(); ++i) {
        // The bound is tested before n grows, so n stays near 10^12 at most and the int64 cannot
        // overflow, however long the run of digits is.
        if (v[i] < '0' || v[i] > '9' || n > 100000000000LL) return false;
        n = n * 10 + (v[i] - '0');
    }
    out = int32_t(v[0] == '-' ? -n : n);
    return true;
}

bool InItemTable(int32_t itemId) {
    const auto* table = LoadConfigManager::ItemContainer;
    return table && table->dict.Get(config::DecKey(itemId));
}

// Best quality first by SortDropItem. Its "equal" for an unknown item is no strict ordering, so
// unknown items keep their places and the known ones are sorted (stably) into the other places:
// every pair then compares in order.
void SortByQuality(std::vector<Com::Message::IntIntMapMsg>& items) {
    // With qualities 3, unknown, 5 the known items sit at places 0 and 2. Sorted they are 5, 3,
    // and writing them back gives 5, unknown, 3.
    std::vector<size_t> at;
    std::vector<Com::Message::IntIntMapMsg> known;
    for (size_t i = 0; i < items.size(); ++i)
        if (InItemTable(items[i].key())) {
            at.push_back(i);
            known.push_back(items[i]);
        }
    std::stable_sort(known.begin(), known.end(),
                     [](const auto& a, const auto& b) { return Pad_BossData::SortDropItem(&a, &b) < 0; });
    // at and known have the same length, and at is in ascending order, so the k-th best known item
    // lands in the k-th known place.
    for (size_t k = 0; k < at.size(); ++k) items[at[k]] = std::move(known[k]);
}

}  // namespace

// Three-way compare for drop items: negative when a has the higher QUALITY, positive when b has
// it, and 0 when they are equal or when an item, the table or a row is absent. SortByQuality
// passes only items found in the table, which keeps that second kind of 0 out of its sort.
int32_t Pad_BossData::SortDropItem(const Com::Message::IntIntMapMsg* a, const Com::Message::IntIntMapMsg* b) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__SortDropItem_IntIntMapMsg_IntIntMapMsg_Int32__Delegate", nullptr, a, b);
    if (!a || !b) return 0;
    const auto* table = LoadConfigManager::ItemContainer;
    if (!table) return 0;
    const T_base_item* ra = table->dict.Get(config::DecKey(a->key()));
    const T_base_item* rb = table->dict.Get(config::DecKey(b->key()));
    if (!ra || !rb) return 0;
    return rb->QUALITY < ra->QUALITY ? -1 : rb->QUALITY > ra->QUALITY ? 1 : 0;
}

// Gives the seconds until a monster is back, never below 0. Show types 1, 3 and 5 return at the
// times of day listed in REFRESH_TIME; the others return RELIVE_TIME after their death. Monsters
// of TYPE 4 give 0 at once. mondeadtime is in seconds on the server clock, while RELIVE_TIME is in
// milliseconds.
int32_t Pad_BossData::GetBossReviveTime(const T_base_scene_monster& mon, int64_t mondeadtime) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__GetBossReviveTime_T_base_scene_monster_Int64_Int32__Delegate", nullptr,
                     mon, mondeadtime);
    constexpr int32_t kNoReviveTimeType = 4;
    constexpr int64_t kDay = 86400;
    if (mon.TYPE == kNoReviveTimeType) return 0;
    const int64_t serverMs = TimerManager::Main().GetServerMilliseconds();
    const int64_t nowSec = serverMs / 1000;
    const int t = mon.BOSS_SHOW_TYPE;
    if (t != 1 && t != 3 && t != 5) {
        // A death at second 1000 with a RELIVE_TIME of 600000 and a clock at 1200 leaves 1000 +
        // 600 - 1200 = 400 seconds.
        const int64_t left = mondeadtime + mon.RELIVE_TIME / 1000 - nowSec;
        return int32_t(std::max<int64_t>(0, left));
    }
    const common::DateTime now = TimerManager::Main().GetServerTime();
    // A left of -1 means that no time of day has been read yet. earliest starts at 25, past any
    // hour of the clock, so the whole-day rule at the end cannot apply before a point has been
    // read.
    int64_t left = -1;
    int earliest = 25;
    const std::string& text = mon.REFRESH_TIME;
    const auto number = [](std::string_view v) {
        int n = 0;
        for (char c : v) {
            if (c < '0' || c > '9') return 0;  // not a number reads as 0
            n = n * 10 + (c - '0');
        }
        return n;
    };
    // What went wrong comes first in the log, then the row it went wrong on.
    std::string failure = text.empty() ? "no refresh time" : "";
    for (size_t start = 0; failure.empty() && start <= text.size();) {
        // When no ';' follows, find returns npos and min turns that into the text's size; start
        // then moves past the end and the loop stops. A trailing ';' yields an empty last point,
        // which is logged as a failure, though times read before it still count.
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view point = std::string_view(text).substr(start, end - start);
        const size_t comma = point.find(',');
        if (comma == std::string_view::npos) {
            failure = "refresh point \"" + std::string(point) + "\" has no ','";
            break;
        }
        const int hour = number(point.substr(0, comma)), minute = number(point.substr(comma + 1));
        earliest = std::min(earliest, hour);
        // At 13:00:30 the point "12,0" gives -3630, which becomes 82770 for tomorrow, and "20,0"
        // gives 25170, so the nearer 25170 is kept.
        int64_t delta = int64_t(hour - now.Hour()) * 3600 + int64_t(minute - now.Minute()) * 60 - now.Second();
        if (delta < 0) delta += kDay;
        if (left < 0 || delta < left) left = delta;
        start = end + 1;
    }
    if (!failure.empty()) {
        engine::LogError(failure);
        engine::LogError("GetBossReviveTime SceneMonsterId -> " + std::to_string(mon.SCENE_MONSTER_ID) +
                         " REFRESH_TIME -> " + text + " ");
    }
    // A death a whole day ago counts as revived once the day's first refresh hour has come.
    if (nowSec - mondeadtime >= kDay + 1 && now.Hour() >= earliest) left = 0;
    // If no point could be read, left is still -1 here and the result is 0.
    return int32_t(std::max<int64_t>(0, left));
}


Pad_BossData::Pad_BossData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

// Falls back to a function-local object when the registry has none, so callers get a usable
// reference either way. Whatever is written to that object stays apart from the registry's data.
Pad_BossData& Pad_BossData::Instance() {
    CORV_HOTFIX_HOOK(Pad_BossData&, "__Pad_BossData__get_Instance_Object__Delegate", nullptr);
    if (Pad_BossData* d = PadDataManager::Get<Pad_BossData>("_bossData")) return *d;
    engine::LogError("Pad_BossData: the data registry has no boss data, a stand-in answers");
    static Pad_BossData standIn("Pad_Boss", "boss");
    return standIn;
}

// Depends on the keys that InitBossData collects, so it is false until that has run, and also
// while no ServerCurrentMapID link is set.
bool Pad_BossData::bDigongMap() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossData__get_bDigongMap_Boolean__Delegate", this);
    const auto& f = BossLinks::links().ServerCurrentMapID;
    return f && DigongBossMapIds.ContainsKey(f());
}

// The lists hold pointers into table->list, not copies, so they are valid only while that
// container keeps its rows in place.
void Pad_BossData::InitBossData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__InitBossData_Void__Delegate", this);
    // Clearing first lets the method run again without doubling rows. _fuyinCollectMon would
    // otherwise keep its old pointers, since emplace does not replace an existing key.
    DigongBoss.clear();
    WildBoss.clear();
    PersonalBoss.clear();
    WorldBoss.clear();
    DigongBossMapIds.Clear();
    ShenjiBossMapIds.Clear();
    ShenjiMonsterMapIds.Clear();
    FuyinBossData.Clear();
    _fuyinCollectMon.clear();
    MountDigongBoss.Clear();
    FriendDigongBoss.Clear();
    HunterBoss.Clear();
    const T_base_scene_monsterContainer* table = LoadConfigManager::SceneMonsterContainer;
    if (table) {
        for (const T_base_scene_monster& row : table->list) {
            // A row is sorted by its show type alone. Types without a case, such as 9, end up in
            // no list.
            switch (row.BOSS_SHOW_TYPE) {
            case 1: WorldBoss.push_back(&row); break;
            case 2: PersonalBoss.push_back(&row); break;
            case 3: WildBoss.push_back(&row); break;
            case 4:
                DigongBoss.push_back(&row);
                GetDigongBossMapIds(row);
                break;
            case 5: GetShenjiBossMapIds(row); break;
            case 6: HandleFuyinBossData(row); break;
            case 7: MountDigongBoss.GetOrAdd(row.SCENE_ID).push_back(&row); break;
            case 8: FriendDigongBoss.GetOrAdd(row.SCENE_ID).push_back(&row); break;
            case 10: HunterBoss.TryAdd(row.SCENE_MONSTER_ID, &row); break;
            default: break;
            }
        }
    }
    // Has to follow the loop, because it walks the WildBoss list that was just filled.
    UpdateAttendBoss();
}

// A row of show type 4 is in DigongBoss whatever its scene type; only SCENE_TYPE 1 makes its scene
// count as a Digong map for bDigongMap.
void Pad_BossData::GetDigongBossMapIds(const T_base_scene_monster& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__GetDigongBossMapIds_T_base_scene_monster_Void__Delegate", this, row);
    if (row.SCENE_TYPE == 1) DigongBossMapIds.GetOrAdd(row.SCENE_ID).push_back(&row);
}

// The order of the tests sets the priority. MONSTER_TYPE 5 is dropped; TYPE 4 is filed under key 4
// even if its MONSTER_TYPE is 6 or 21; then 6 and 21 are filed under their own numbers. What
// remains counts as a boss of the scene.
void Pad_BossData::GetShenjiBossMapIds(const T_base_scene_monster& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__GetShenjiBossMapIds_T_base_scene_monster_Void__Delegate", this, row);
    if (row.MONSTER_TYPE == 5) return;
    if (row.TYPE == 4)
        AddShenjiMonsterMapId(row, 4);
    else if (row.MONSTER_TYPE == 6 || row.MONSTER_TYPE == 21)
        AddShenjiMonsterMapId(row, row.MONSTER_TYPE);
    else
        ShenjiBossMapIds.GetOrAdd(row.SCENE_ID).push_back(&row);
}

// Files the row by scene first and kind second, creating both levels on first use.
// GetShenjiTempMonster reads it back with the same two keys.
void Pad_BossData::AddShenjiMonsterMapId(const T_base_scene_monster& row, int32_t key) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__AddShenjiMonsterMapId_T_base_scene_monster_Int32_Void__Delegate", this,
                     row, key);
    ShenjiMonsterMapIds.GetOrAdd(row.SCENE_ID).GetOrAdd(key).push_back(&row);
}

// Rows of MONSTER_TYPE 21 are kept apart, one per scene, and never enter FuyinBossData.
// GetNextTimePoint takes its times from that one row.
void Pad_BossData::HandleFuyinBossData(const T_base_scene_monster& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleFuyinBossData_T_base_scene_monster_Void__Delegate", this, row);
    if (row.MONSTER_TYPE == 21) {
        _fuyinCollectMon.emplace(row.SCENE_ID, &row);  // the first one wins
        return;
    }
    RowList& list = FuyinBossData.GetOrAdd(row.SCENE_ID);
    if (list.empty()) list.reserve(100);
    list.push_back(&row);
}

// Builds the settings key of a follow mark, separate for each server, role and monster: sid 3, cid
// 42 and monster 501 give "3_42_bossattention_501". A missing sid link counts as 0. With a changed
// format, marks already saved would no longer be found.
std::string Pad_BossData::AttentionKey(int32_t sceneMonsterId) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_BossData__AttentionKey_Int32_String__Delegate", nullptr, sceneMonsterId);
    const int32_t sid = BossLinks::links().sid ? BossLinks::links().sid() : 0;
    return std::to_string(sid) + "_" + std::to_string(BossLinks::Role().cid) + "_bossattention_" +
           std::to_string(sceneMonsterId);
}

// A wild boss counts as followed when the value saved under its key equals its own id; the default
// 0 stands for no mark. The keys contain the role's cid, so the result fits the role known at the
// time of the call.
void Pad_BossData::UpdateAttendBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__UpdateAttendBoss_Void__Delegate", this);
    AttendBoss.clear();
    for (Row row : WildBoss)
        if (engine::Settings::GetInt(AttentionKey(row->SCENE_MONSTER_ID), 0) == row->SCENE_MONSTER_ID)
            AttendBoss.push_back(row->SCENE_MONSTER_ID);
}

// Merges into the map's cache: bosses missing from the message keep the entry they had.
void Pad_BossData::OnWorldBossDataMsgReturn(const Com::Message::S_REQ_WORLD_BOSS_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__OnWorldBossDataMsgReturn_S_REQ_WORLD_BOSS_DATA_Void__Delegate", this, msg);
    auto& inner = CacheDigongBossInfo[msg.mapid()];
    for (const auto& boss : msg.bossmsg()) inner.Set(boss.mapmonsterid(), boss);
    if (OnWorldBossDataMsgReturnAc) {
        // The callback is moved out and the member emptied before the call, so it runs once and
        // may store a new callback without having it wiped afterwards. The explicit nullptr is
        // needed because a moved-from std::function is in an unspecified state.
        auto ac = std::move(OnWorldBossDataMsgReturnAc);
        OnWorldBossDataMsgReturnAc = nullptr;
        ac();
    }
    PostUi(kUpdateDigongBossInfo, int32_t(msg.mapid()));
}

// Uses find instead of operator[], so asking about an unknown map adds no empty cache entry. Null
// means that nothing is cached for this boss.
Com::Message::WorldBossMsg* Pad_BossData::FindDigongBoss(int32_t mapId, int32_t bossId) {
    CORV_HOTFIX_HOOK(Com::Message::WorldBossMsg*, "__Pad_BossData__FindDigongBoss_Int32_Int32_Object__Delegate", this,
                     mapId, bossId);
    auto map = CacheDigongBossInfo.find(mapId);
    return map == CacheDigongBossInfo.end() ? nullptr : map->second.Find(bossId);
}

void Pad_BossData::GetKillWildBossPlayerList(const Com::Message::S_KILL_BOSS_PLAYERS& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__GetKillWildBossPlayerList_S_KILL_BOSS_PLAYERS_Void__Delegate", this, msg);
    DropReward.assign(msg.dropreward().begin(), msg.dropreward().end());
    SortByQuality(DropReward);
    WorldBossDmgRankInfo.clear();
    WorldBossDmgRankReward.clear();
    // The ranking is padded to ten places. With three ranked players, places 0 to 2 come from the
    // message and places 3 to 9 get blank entries with ranks 4 to 10. The operator[] creates a
    // reward list for blank places too, so readers find an empty list there and not a missing key.
    for (int i = 0; i < 10; ++i) {
        auto& rewards = WorldBossDmgRankReward[i];
        if (i < msg.worldbossdmgrank_size()) {
            const auto& rank = msg.worldbossdmgrank(i);
            WorldBossDmgRankInfo.push_back(rank);
            rewards.assign(rank.iteminfo().begin(), rank.iteminfo().end());
            SortByQuality(rewards);
        } else {
            Com::Message::WorldBossDmgRankMsg empty;
            empty.set_rank(i + 1);
            WorldBossDmgRankInfo.push_back(empty);
        }
    }
    KillBossPlayerName = msg.playername();
    // Two events carry the same name and id, one for each history panel. Both go out after the
    // lists above are complete.
    PostUi(kShowHistoryKillPanel, std::string(msg.playername()), int32_t(msg.playerid()));
    PostUi(kShowHistoryKillPanelDigong, std::string(msg.playername()), int32_t(msg.playerid()));
}

// Finds the world-boss row by the role's current map and bossid together, then builds one reward
// item for each rank group. CurBossID is set before any test, so it changes even when no row is
// found.
void Pad_BossData::InitBossData(int32_t bossid) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__InitBossData_Int32_Void__Delegate", this, bossid);
    CurBossID = bossid;
    const auto* table = LoadConfigManager::WorldBossContainer;
    if (!table) return;
    const int32_t map = BossLinks::Role().map_id;
    const T_base_world_boss* found = nullptr;
    for (const T_base_world_boss& row : table->list)
        if (row.MAP_ID == map && row.MAP_MONSTER_ID == bossid) {
            found = &row;
            break;
        }
    if (!found) return;
    Boss = found;
    // Boss is stored before this test, so a missing reward builder costs only the rewards.
    if (!UIUtilityHost::GetBagItem) {
        engine::LogError("world boss rank rewards not read: no reward builder installed");
        return;
    }
    std::string text = found->RANK_REWARD;
    // Both '|' and ';' separate groups, so they are made equal first: "1,5|2,3;4,1" becomes three
    // groups, each split at its commas later. groups holds views into text, which must not change
    // until the loop has ended.
    std::replace(text.begin(), text.end(), '|', ';');
    const auto groups = Split(text, ';');
    for (size_t i = 0; i < groups.size(); ++i) {
        // Group i belongs to kRankBounds[i], so the order of the groups in the cell decides which
        // rank gets which reward.
        if (i >= std::size(kRankBounds)) {
            engine::LogWarning("world boss " + std::to_string(bossid) + ": RANK_REWARD group " + std::to_string(i + 1) +
                               " has no rank bound, skipped");
            continue;
        }
        // The bound's previous item goes back to the pool before the group's item takes its place.
        if (auto old = BossReward.find(kRankBounds[i]); old != BossReward.end()) {
            BagItemEntity::Release(old->second);
            BossReward.erase(old);
        }
        std::vector<std::string> fields;
        for (std::string_view f : Split(groups[i], ',')) fields.emplace_back(f);
        // A null item is not stored, so a bound without a usable reward has no entry at all.
        if (BagItemPtr item = UIUtilityHost::GetBagItem(fields, false)) BossReward[kRankBounds[i]] = std::move(item);
    }
}

// Makes the same update as HandlerBossInfo and posts kInitData in addition.
void Pad_BossData::HandleShowBossInfo(const Com::Message::S_SHOW_HUANGYE_BOSS& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleShowBossInfo_S_SHOW_HUANGYE_BOSS_Void__Delegate", this, msg);
    HunterBossInfo.assign(msg.huangyebossinfo().begin(), msg.huangyebossinfo().end());
    HunteTimes = msg.refreshnum();
    // The event carries the address of the member list, not a copy, so a listener sees whatever
    // the list holds when it reads it.
    PostUi(kHandlerBossInfo, &HunterBossInfo, int32_t(HunteTimes));
    PostUi(kInitData);
}

void Pad_BossData::HandlerBossInfo(const Com::Message::S_REFRESH_HUANGYE_BOSS& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandlerBossInfo_S_REFRESH_HUANGYE_BOSS_Void__Delegate", this, msg);
    HunterBossInfo.assign(msg.huangyebossinfo().begin(), msg.huangyebossinfo().end());
    HunteTimes = msg.refreshnum();
    PostUi(kHandlerBossInfo, &HunterBossInfo, int32_t(HunteTimes));
}

// Chooses the warning shown when the player attacks a monster; it returns nothing, so the caller
// does not learn the outcome. After a warning the method either returns or has no checks left, so
// one call shows one tip at most.
void Pad_BossData::CheckWhenAttackMon(int32_t sceneMonsterId) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__CheckWhenAttackMon_Int32_Void__Delegate", this, sceneMonsterId);
    const T_base_scene_monster* row = SceneMonster(sceneMonsterId);
    if (!row) return;
    const BossRoleFacts role = BossLinks::Role();
    const T_base_monster* mon = Monster(ResolveMonsterId(*row, role.worldlvl));
    if (row->MONSTER_TYPE == 10 && mon) {
        if (ShowBuyDigongNum()) return;
        // The tip starts at a gap of ten levels: a level 80 role gets it for a level 70 monster
        // but not for a level 71 one. Digong maps and rows with a MUTATION_DROP are exempt.
        if (!bDigongMap() && row->MUTATION_DROP.empty() && role.level - mon->LEVEL >= 10) {
            MidMessage("tips_0");
            return;
        }
    }
    if (row->MONSTER_TYPE == 8 && mon && ShowShenjiBossLimit()) return;
    // In scenes 1201 to 1204 the check reads the row's own MONSTER_ID, not the id resolved by
    // world level. A missing IsSuitFiveAtt link counts as unsuited, so the tip appears.
    if (row->MONSTER_TYPE != 21 && row->SCENE_ID >= 1201 && row->SCENE_ID <= 1204) {
        const T_base_monster* base = Monster(row->MONSTER_ID);
        if (base && (base->WIND >= 1 || base->RAIN >= 1 || base->THUNDER >= 1 || base->LIGHTNING >= 1 || base->ICE >= 1)) {
            const auto& suit = BossLinks::links().IsSuitFiveAtt;
            if (!(suit && suit(*base))) MidMessage("nosuit", "fuyinjindi");
        }
    }
}

// Picks the monster id for a world level from pairs such as "100,5001;200,5002". Level 200 gives
// 5002, while level 150 equals no pair's level and gives 0, as there is no rounding to a near one.
// An empty cell gives the plain MONSTER_ID. If a level is listed twice, the later pair wins.
int32_t Pad_BossData::ResolveMonsterId(const T_base_scene_monster& row, int32_t worldlvl) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__ResolveMonsterId_Object_Int32_Int32__Delegate", nullptr, &row, worldlvl);
    if (row.MUTATION_MONSTER.empty()) return row.MONSTER_ID;
    int32_t resolved = 0;
    for (std::string_view pair : Split(row.MUTATION_MONSTER, ';')) {
        const auto parts = Split(pair, ',');
        int32_t lvl = 0, id = 0;
        // The tests run from left to right, so parts[1] is read only when it exists. A bad pair,
        // such as the empty one after a trailing ';', is logged and skipped while the others still
        // count.
        if (parts.size() < 2 || !ParseInt(parts[0], lvl) || !ParseInt(parts[1], id)) {
            engine::LogWarning("scene monster " + std::to_string(row.SCENE_MONSTER_ID) + ": MUTATION_MONSTER pair '" +
                               std::string(pair) + "' skipped");
            continue;
        }
        if (lvl == worldlvl) resolved = id;
    }
    return resolved;
}

// True means that the tip was shown and the caller should stop its checks. DigongBossKillLimitNum
// defaults to 1, so without a role link the limit does not read as used up.
bool Pad_BossData::ShowBuyDigongNum() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossData__ShowBuyDigongNum_Boolean__Delegate", this);
    if (!bDigongMap() || BossLinks::Role().DigongBossKillLimitNum > 0) return false;
    MidMessage("cannotkillboss");
    return true;
}

// Applies only in a hall that InitBossData has filed under ShenjiBossMapIds. With a KILL_MONS_NUM
// of 3, kill counts 0 to 2 pass and a count of 3 brings the tip.
bool Pad_BossData::ShowShenjiBossLimit() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossData__ShowShenjiBossLimit_Boolean__Delegate", this);
    const int32_t id = CurrentZldtId();
    if (id <= 0 || !ShenjiBossMapIds.ContainsKey(id)) return false;
    const T_base_zldt* zldt = Zldt(id);
    if (!zldt || BossLinks::Role().DigongKillCount < zldt->KILL_MONS_NUM) return false;
    MidMessage("cannotkillShenjiboss");
    return true;
}

// Works RiChangRed out from scratch and returns it. The flag is reset before the table is tested,
// so a missing table also leaves it false.
bool Pad_BossData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossData__CheckSingleRed_Boolean__Delegate", this);
    RiChangRed = false;
    const auto* table = LoadConfigManager::InstanceContainer;
    if (!table) return false;
    const int64_t serverMs = TimerManager::Main().GetServerMilliseconds();
    // The open-day number as the instance red checks count it (a day of 86,400 ms units).
    const int64_t openDay = (serverMs + 86399) / 86400;
    const std::string weekday = std::to_string(TimerManager::Main().GetServerTime().DayOfWeek() + 1);
    const int32_t level = BossLinks::Role().level;
    // Types 200..299, each counted once.
    std::array<bool, 100> typeDone{};
    for (const T_base_instance& row : table->list) {
        // Types 200 to 299 map to slots 0 to 99, and the range tests come first, so the index
        // stays in bounds. A type is marked only after one of its rows has passed all tests, so a
        // failing row does not hide a later row of the same type.
        if (row.TYPE < 200 || row.TYPE > 299 || typeDone[size_t(row.TYPE - 200)]) continue;
        if (row.SHOW != 1 || row.MODE != 1 || openDay < row.OPEN_DAY) continue;
        // A negative MIN_LEVEL means that the row has no level limit.
        if (row.MIN_LEVEL >= 0 && level < row.MIN_LEVEL) continue;
        if (GetCount(row) <= 0) continue;
        if (!DayAllowed(row.DAY, weekday)) continue;
        typeDone[size_t(row.TYPE - 200)] = true;
        RiChangRed = true;
    }
    return RiChangRed;
}

// TIMES 3 with one entry used leaves 2, and without the link nothing counts as used. The result
// has no lower limit, so callers should test for 0 or less, not for exactly 0.
int32_t Pad_BossData::GetCount(const T_base_instance& row) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__GetCount_T_base_instance_Int32__Delegate", this, row);
    // Bought and extra entries do not count here: only the table's entries less those used.
    const auto& used = BossLinks::links().GetTimesToType;
    return row.TIMES - (used ? used(row.TYPE) : 0);
}

// Replaces both maps, so a boss missing from the message loses its earlier times. BossDeadTime
// holds the moment of death. BossRefreshTime holds the seconds left at the time of this call and
// does not count down by itself.
void Pad_BossData::UpdateRefreshTime(const Com::Message::S_MONSTER_DEAD_TIME& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__UpdateRefreshTime_S_MONSTER_DEAD_TIME_Void__Delegate", this, msg);
    BossDeadTime.clear();
    BossRefreshTime.clear();
    for (const auto& d : msg.bossdeadtimelist()) {
        const T_base_scene_monster* row = SceneMonster(d.scenemonsterid());
        // TYPE 4 rows are left out of both maps; GetBossReviveTime has no waiting time for them
        // and would give 0.
        if (!row || row->TYPE == 4) continue;
        BossDeadTime[row->SCENE_MONSTER_ID] = d.deadtime();
        BossRefreshTime[d.scenemonsterid()] = GetBossReviveTime(*row, d.deadtime());
    }
    PostUi(kInitData);
    PostUi(kUpdateRefreshTime);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        // The cast gives null when the list is absent or does not have this interface, and the
        // update is then left out.
        if (auto* list = dynamic_cast<BossReliveListCalls*>(tips->BossReliveList.get())) list->UpdateBossReliveList();
        tips->InitWorldBossRefresh();
    }
}

// Returns the time of the hall's next change in UTC seconds, or -1 when the hall has no collecting
// row or no interval contains the current time. inact is true while a window is open, and the
// result is then the window's end; otherwise the result is the next start.
int32_t Pad_BossData::GetNextTimePoint(int32_t zldtid, bool& inact) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__GetNextTimePoint_Int32_Boolean_Int32__Delegate", this, zldtid, inact);
    inact = false;
    auto it = _fuyinCollectMon.find(zldtid);
    if (it == _fuyinCollectMon.end()) return -1;
    _tempTime.clear();
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const int32_t window = LoadConfigManager::GetCommonConstant(std::string_view("2459"));
    for (std::string_view point : Split(it->second->REFRESH_TIME, ';')) {
        const auto parts = Split(point, ',');
        int32_t h = 0, m = 0;
        // A piece without a comma is dropped, while a number that cannot be read stays 0. A time
        // for which FromCivil gives no value adds no point either.
        if (parts.size() < 2) continue;
        ParseInt(parts[0], h);
        ParseInt(parts[1], m);
        if (auto t = common::DateTime::FromCivil(now.Year(), now.Month(), now.Day(), h, m, 0)) _tempTime.push_back(*t);
    }
    // The points are device wall times; the result is on the server clock's scale (UTC seconds),
    // which the pages subtract the server seconds from.
    int32_t result = -1;
    for (size_t i = 0; i < _tempTime.size(); ++i) {
        const common::DateTime start = _tempTime[i];
        // Each interval runs from one point up to the next, and the last runs up to the first
        // point of tomorrow. This relies on the cell listing its times in ascending order.
        const common::DateTime end = i + 1 < _tempTime.size() ? _tempTime[i + 1] : _tempTime[0].AddDays(1);
        if (!(start <= now && now < end)) continue;
        // With points at 10:00 and 20:00 and a window of 600 seconds, 10:05 has 300 seconds
        // elapsed, so inact is true and the result is 10:10. At 12:00 the window is over and the
        // result is 20:00.
        const double elapsed = double(now - start) / 1000.0;
        if (window - elapsed > 0) {
            inact = true;
            result = int32_t(start.LocalToUtcMillis() / 1000 + window);
        } else {
            inact = false;
            result = int32_t(end.LocalToUtcMillis() / 1000);
        }
    }
    return result;
}

// Keeps a death only if it belongs to the Fuyin hall last entered. The time recorded is the server
// clock's reading when the message is handled.
void Pad_BossData::HandleFuyinBossDie(const Com::Message::S_SYN_BOSS_DEAD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleFuyinBossDie_S_SYN_BOSS_DEAD_Void__Delegate", this, msg);
    const T_base_scene_monster* row = SceneMonster(msg.scenemonsterid());
    if (!row || row->SCENE_TYPE != 3 || row->SCENE_ID != CurFuyinMapID) return;
    _fuyinBossDieTime[msg.scenemonsterid()] = TimerManager::Main().GetServerSeconds();
    PostUi(kUpdateFuyinBoss);
}

// 0 stands for a boss with no recorded death.
int32_t Pad_BossData::GetBossDieTime(int32_t scenemonid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__GetBossDieTime_Int32_Int32__Delegate", this, scenemonid);
    auto it = _fuyinBossDieTime.find(scenemonid);
    return it == _fuyinBossDieTime.end() ? 0 : it->second;
}

// Dead means that a death is recorded and its revive time has not run out. An entry stays in the
// map after the boss is back, so its presence alone does not mean that the boss is dead.
bool Pad_BossData::IsBossDead(int32_t scenemonid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossData__IsBossDead_Int32_Boolean__Delegate", this, scenemonid);
    const T_base_scene_monster* row = SceneMonster(scenemonid);
    auto it = _fuyinBossDieTime.find(scenemonid);
    return row && it != _fuyinBossDieTime.end() && GetBossReviveTime(*row, it->second) > 0;
}

// A deadTime below 1 marks a living monster. ShengNvBossNum therefore lists the living ones of
// each hall, and the length of a list is the number left.
void Pad_BossData::MarkShengNv(const T_base_zldt& zldt, const T_base_scene_monster& row, int32_t deadTime) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__MarkShengNv_Object_Object_Int32_Void__Delegate", this, &zldt, &row,
                     deadTime);
    if (deadTime < 1) AddShengNvBossNum(zldt, row);
    else RemoveShengNvBossNum(zldt, row);
}

// The enter handler passes the same message here and to HandleEnterZldt; the hall's TYPE lets at
// most one of the two act on it.
void Pad_BossData::OnEnterZldtMsgReturn(const Com::Message::S_ENTER_ZLDT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__OnEnterZldtMsgReturn_Object_Void__Delegate", this, &msg);
    const T_base_zldt* zldt = Zldt(msg.zldtid());
    if (zldt && zldt->TYPE == 13) HandleShenjiEnterZldt(*zldt, msg);
}

void Pad_BossData::HandleShenjiEnterZldt(const T_base_zldt& zldt, const Com::Message::S_ENTER_ZLDT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleShenjiEnterZldt_Object_Object_Void__Delegate", this, &zldt, &msg);
    // The living lists are emptied for all halls and then refilled for this one, while the boss
    // cache below is only updated entry by entry.
    ShengNvBossNum.clear();
    auto& inner = CacheShenjiBossInfo[zldt.ZLDT_ID];
    for (const auto& boss : msg.bossmsg()) {
        // Only the entered hall's own bosses are filed under it: an unknown id, or a boss of
        // another scene, would show in the wrong hall's list.
        const T_base_scene_monster* row = SceneMonster(boss.bossid());
        if (!row || row->SCENE_ID != zldt.ZLDT_ID) continue;
        if (row->TYPE == 4) MarkShengNv(zldt, *row, boss.deadtime());
        else inner.Set(boss.bossid(), boss);
    }
    // The guide panel shows its Shenji battle page once it is up.
    auto copy = std::make_shared<Com::Message::S_ENTER_ZLDT>(msg);
    // The closure shares ownership of the copied message, so it can run after msg itself is gone.
    // The event inside receives a bare pointer, which the closure's copy keeps valid during the
    // call.
    std::function<void()> done = [copy] {
        PostUi<const Com::Message::S_ENTER_ZLDT*>(kShowShenjiBossBattle, copy.get());
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
    };
    PostUi(kShowPadCopyGuide, true, false, done);
}

void Pad_BossData::HandleEnterZldt(const Com::Message::S_ENTER_ZLDT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleEnterZldt_Object_Void__Delegate", this, &msg);
    const T_base_zldt* zldt = Zldt(msg.zldtid());
    if (!zldt || zldt->TYPE != 12) return;
    // HandleFuyinBossDie compares against this id, so deaths in the new hall would be ignored if
    // it were not updated here.
    CurFuyinMapID = msg.zldtid();
    // The bosses' death times are the hall's data: kept at once, whether or not the guide opens.
    _fuyinBossDieTime.clear();
    for (const auto& boss : msg.bossmsg()) _fuyinBossDieTime[boss.bossid()] = boss.deadtime();
    auto copy = std::make_shared<Com::Message::S_ENTER_ZLDT>(msg);
    // The hall id and end time are read from the captured copy when the guide runs the callback,
    // so msg need not outlive this method.
    std::function<void()> done = [copy] {
        PostUi(kShowFuyinJindi, int32_t(copy->zldtid()), int32_t(copy->endtime()));
        PostUi(kUpdateFuyinBoss);
    };
    PostUi(kShowPadCopyGuide, true, false, done);
    if (BossLinks::links().EnterFuyinCopy) BossLinks::links().EnterFuyinCopy();
}

void Pad_BossData::HandleReqZldtBossData(const Com::Message::S_REQ_ZLDT_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleReqZldtBossData_S_REQ_ZLDT_DATA_Void__Delegate", this, msg);
    if (msg.type() == 13) HandleReqShenjiBossData(msg);
}

// The reply can cover several halls, so each boss's hall is found through its row's SCENE_ID.
// Clearing the living lists first makes them reflect this reply alone.
void Pad_BossData::HandleReqShenjiBossData(const Com::Message::S_REQ_ZLDT_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleReqShenjiBossData_Object_Void__Delegate", this, &msg);
    ShengNvBossNum.clear();
    for (const auto& boss : msg.bossmsg()) {
        const T_base_scene_monster* row = SceneMonster(boss.bossid());
        const T_base_zldt* zldt = row ? Zldt(row->SCENE_ID) : nullptr;
        // A null row also gives a null zldt, so this one test covers both before row is used
        // below.
        if (!zldt) continue;
        if (row->TYPE == 4) {
            MarkShengNv(*zldt, *row, boss.deadtime());
            continue;
        }
        CacheShenjiBossInfo[zldt->ZLDT_ID].Set(boss.bossid(), boss);
        PostUi(kUpdateShenjiBossBattle, int32_t(zldt->ZLDT_ID));
    }
    // Keys 6 and 21 are the same numbers under which AddShenjiMonsterMapId files the rows, so one
    // type value finds both a row and its count. Kind 4 is not stored here, as its count comes
    // from ShengNvBossNum.
    for (const auto& m : msg.zldtmonstermsg()) {
        auto& left = ShenjiMonsterLeftNum[m.zldtid()];
        left.try_emplace(6, 0);
        left.try_emplace(21, 0);
        left[6] = m.monsternum();
        left[21] = m.gathermonsternum();
    }
    PostUi(kRefreshShenjiBossList);
}

void Pad_BossData::OnSynZldtBossDataMsgReturn(const Com::Message::S_SYN_ZLDT_BOSS_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__OnSynZldtBossDataMsgReturn_S_SYN_ZLDT_BOSS_DATA_Void__Delegate", this, msg);
    const T_base_zldt* zldt = Zldt(msg.zldtid());
    if (zldt && zldt->TYPE == 13) HandleSynShenjiBossData(*zldt, msg);
}

// Applies a change to a single boss, so nothing is cleared first, unlike in the full replies. The
// hall comes from the message; the row serves to reject unknown ids and to tell TYPE 4 from the
// other bosses.
void Pad_BossData::HandleSynShenjiBossData(const T_base_zldt& zldt, const Com::Message::S_SYN_ZLDT_BOSS_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleSynShenjiBossData_Object_Object_Void__Delegate", this, &zldt, &msg);
    const T_base_scene_monster* row = SceneMonster(msg.bossmsg().bossid());
    if (!row) return;
    if (row->TYPE == 4) MarkShengNv(zldt, *row, msg.bossmsg().deadtime());
    else CacheShenjiBossInfo[zldt.ZLDT_ID].Set(msg.bossmsg().bossid(), msg.bossmsg());
    PostUi(kUpdateShenjiBossBattle, int32_t(zldt.ZLDT_ID));
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
}

// The length of the list is used as a count, so an id must not enter twice, even if the same
// living monster is reported again.
void Pad_BossData::AddShengNvBossNum(const T_base_zldt& zldt, const T_base_scene_monster& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__AddShengNvBossNum_Object_Object_Void__Delegate", this, &zldt, &row);
    auto& ids = ShengNvBossNum[zldt.ZLDT_ID];
    if (std::find(ids.begin(), ids.end(), row.SCENE_MONSTER_ID) == ids.end()) ids.push_back(row.SCENE_MONSTER_ID);
}

// Looks the hall up with find, so a removal for an unknown hall adds no empty list. An id that is
// not listed changes nothing.
void Pad_BossData::RemoveShengNvBossNum(const T_base_zldt& zldt, const T_base_scene_monster& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__RemoveShengNvBossNum_Object_Object_Void__Delegate", this, &zldt, &row);
    auto it = ShengNvBossNum.find(zldt.ZLDT_ID);
    if (it == ShengNvBossNum.end()) return;
    auto& ids = it->second;
    ids.erase(std::remove(ids.begin(), ids.end(), row.SCENE_MONSTER_ID), ids.end());
}

// Returns the first row filed for the kind as its representative; the kinds are 4, 6 and 21, as
// filed by GetShenjiBossMapIds. Null means that the hall has no such monster.
Pad_BossData::Row Pad_BossData::GetShenjiTempMonster(int32_t zldtId, int32_t type) const {
    CORV_HOTFIX_HOOK(Pad_BossData::Row,
                     "__Pad_BossData__GetShenjiTempMonster_Int32_Int32_T_base_scene_monster__Delegate", this, zldtId,
                     type);
    const auto* floor = ShenjiMonsterMapIds.Find(zldtId);
    const RowList* kind = floor ? floor->Find(type) : nullptr;
    return !kind || kind->empty() ? nullptr : kind->front();
}

// Kind 4 is counted from the living ids, and the other kinds use the last numbers received.
// Unknown halls and kinds read as 0 and are not added to the maps.
int32_t Pad_BossData::GetShenjiTempMonsterLeftNum(int32_t zldtId, int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__GetShenjiTempMonsterLeftNum_Int32_Int32_Int32__Delegate", this, zldtId,
                     type);
    if (type == 4) {
        auto it = ShengNvBossNum.find(zldtId);
        return it == ShengNvBossNum.end() ? 0 : int32_t(it->second.size());
    }
    auto floor = ShenjiMonsterLeftNum.find(zldtId);
    if (floor == ShenjiMonsterLeftNum.end()) return 0;
    auto kind = floor->second.find(type);
    return kind == floor->second.end() ? 0 : kind->second;
}

namespace {
// The link gives a negative number when there is no instance data. Raising it to 0 keeps the
// subtraction in the callers from adding entries.
int32_t UsedTimes(int32_t type) {
    const auto& f = BossLinks::links().GetTimesToType;
    return f ? std::max(f(type), 0) : 0;
}
}  // namespace

// Entries left are TIMES plus the VIP extra, less those used for type 13, and never below 0. With
// TIMES 2, VIP 3 and a constant of "1,1,2" the base is 2 + 2 = 4, and one used entry leaves 3.
int32_t Pad_BossData::GetShenjiLeftEnterTimes(int32_t mapid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__GetShenjiLeftEnterTimes_Int32_Int32__Delegate", this, mapid);
    const T_base_zldt* zldt = Zldt(mapid);
    if (!zldt) return 0;
    int32_t base = zldt->TIMES;
    const int32_t vip = BossLinks::Role().viplvl;
    if (vip >= 1) {
        constexpr int32_t kVipExtra = 103;
        if (!config::GeneralValues::HasCommonConstantExt(kVipExtra)) {
            // The VIP entries are unknown without the row: a VIP player gets none.
            engine::LogError("Shenji entries: constant row 103 is missing, none left for a VIP player");
            return 0;
        }
        // The string needs a name of its own, because parts holds views into it.
        const std::string value = config::GeneralValues::GetCommonConstantExt(kVipExtra);
        const auto parts = Split(value, ',');
        int32_t extra = 0;
        // VIP levels count from 1 and parts from 0, hence the minus one. A level beyond the list,
        // or a part that is not a number, adds nothing.
        if (size_t(vip - 1) < parts.size() && ParseInt(parts[size_t(vip - 1)], extra)) base += extra;
    }
    return std::max(base - UsedTimes(13), 0);
}

// VIP 10 and VIP 14 add one entry each, and both apply together: TIMES 2 stays 2 at VIP 9, becomes
// 3 at VIP 12 and 4 at VIP 14. Used entries are counted for type 12 as a whole, not for the single
// hall.
int32_t Pad_BossData::GetFuyinLeftEnterTimes(int32_t mapid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__GetFuyinLeftEnterTimes_Int32_Int32__Delegate", this, mapid);
    const T_base_zldt* zldt = Zldt(mapid);
    if (!zldt) return 0;
    const int32_t vip = BossLinks::Role().viplvl;
    const int32_t base = zldt->TIMES + (vip >= 10 ? 1 : 0) + (vip >= 14 ? 1 : 0);
    return std::max(base - UsedTimes(12), 0);
}

// The hall's TYPE decides which event carries the new end time. The time is only passed on, not
// stored here.
void Pad_BossData::HandleZLDTBuyTime(const Com::Message::S_ZLDT_BUY_TIME& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleZLDTBuyTime_S_ZLDT_BUY_TIME_Void__Delegate", this, msg);
    const T_base_zldt* zldt = Zldt(msg.zldtid());
    if (!zldt) return;
    if (zldt->TYPE == 13) OnShenjiBuyTimeMsgReturn(*zldt, msg);
    else if (zldt->TYPE == 12) PostUi(kUpdateFuyinEndTime, int32_t(msg.endtime()));
}

void Pad_BossData::OnShenjiBuyTimeMsgReturn(const T_base_zldt& zldt, const Com::Message::S_ZLDT_BUY_TIME& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__OnShenjiBuyTimeMsgReturn_T_base_zldt_S_ZLDT_BUY_TIME_Void__Delegate", this,
                     zldt, msg);
    PostUi(kUpdateShenjiEndTime, int32_t(msg.endtime()));
}

void Pad_BossData::HandleResetTransferTime(const Com::Message::S_RESET_TRANSFER_TIME& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__HandleResetTransferTime_S_RESET_TRANSFER_TIME_Void__Delegate", this, msg);
    // Stored as well as posted, so the value can still be read after the event has passed.
    NextBossTransferTime = msg.transfertime();
    PostUi(kUpdateTransferCD, NextBossTransferTime);
}

// Closes the auction display first and opens it again only if states came in and auctions are
// still held. A state for an unknown id is ignored.
void Pad_BossData::ApplyReconnectAuctionStates(const std::vector<std::pair<int, int>>& states) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__ApplyReconnectAuctionStates_List_Void__Delegate", this, states);
    constexpr auto kStartAuction = MainGuiEvents::StartAuction;
    constexpr auto kShutDownAuction = MainGuiEvents::ShutDownAuction;
    PostUi(kShutDownAuction);
    for (const auto& [id, state] : states)
        if (std::shared_ptr<AuctionInfo>* info = BossAuctionInfo.Find(id); info && *info) (*info)->State = state;
    if (!states.empty() && !BossAuctionInfo.empty()) PostUi(kStartAuction);
}

// Requests only the first id; SetAuctionBidInfo asks for the rest one after another. The map has
// to be emptied first, because an id left from an earlier batch would look fetched already and end
// the chain early.
void Pad_BossData::StartAuctionBatch(const Com::Message::S_BOSS_AUCTIONID_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__StartAuctionBatch_S_BOSS_AUCTIONID_LIST_Void__Delegate", this, &msg);
    BossAuctionInfo.Clear();
    BossAuctionInfoList.clear();
    if (msg.auctionid_size() > 0) CServicesAuction::SendGetAuction(msg.auctionid(0));
}

// Stores one auction and moves the chain on. If 7 is followed by 8, the reply for 7 requests 8,
// and the reply for 8 names 0 and posts the start event, so the display opens once, after the
// whole chain is in.
void Pad_BossData::SetAuctionBidInfo(const Com::Message::S_GET_AUCTION& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__SetAuctionBidInfo_S_GET_AUCTION_Void__Delegate", this, &msg);
    auto info = std::make_shared<AuctionInfo>();
    info->AuctionID = msg.auctionid();
    info->Items.assign(msg.items().begin(), msg.items().end());
    info->MonsterKiller = msg.bosskiller();
    info->State = msg.state();
    info->CurMostBid = msg.currentprice();
    info->MostBidPlayerName = msg.playername();
    info->MostBidPlayerCar = msg.playercarr();
    info->BidCountDown = msg.currenttime();
    info->MyBid = msg.myprice();
    info->NextAuctionID = msg.nextauctionid();
    // Numbers the auctions in the order in which their replies arrive.
    info->Index = _tempIndex++;
    info->BossID = 0;
    // Stored before the next id is tested, so an auction that names itself as the next one also
    // ends the chain.
    BossAuctionInfo.Set(info->AuctionID, info);
    constexpr auto kStartAuction = MainGuiEvents::StartAuction;
    const int32_t next = msg.nextauctionid();
    if (next != 0 && !BossAuctionInfo.ContainsKey(next)) {
        CServicesAuction::SendGetAuction(next);
        return;
    }
    // A next id already fetched would ask round a loop for ever: the chain ends here.
    if (next != 0) engine::LogWarning("boss auction " + std::to_string(next) + " was fetched already, the chain stops");
    PostUi(kStartAuction);
}

void Pad_BossData::SetAuctionBid(const Com::Message::S_AUCTION_BID& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__SetAuctionBid_S_AUCTION_BID_Void__Delegate", this, &msg);
    std::shared_ptr<AuctionInfo>* found = BossAuctionInfo.Find(msg.auctionid());
    if (!found || !*found) {
        engine::LogError(" S_AUCTION_BID not contain AuctionID: " + std::to_string(msg.auctionid()));
        return;
    }
    AuctionInfo& info = **found;
    // The latest bid seen goes on top of the log, newest first. The log holds the bids seen since
    // the last state change, all but the latest (the tip shows that one and sizes the log's
    // background for one line fewer than the bids counted).
    if (!_oldName.empty() || !_oldPrice.empty()) {
        // After bids A, B and C, _oldName holds C, LogName has B above A, and LogCount is 3.
        LogName.insert(0, _oldName + "\n");
        LogPrice.insert(0, _oldPrice + "\n");
    }
    // Role ids are positive: a negative bidder id is never the player.
    const bool mine = msg.biderid() >= 0 && int64_t(msg.biderid()) == BossLinks::Role().cid;
    if (mine) info.MyBid = msg.price();
    const std::string colour = mine ? "[198f4e]" : "[407FDC]";
    // The bracketed prefix and the closing [-] are colour marks in the label text, which set the
    // player's own bids apart from the others.
    _oldName = colour + msg.bidername() + "[-]";
    _oldPrice = colour + std::to_string(msg.price()) + "[-]";
    ++LogCount;
    info.BidCountDown = msg.currenttime();
    info.MostBidPlayerName = msg.bidername();
    info.CurMostBid = msg.price();
    info.MostBidPlayerCar = msg.bidercarr();
    if (BossLinks::links().SetPublicSaleInfo) BossLinks::links().SetPublicSaleInfo(*found);
}

void Pad_BossData::SetAuctionState(const Com::Message::S_AUCTION_STATE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__SetAuctionState_S_AUCTION_STATE_Void__Delegate", this, &msg);
    // With no auctions held, the message is dropped quietly and does not reach the error log
    // below.
    if (BossAuctionInfo.empty()) return;
    std::shared_ptr<AuctionInfo>* found = BossAuctionInfo.Find(msg.auctionid());
    if (!found || !*found) {
        engine::LogError(" S_AUCTION_STATE not contain AuctionID: " + std::to_string(msg.auctionid()));
        return;
    }
    const std::shared_ptr<AuctionInfo> info = *found;
    info->State = msg.state();
    // A state change starts a new bid log. The last bid is cleared along with the rest, or the
    // next bid would push it into the new log.
    _oldName.clear();
    _oldPrice.clear();
    LogName.clear();
    LogPrice.clear();
    LogCount = 0;
    // While any held auction is in state 1, the display stays open and shows the auction named in
    // the message with its new countdown. The new state was stored above, so that auction takes
    // part in this search too.
    for (const auto& [id, other] : BossAuctionInfo) {
        if (!other || other->State != 1) continue;
        info->BidCountDown = msg.currenttime();
        if (BossLinks::links().SetPublicSaleInfo) BossLinks::links().SetPublicSaleInfo(info);
        return;
    }
    constexpr auto kShutDownAuction = MainGuiEvents::ShutDownAuction;
    // Reached only when no auction is in state 1. A NextAuctionID other than 0 means that another
    // follows, so the display closes only at the end of the chain.
    if (info->NextAuctionID == 0) PostUi(kShutDownAuction);
}

// Rebuilds the history from the reply, in its order. State 2 and carrier -1 are fixed values, not
// read from the log, and BossID is taken from the consigner field, whereas SetAuctionBidInfo sets
// it to 0.
void Pad_BossData::InitHistoryAuctionData(const Com::Message::S_AUCTION_GET_LAST15& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__InitHistoryAuctionData_S_AUCTION_GET_LAST15_Void__Delegate", this, &msg);
    HistoryAuctionBossInfoList.clear();
    for (int i = 0; i < msg.logs_size(); ++i) {
        const Com::Message::AuctionLogMessage& log = msg.logs(i);
        AuctionInfo info;
        info.AuctionID = log.auctionid();
        info.Items.assign(log.items().begin(), log.items().end());
        info.State = 2;
        info.CurMostBid = log.price();
        info.MostBidPlayerName = log.playername();
        info.MostBidPlayerCar = -1;
        info.Index = i;
        info.BossID = log.consigner();
        HistoryAuctionBossInfoList.push_back(std::move(info));
    }
}

// Items appears only as a count, and BossID, Index and NextAuctionID are left out.
std::string AuctionInfo::FormatString() const {
    CORV_HOTFIX_HOOK(std::string, "__AuctionInfo__FormatString_String__Delegate", this);
    return "AuctionID:" + std::to_string(AuctionID) + ",Items:" + std::to_string(Items.size()) +
           ",MonsterKiller:" + MonsterKiller + ",State:" + std::to_string(State) + ",CurMostBid:" +
           std::to_string(CurMostBid) + ",MostBidPlayerName:" + MostBidPlayerName + ",MostBidPlayerCar:" +
           std::to_string(MostBidPlayerCar) + ",BidCountDown:" + std::to_string(BidCountDown) +
           ",MyBid:" + std::to_string(MyBid);
}

// Writes through LogError, so each call appears in the log as an error.
void AuctionInfo::DebugFormatString() const {
    CORV_HOTFIX_HOOK(void, "__AuctionInfo__DebugFormatString_Void__Delegate", this);
    engine::LogError(FormatString());
}
