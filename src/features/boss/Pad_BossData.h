#pragma once
// The boss feature's data: the boss rows of the scene-monster table by boss kind, what the server
// last reported of bosses (world-boss data per map, death times, the last kill with its ranks and
// drops, hunter bosses, followed bosses), the boss-tower floors (Shenji and Fuyin) and the checks
// made when the player targets a boss.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/DateTime.h"
#include "common/OrderedMap.h"
#include "features/boss/AuctionInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_BOSS_AUCTIONID_LIST;
class S_GET_AUCTION;
class S_AUCTION_BID;
class S_AUCTION_STATE;
class S_AUCTION_GET_LAST15;
class S_RESET_TRANSFER_TIME;
class S_MONSTER_DEAD_TIME;
}  // namespace Com::Message
struct T_base_scene_monster;
struct T_base_zldt;
struct T_base_instance;
struct T_base_world_boss;

// Which collection a boss list entry came from.
enum class BossType : int { WorldBoss = 0, PersonalBoss, WildBoss, LuckBoss, DigongBoss, ShenjiBoss, FuyinBoss };

// A world boss as a plain record. No code of the client fills it; it is kept for the scripts.
struct WorldBossMsgItm {
    int32_t mapMonsterID_ = 0;
    int64_t revialTime_ = 0;
    int32_t posX_ = 0, posY_ = 0, bossLevel_ = 0;
    std::string killName_;
    std::string bossName, state, mapName;
};

class Pad_BossData : public PadData_base {
public:
    using Row = const T_base_scene_monster*;
    using RowList = std::vector<Row>;

    static constexpr uint16_t kUpdateTransferCD = 39907;  // panel event with the new time
    static constexpr uint16_t kInitData = 39900, kUpdateRefreshTime = 39897, kHandlerBossInfo = 39908;
    static constexpr uint16_t kShowHistoryKillPanel = 39898, kShowHistoryKillPanelDigong = 39899;
    static constexpr uint16_t kRefreshShenjiBossList = 39906;
    static constexpr uint16_t kUpdateDigongBossInfo = 39692, kUpdateFuyinBoss = 39665, kShowFuyinJindi = 39666;
    static constexpr uint16_t kUpdateFuyinEndTime = 39669, kShowShenjiBossBattle = 39719;
    static constexpr uint16_t kUpdateShenjiBossBattle = 39720, kUpdateShenjiEndTime = 39721;
    static constexpr uint16_t kShowPadCopyGuide = 39052;
    // Rank bounds of the world boss's rank rewards, one per RANK_REWARD group.
    static constexpr int32_t kRankBounds[] = {1, 3, 5, 10};

    Pad_BossData(std::string padName, std::string padMemu);
    // The registered "_bossData" (a logged stand-in when the registry has none).
    static Pad_BossData& Instance();

    RowList WorldBoss, PersonalBoss, WildBoss, LuckBoss, DigongBoss;
    // The per-map collections keep the scene-monster table's order, as the pages list them.
    common::OrderedMap<int32_t, RowList> DigongBossMapIds;
    common::OrderedMap<int32_t, RowList> ShenjiBossMapIds;
    // The bosses the server reported, per map (underground) or floor (Shenji), in the order it
    // first reported each one: the battle pages list them so. An entry's storage moves when one is
    // added, so keep ids, not pointers, across a reply (FindDigongBoss).
    std::map<int32_t, common::OrderedMap<int32_t, Com::Message::WorldBossMsg>> CacheDigongBossInfo;
    std::map<int32_t, common::OrderedMap<int32_t, Com::Message::ZldtBossMsg>> CacheShenjiBossInfo;
    // The cached underground boss of a map, nullptr when the server has not reported it.
    Com::Message::WorldBossMsg* FindDigongBoss(int32_t mapId, int32_t bossId);
    std::map<int32_t, int32_t> BossRefreshTime;
    std::map<int32_t, int32_t> BossDeadTime;
    // The map-transfer target is on the player's map (the transfer sets it, its reply reads it).
    bool IsSameMap = false;
    int32_t CurLuckBossID = 0;
    common::OrderedMap<int32_t, RowList> SkillDigongBoss, MountDigongBoss, FriendDigongBoss;
    common::OrderedMap<int32_t, Row> HunterBoss;
    std::vector<Com::Message::huangyeBossInfoMsg> HunterBossInfo;
    std::vector<Com::Message::WorldBossDmgRankMsg> WorldBossDmgRankInfo;
    std::vector<Com::Message::IntIntMapMsg> DropReward;
    std::string KillBossPlayerName;
    int32_t HunteTimes = 0;
    std::vector<int32_t> AttendBoss;
    // Server second from which the next boss transfer is free.
    int32_t NextBossTransferTime = 0;
    // Run once when the next world-boss data arrives.
    std::function<void()> OnWorldBossDataMsgReturnAc;
    common::OrderedMap<int32_t, common::OrderedMap<int32_t, RowList>> ShenjiMonsterMapIds;
    std::map<int32_t, std::map<int32_t, int32_t>> ShenjiMonsterLeftNum;
    std::map<int32_t, std::vector<int32_t>> ShengNvBossNum;
    bool RiChangRed = false;
    std::map<int32_t, std::vector<Com::Message::IntIntMapMsg>> WorldBossDmgRankReward;
    int32_t CurBossID = 0;
    const T_base_world_boss* Boss = nullptr;
    // The boss's rank rewards by rank bound: the pooled item of each group.
    std::map<int32_t, BagItemPtr> BossReward;
    // The boss damage ranking is open (the death dialog's cancel closes it).
    bool OpenBossHurtRank = false;
    // The Fuyin bosses per floor, the floors in the order they first appear in the scene-monster
    // table (the order of the page's floor toggles).
    common::OrderedMap<int32_t, RowList> FuyinBossData;
    std::map<int32_t, Row> _fuyinCollectMon;
    std::vector<common::DateTime> _tempTime;
    std::map<int32_t, int32_t> _fuyinBossDieTime;
    int32_t CurFuyinMapID = 1;

    int32_t CurrentZldtId() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_BossData__get_CurrentZldtId_Int32__Delegate", this);
        return _CurrentZldtId;
    }
    void SetCurrentZldtId(int32_t zldtid) {
        CORV_HOTFIX_HOOK(void, "__Pad_BossData__SetCurrentZldtId_Int32_Void__Delegate", this, zldtid);
        _CurrentZldtId = zldtid;
    }
    // The player is on an underground-boss map.
    bool bDigongMap() const;

    // Boss lists from the scene-monster table (rebuilt whole).
    void InitBossData();
    // Filing of one boss row by its show type (4 underground, 5 Shenji, 6 Fuyin).
    void GetDigongBossMapIds(const T_base_scene_monster& row);
    void GetShenjiBossMapIds(const T_base_scene_monster& row);
    void HandleFuyinBossData(const T_base_scene_monster& row);
    // The row joins the list of its kind on its floor (both made on first use).
    void AddShenjiMonsterMapId(const T_base_scene_monster& row, int32_t key);
    void UpdateAttendBoss();
    // The settings key of a boss's attention: server id, role id and the boss; it holds the
    // boss's id while the player attends it.
    static std::string AttentionKey(int32_t sceneMonsterId);
    void OnWorldBossDataMsgReturn(const Com::Message::S_REQ_WORLD_BOSS_DATA& msg);
    void GetKillWildBossPlayerList(const Com::Message::S_KILL_BOSS_PLAYERS& msg);
    // Drop order, higher quality first: negative when a goes first. 0 when either is missing or
    // either item is not in the item table.
    static int32_t SortDropItem(const Com::Message::IntIntMapMsg* a, const Com::Message::IntIntMapMsg* b);
    // The rank rewards of a world boss on the role's map; none found keeps the old ones.
    void InitBossData(int32_t bossid);
    void HandleShowBossInfo(const Com::Message::S_SHOW_HUANGYE_BOSS& msg);
    void HandlerBossInfo(const Com::Message::S_REFRESH_HUANGYE_BOSS& msg);
    // The player made the monster of this scene-monster id the skill target.
    void CheckWhenAttackMon(int32_t sceneMonsterId);
    // The monster id of the row at a world level: MONSTER_ID, or the last MUTATION_MONSTER pair
    // ("level,id;...") of that level, 0 when none.
    static int32_t ResolveMonsterId(const T_base_scene_monster& row, int32_t worldlvl);
    // Attacking a boss it may no longer kill: the player is told, true.
    bool ShowBuyDigongNum();
    bool ShowShenjiBossLimit();
    bool CheckSingleRed() override;
    // A daily instance's entries left: its table entries less those used of its type.
    int32_t GetCount(const T_base_instance& row) const;

    // Seconds until the boss of the row revives (never negative): bosses of show types 1, 3
    // and 5 at the day's refresh points ("hour,minute;hour,minute", server local time),
    // others RELIVE_TIME ms after their death (server seconds).
    static int32_t GetBossReviveTime(const T_base_scene_monster& mon, int64_t mondeadtime);
    void UpdateRefreshTime(const Com::Message::S_MONSTER_DEAD_TIME& msg);
    // The next moment of a Fuyin floor's collect windows (-1 when none); inact while one is open.
    int32_t GetNextTimePoint(int32_t zldtid, bool& inact);
    void HandleFuyinBossDie(const Com::Message::S_SYN_BOSS_DEAD& msg);
    int32_t GetBossDieTime(int32_t scenemonid) const;
    bool IsBossDead(int32_t scenemonid) const;

    void OnEnterZldtMsgReturn(const Com::Message::S_ENTER_ZLDT& msg);
    void HandleEnterZldt(const Com::Message::S_ENTER_ZLDT& msg);
    void HandleReqZldtBossData(const Com::Message::S_REQ_ZLDT_DATA& msg);
    void OnSynZldtBossDataMsgReturn(const Com::Message::S_SYN_ZLDT_BOSS_DATA& msg);
    void AddShengNvBossNum(const T_base_zldt& zldt, const T_base_scene_monster& row);
    void RemoveShengNvBossNum(const T_base_zldt& zldt, const T_base_scene_monster& row);
    Row GetShenjiTempMonster(int32_t zldtId, int32_t type) const;
    int32_t GetShenjiTempMonsterLeftNum(int32_t zldtId, int32_t type) const;
    int32_t GetShenjiLeftEnterTimes(int32_t mapid) const;
    int32_t GetFuyinLeftEnterTimes(int32_t mapid) const;
    void HandleZLDTBuyTime(const Com::Message::S_ZLDT_BUY_TIME& msg);
    // A Shenji floor's bought time: the guide panel moves its closing time.
    void OnShenjiBuyTimeMsgReturn(const T_base_zldt& zldt, const Com::Message::S_ZLDT_BUY_TIME& msg);
    void HandleResetTransferTime(const Com::Message::S_RESET_TRANSFER_TIME& msg);

    // The boss-loot auctions of the current batch, by auction id, in the order they arrived.
    common::OrderedMap<int32_t, std::shared_ptr<AuctionInfo>> BossAuctionInfo;
    // A reconnection reports the auctions' states (auction id, state): the main screen's auction
    // entry closes, the states of known auctions are taken over, and the entry opens again
    // when there was a state and the batch is not empty.
    void ApplyReconnectAuctionStates(const std::vector<std::pair<int, int>>& states);
    // The batch as it arrived (cleared at a batch's start; the main screen keeps its own copy).
    std::vector<std::shared_ptr<AuctionInfo>> BossAuctionInfoList;
    // A batch starts: the last batch is forgotten and the first auction asked for (an empty
    // list asks for nothing).
    void StartAuctionBatch(const Com::Message::S_BOSS_AUCTIONID_LIST& msg);
    // One auction of the batch: kept under its id (numbered on), then the next one asked for,
    // or, after the last (or a next id already fetched), the main screen's auction entry opens.
    void SetAuctionBidInfo(const Com::Message::S_GET_AUCTION& msg);
    // A bid on an auction of the batch: the previous latest bid moves to the top of the log, this
    // one (green when it is the player's, blue otherwise) is held apart until the next, and the
    // public-sale tip shows the auction. Unknown auctions are logged and ignored.
    void SetAuctionBid(const Com::Message::S_AUCTION_BID& msg);
    // An auction's state changed: the bid log empties; while any auction bids on the tip shows this
    // one from the new countdown, otherwise the last of the chain closes the auction entry.
    void SetAuctionState(const Com::Message::S_AUCTION_STATE& msg);
    // The last finished auctions, replaced whole (state 2, no killer, career -1, numbered from 0).
    void InitHistoryAuctionData(const Com::Message::S_AUCTION_GET_LAST15& msg);
    std::vector<AuctionInfo> HistoryAuctionBossInfoList;
    // The bid log since the last state change, newest first, one per line: each bid puts the bid it
    // outbid on top. _oldName/_oldPrice hold the latest bid as the log would colour it.
    std::string LogName, LogPrice;
    int32_t LogCount = 0;
    std::string _oldName, _oldPrice;
    // Numbers the auctions while the player stays logged in (not reset between batches).
    int32_t _tempIndex = 0;

private:
    void HandleShenjiEnterZldt(const T_base_zldt& zldt, const Com::Message::S_ENTER_ZLDT& msg);
    void HandleReqShenjiBossData(const Com::Message::S_REQ_ZLDT_DATA& msg);
    void HandleSynShenjiBossData(const T_base_zldt& zldt, const Com::Message::S_SYN_ZLDT_BOSS_DATA& msg);
    void MarkShengNv(const T_base_zldt& zldt, const T_base_scene_monster& row, int32_t deadTime);
    int32_t _CurrentZldtId = 0;
};
