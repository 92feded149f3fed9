/*
 * Holds PvP state between server replies and the pages that read it: a reply method copies what it
 * needs out of its message into the fields, and getters or pages read them later. In the ladder
 * arena the full info has to arrive first, because the replies for new opponents, bought
 * challenges, fight results and claimed awards only update a record that already exists. The two
 * notice logs share one serial counter, so a ticker that holds a copied line can still have the
 * kept one marked. Work that belongs to higher layers goes out through the callbacks in Links.
 */
#pragma once
// The PvP data object: the client's copy of the ladder arena, the three matched modes (points,
// stages, seasons, ranks, counters, rewards), the PvP shops, the multi-player wait, the
// cross-server rooms and single tower, the war bands and the guild corps battle. Handlers call
// one operation each; the operations post the PvP panel's UI messages (PvpConst.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "features/pvp/CrossServerBossData.h"
#include "features/pvp/DefensePetData.h"
#include "features/pvp/PlayerAllArena.h"
#include "features/pvp/PlayerArenaLog.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpRankData.h"
#include "features/pvp/PvpScorePtAwd.h"
#include "features/pvp/PvpShopData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/pvp.pb.h"
#include "protocol/proto/pvp_records.pb.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "protocol/proto/war_band.pb.h"
#include "protocol/proto/war_band_records.pb.h"
#include "ui/PadData_base.h"

// A forward declaration is enough for the table rows because the class handles them only through
// pointers. Code that reads a row's columns has to include that table's own header.
struct T_base_rank_show;
struct T_base_scene_monster;
namespace Com::Message {
// The methods below take their messages by const reference, so incomplete types are enough here. A
// source file that reads such a message needs the protobuf header itself.
class S_SHOP_GET_EXCHANGE_LOG;
class S_SHOP_EXCHANGE;
class S_RELEASE_SKILL;
class S_SYN_BOSS_DEAD;
class PlayerDailyDataMsg;
}  // namespace Com::Message

// Much of the state is public and can be read directly, so check an optional field before using
// it: empty means that nothing has filled it yet, which differs from a reply that held no entries.
class PvpData : public PadData_base {
public:
    PvpData(std::string padName, std::string padMemu);

    // The registry's current object (field "PadPvpData").
    static PvpData& Instance();

    // A cross-server player id is server number * CrossNum + the id on that server.
    static constexpr int32_t CrossNum = 100000;

    // One line of the PvP broadcast log.
    struct PVPLog {
        std::string Cont;
        // MarkPvpLogShown sets this on the kept line, while copies handed out earlier keep their
        // old value. GetPvpLog leaves out lines with the flag set unless its haveshow argument is
        // true.
        bool HaveShow = false;
        // Names the line the data keeps, so a ticker's copy can mark it shown; 0 for none.
        uint64_t Serial = 0;
    };
    // Applies to the own log and the general log separately, so up to 40 lines can be kept in all.
    static constexpr size_t kPvpLogLimit = 20;

    // ---- the ladder arena ----
    std::optional<PlayerAllArena> PlayerAllPvpData;
    bool IsGuild = false;
    bool FirstGuild = false;
    // The arena replies replace the hide value, the combat power and the pet list together, so the
    // three come from the same reply.
    std::optional<DefensePetData> DefensePet;  // DefensePet_ to the pet line-up pages
    // Collects the ladder page by page: a rank reply adds its rows to those already held, unless
    // ReSetRank asks for a fresh list. The own rank in Idx is overwritten by each reply.
    std::optional<PvpRankData> PlayerPvpRank;
    // One-shot request: set it before asking for the ladder from the start again. The next rank
    // reply then drops the collected rows and clears the flag. Without it, rows of a page that is
    // fetched again would stand in the list twice, since the replies are appended without a
    // duplicate check.
    bool ReSetRank = false;
    int32_t RankPage = 0;
    bool GameStarInit = false;
    // Shared ownership means that a holder of the old pointer keeps the old list alive when a new
    // list is put here. Such a holder has to read this field again to see the new one.
    std::shared_ptr<PvpShopList> PvpShopItems;
    std::shared_ptr<PvpShopList> MultiplayerPvpShopItems;
    std::vector<int32_t> MultiplayerPvpTransformOrder;
    std::map<int32_t, int32_t> Pvp3v3TransData;
    std::vector<int32_t> Pvp3v3TransDeadData;
    int32_t ShopType = 0;
    // Awards whose table TYPE is 1. CheckPvpScoreData refreshes their state, and
    // GetSortPvpScorePtAwdData reorders this very vector, so an index does not stay with the same
    // award.
    std::optional<std::vector<PvpScorePtAwd>> PvpScorePtAwdData;
    // Awards whose table TYPE is 2, loaded in table order. CheckPvpScoreData does not touch them.
    std::optional<std::vector<PvpScorePtAwd>> PvpScoreRankAwdData;
    // Won and lost fights merged into one list, newest UpdateTime first. It is an empty optional
    // before the first log reply and an empty vector after a reply without entries.
    std::optional<std::vector<PlayerArenaLog>> PvpLogs;
    // Returns to 0 when a fight result arrives, together with OtherFithtId, so that neither value
    // outlives the fight it was set for.
    int32_t ChallengingIdx = 0;
    // Unlike ChallengingIdx and OtherFithtId, this list is left as it is when a fight result
    // arrives.
    std::vector<Com::Message::IntIntMapMsg> ChallengingPets;
    std::string OtherFithtId;
    int32_t AreanRefreshCnt = 0;
    int32_t PvpRefreshCnt = 0;
    // A fight result first sets this to false, even when no arena record exists. It becomes true
    // only for a win whose index beats ArenaMaxIdx, and then LastSelfIndex, LastGetGold and
    // LastGetBndYb belong to that win.
    bool ShowHistory = false;
    // The best index before the latest improvement. A lower index is better: when a best of 120 is
    // beaten by 95, this holds 120. The start value stands until the first such win.
    int32_t LastSelfIndex = 9999999;
    // Taken from the award entry with key 1 of the last win that improved the best index. If that
    // reply has no such entry, the older amount stays.
    int32_t LastGetGold = 0;
    // Follows the same rule as LastGetGold, with the award entry of key 14.
    int32_t LastGetBndYb = 0;
    std::vector<int32_t> ServerRandomShop;
    int32_t _startTime = 0;
    int32_t _startType = 0;
    bool _startWait = false;
    std::vector<int32_t> ryjjBuffs;
    int32_t HzjjRevivalCnt = 1;
    int32_t _corpsNum = 0;
    int32_t _winNum = 0;
    std::string _winGuild;
    std::string _winGuildChairman;
    int32_t _winGuildChairmanId = 0;
    std::string _winGuildLogo;
    // Replaced as a whole by SetPlayerInfo, so no field of the previously shown player is left
    // over. PlayerInfo returns the optional itself, and it is empty until the first reply.
    std::optional<Com::Message::S_SHOW_PLAYER_INFO> _playerInfoData;
    bool DefensePetRed = false, AwdFlag = false, PvpSingleFlag = false, Pvp1v1Flag = false, Pvp3v3Flag = false,
         Pvp3v3TransFlag = false, MultipplayerChange = false, WarApplyRed = false;

    // ---- cross-server ----
    std::map<int32_t, std::map<int32_t, std::vector<const T_base_scene_monster*>>> _crossMonList;
    std::map<int32_t, std::vector<int32_t>> _crossBossRefreshTime;
    std::map<int32_t, std::pair<float, float>> _crossBossPos;
    std::map<std::string, std::string> _crossBossBelong;
    // A std::map keeps an entry at the same address while other entries are added, so a pointer to
    // a boss record survives insertions. Erasing the entry or clearing the map leaves such a
    // pointer dangling.
    std::map<int32_t, CrossServerBossData> _crossBossList;
    // The boss ids of the boss list, in its order.
    std::vector<int32_t> _crossBossIds;
    // The pointers are raw and own nothing, so an entry is usable only as long as the boss record
    // it points to exists.
    std::vector<const CrossServerBossData*> _tempBossList;
    common::OrderedMap<int32_t, int32_t> _temproomList;
    int32_t CrossRoomID = 1;
    std::map<int32_t, int32_t> _roomNum;
    std::map<int32_t, int32_t> _bossDieTime;
    std::pair<float, float> tempVec{0.f, 0.f};
    int32_t CrossSingleFloor = 1;
    std::vector<Com::Message::CrossSinglePlayerInfoMsg> _singlePlayer;
    std::vector<Com::Message::CrossSinglePlayerInfoMsg> _singleRank;
    std::map<int32_t, int32_t> _crossShopLeft;
    std::map<int32_t, int32_t> _crossShopLog;

    // ---- war bands ----
    std::optional<Com::Message::WarBandMsg> _myWarBanInfo = Com::Message::WarBandMsg();
    std::vector<Com::Message::WarBandMsg> _allWarBand;
    std::vector<Com::Message::WarBandPlayerAppInvMsg> _applyWarBandList;
    std::vector<int32_t> _applyIngWarBandList;
    bool _checkBoxInvStatus = true;
    // Zero means that the player is in no war band, and HaveWarBan tests exactly this value.
    int32_t _myWarBandId = 0;
    std::optional<Com::Message::S_SOME_BODY_INVITE_JOIN_WAR_BAND> ResInviteJoin;

    // ---- the matched modes ----
    std::map<int32_t, std::vector<Com::Message::RankMsg>> _pvpRankData;
    std::map<int32_t, std::vector<Com::Message::WarBandRankMsg>> _pvpWarBandData;
    std::map<int32_t, Com::Message::RankMsg> _myPvpRankData;
    std::map<int32_t, int32_t> _pvpEnterNum;
    std::vector<int32_t> _pvpHaveReceive;
    std::map<int32_t, int32_t> _pvpBuyNum;
    std::map<int32_t, int32_t> _pvpPoint;
    std::vector<int32_t> _receiveGongxunReward;
    bool HaveReceiveGongxunNum = false;
    int32_t TotalPvpPoint = 0;
    std::map<int32_t, int32_t> _pvpTotalEnter;
    std::map<int32_t, int32_t> _pvpExtNum;
    // Lines added with isself true go here and the others go to _allPvpLog. A line is stored in
    // one of the two, so a page that wants both has to ask GetPvpLog twice.
    std::vector<PVPLog> _selfPvpLog;
    std::vector<PVPLog> _allPvpLog;
    // The buffer behind the reference that GetPvpLog returns. The next call refills it, whichever
    // log it asks for, so a caller that needs both logs at once has to copy the first result.
    std::vector<PVPLog> _templog;
    // Raised before it is used, so the first line gets 1 and 0 stays free to mean no line. Both
    // logs draw from it, which is why a serial identifies a line without saying which log it is
    // in.
    uint64_t _pvpLogSerial = 0;

    // ---- the object ----
    void InitData();
    int32_t GetPvpPoint(int32_t type) const;
    void UpdatePvpPoint(int32_t type, int32_t point, bool isinit);
    const T_base_rank_show* GetStageData(int32_t type, int32_t point) const;
    const T_base_rank_show* GetSelfStageData(int32_t type) const;
    const T_base_rank_show* GetNextStageData(int32_t stageid) const;
    int32_t GetCurPvpSeason(int32_t type) const;
    // Server seconds since 1970-01-01 UTC at which the season ends.
    int64_t GetSeasonEndTime(int32_t season, int32_t type) const;
    int64_t GetSeasonEndTime(int32_t type) const;
    void HandleGetPvpRank(const Com::Message::S_GET_PVP_RANK& msg);
    const std::vector<Com::Message::RankMsg>* GetPvpRankData(int32_t type) const;
    const Com::Message::RankMsg* GetSelfPvpData(int32_t type) const;
    void UpdatePvpMatch(int32_t type, ToolPvpMateTypes::MatchType state,
                        const google::protobuf::RepeatedPtrField<Com::Message::BasePlayerMsg1>* data, bool needSendMsg);
    bool IsPvpOver() const;

    // ---- counters, rewards and red dots ----
    int32_t GetPvpEnterNum(int32_t type) const;
    int32_t GetPvpTotalEnter(int32_t type) const;
    // Bought entries raise the allowance that GetPvpLeftNum works out, and the entries from
    // GetPvpExtNum do the same.
    int32_t GetPvpBuyNum(int32_t type) const;
    int32_t GetPvpExtNum(int32_t type) const;
    bool HaveReceivePvpReward(int32_t rwdid) const;
    bool HaveReceiveGongxunReward(int32_t rwdid) const;
    int32_t GetPvp3v3SelfPoint() const;
    void UpdateBuyPvpNum(const std::string& msg);
    void UpdateReceivePvpReward(const std::string& msg);
    void UpdateReceiveGongxunReward(const std::string& data);
    void UpdatePvpTotalEnter(const std::string& data);
    void UpdatePvpExtNum(const std::string& data);
    void UpdateEnterNum(int32_t type1, int32_t type2, int32_t type3);
    void UpdateReceiveGongxunNumState(int32_t flag);
    // The daily data's counts and merit flag (the system manager's daily refresh).
    void ApplyDailyData(const Com::Message::PlayerDailyDataMsg& msg);
    void HandleBuyPvpNum(const Com::Message::S_BUY_PVP_NUM& msg);
    void HandleReceivePvpReward(const Com::Message::S_RECEIVE_PVP_REWARD& msg);
    void HandleReceiveGongxunReward(const Com::Message::S_RECEIVE_GONGXUN_REWARD& msg);
    void HandleReceiveGongxunRum(const Com::Message::S_RECEIVE_GONGXUN_NUM& msg);
    // Overrides the PadData_base method, so code that only knows the base class reaches this check
    // too. Its signature has to keep matching the base.
    bool CheckSingleRed() override;
    void CheckAllRed();
    bool CheckPvpRed(int32_t type);
    bool CheckPvpRed(int32_t type, int32_t cate);
    bool PvpBoxRed(int32_t type) const;
    std::vector<bool> GetPvpBoxRed(int32_t type) const;
    bool PvpRankRed(int32_t type) const;

    // ---- shops ----
    static constexpr int32_t kArenaShop = 4, kMultiPvpShop = 7, kGuildShop = 1, kGuildJieBiaoShop = 10;
    // Without a list (login) a shop is built from the config; a given list, even an empty one (a
    // refresh reply), builds a shop the server chooses the items of.
    std::shared_ptr<PvpShopList> GetShoppData(int32_t type);
    std::shared_ptr<PvpShopList> GetShoppData(int32_t type, const std::vector<int32_t>& ids);
    void InitShopData();
    void InitShopData(const std::vector<int32_t>& ids);
    void InitGuildShopData();
    void InitGuildShopData(const std::vector<int32_t>& ids);
    void InitGuildJieBiaoShopData();
    void InitGuildJieBiaoShopData(const std::vector<int32_t>& ids);
    void InitArenaAndPvpShopInfo();
    // The purchase log of the arena shop (multi false) or of the multiplayer shop.
    void SetShopButInfo(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& buyInfos, int32_t type);
    void GetPvpShopBuyRes(const Com::Message::S_SHOP_EXCHANGE& msg);
    void GetPvpShopRefrshRes(const Com::Message::S_RESET_SHOP_ARENA& msg);
    int32_t GetPvpShopBuyNum(int32_t shopid, int32_t type) const;
    void HandleGetArenaAndPvpShopInfo(const Com::Message::S_GET_ARENAANDPVP_SHOP_INFO& msg);

    // ---- the ladder arena ----
    void InitPvpRes(const Com::Message::S_PLAYER_ARENA_INFO& msg);
    void PvpSetPetRes(const Com::Message::S_PLAYER_ARENA_PET& msg);
    void GetPvpLog(const Com::Message::S_PLAYER_ARENA_LOG& msg);
    // Appends without clearing or sorting, so a caller can merge several lists and sort once at
    // the end, as GetPvpLog does with won and lost fights.
    static void AddToLogs(const google::protobuf::RepeatedPtrField<Com::Message::PlayerArenaLogMessage>& oldLogs,
                          std::vector<PlayerArenaLog>& newLogs);
    void GetPvpDoneRes(const Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE& msg);
    void SetHistoryItem(const Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE& msg);
    void GetPvpRankRes(const Com::Message::S_PLAYER_ARENA_RANK& msg);
    void GetPvpPtAwdRes(const Com::Message::S_PLAYER_ARENA_PTAWD& msg);
    // Reloads the TYPE 1 awards from the config table and then refreshes their state. Any order
    // that GetSortPvpScorePtAwdData gave them is lost, so sort again afterwards if a page needs
    // it.
    void GetPvpScoreData();
    // This overload fills PvpScoreRankAwdData with the TYPE 2 awards and returns nothing. The
    // overload with a type argument is a const read that returns rank messages, so the argument
    // list decides between loading and reading.
    void GetPvpRankData();
    // Call this after the arena points or the claimed ids change, because the awards hold a
    // computed state and do not follow the arena record by themselves. It does nothing while no
    // awards are loaded.
    void CheckPvpScoreData();
    // Sorts the stored awards in place, higher GetStatePriority first, and returns the member
    // itself rather than a copy. A later GetPvpScoreData therefore changes what the caller sees
    // through the reference.
    std::vector<PvpScorePtAwd>& GetSortPvpScorePtAwdData();
    void AddPvpLog(const std::string& str, bool isself);
    // With haveshow true the result holds every kept line of the chosen log, oldest first. With
    // false it holds only those not yet marked as shown. Reading does not mark anything; that
    // takes MarkPvpLogShown.
    const std::vector<PVPLog>& GetPvpLog(bool isself, bool haveshow);
    // Marks the kept line a ticker started playing.
    void MarkPvpLogShown(uint64_t serial);
    int32_t GetPvpLeftNum(int32_t type) const;
    const std::optional<Com::Message::S_SHOW_PLAYER_INFO>& PlayerInfo() const {
        // The hook stands before the read, so it comes ahead of any access to the member. Its
        // string spells out the class, the method and the type as text, so renaming the C++ method
        // does not update it.
        CORV_HOTFIX_HOOK(const std::optional<Com::Message::S_SHOW_PLAYER_INFO>&,
                         "__PvpData__get_PlayerInfo_Object__Delegate", this);
        return _playerInfoData;
    }
    void SetPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg);

    // ---- the matched modes' matching and entry ----
    void HandleHundunMate(const Com::Message::S_HUNDUN_MATE& msg);
    void HandleHundunClearMate(const Com::Message::S_HUNDUN_CLEAR_MATE& msg);
    void HandleHzjjMate(const Com::Message::S_HZJJ_MATE& msg);
    void HandleHzjjClearMate(const Com::Message::S_HZJJ_CLEAR_MATE& msg);
    void HandleRyjjMate(const Com::Message::S_RYJJ_MATE& msg);
    void HandleRyjjClearMate(const Com::Message::S_RYJJ_CLEAR_MATE& msg);
    void HandleSynMateSuccess(const Com::Message::S_SYN_MATE_SUCCESS& msg);
    void HandleEnterHundun(const Com::Message::S_ENTER_HUNDUN& msg);
    void HandleEnterHzjj(const Com::Message::S_ENTER_HZJJ& msg);
    void HandleEnterRyjj(const Com::Message::S_ENTER_RYJJ& msg);
    void UpDataBianShenData(std::vector<int32_t> ids);
    void UpdateRyjjBuff(const std::vector<int32_t>& ids);
    int32_t GetSetTransformNum() const;
    bool CheckMultipplayerChangePvpRed() const;
    void StartMultiplayerRes(int32_t type);
    void EndMultiplayerRes(int32_t type);
    bool StartWait() const {
        CORV_HOTFIX_HOOK(bool, "__PvpData__StartWait_Boolean__Delegate", this);
        return _startWait;
    }
    int32_t StartType() const {
        CORV_HOTFIX_HOOK(int32_t, "__PvpData__get_StartType_Int32__Delegate", this);
        return _startType;
    }
    int32_t StartTime() const {
        CORV_HOTFIX_HOOK(int32_t, "__PvpData__StartTime_Int32__Delegate", this);
        return _startTime;
    }
    void InitMuilityData();
    void InitMuilityData(const std::vector<int32_t>& ids);
    void GetMuiltipPvpShopBuyRes(const Com::Message::S_SHOP_EXCHANGE& msg);
    void GetMuiltipShopRefrshRes(const Com::Message::S_RESET_SHOP_PVP& msg);

    // ---- cross-server ----
    void InitCrossServerBossData();
    const CrossServerBossData* GetCrossBossData(int32_t id) const;
    // Every boss in the boss list's order (a list the next call refills).
    const std::vector<const CrossServerBossData*>& GetCrossBossList();
    bool IsBossDead(int32_t scenemonid) const;
    int32_t GetSeqNum(int32_t roomid) const;
    int32_t GetSeqRefreshTime(int32_t roomid, int32_t seq) const;
    std::vector<const T_base_scene_monster*> GetRefreshBoss(int32_t roomid, int32_t seq) const;
    const common::OrderedMap<int32_t, int32_t>& GetRoomData(int32_t room);
    std::pair<float, float> GetTransDoorPos() const;
    std::pair<float, float> GetCurTransferPo();
    std::string GetBossBelong(const std::string& fightid) const;
    int32_t GetRoomNum(int32_t room) const;
    // Drops the counts of every room at once, so the map stays empty until new counts are stored.
    void ResetRoomNum() {
        CORV_HOTFIX_HOOK(void, "__PvpData__ResetRoomNum_Void__Delegate", this);
        _roomNum.clear();
    }
    int32_t GetBossDieTime(int32_t scenemonid) const;
    void HandleCrossEnter(const Com::Message::S_CROSS_ENTER& msg);
    void HandleBossBelong(const Com::Message::S_RELEASE_SKILL& msg);
    void HandleCrossBossGetPlayerNum(const Com::Message::S_CROSS_BOSS_GET_PLAYER_NUM& msg);
    void HandleBossDie(const Com::Message::S_SYN_BOSS_DEAD& msg);
    void HandleCrossSingle(const Com::Message::S_CROSS_ENTER& msg);
    void HandleSynCrossSingleInfo(const Com::Message::S_SYN_CROSS_SINGLE_INFO& msg);
    void HandleSynCrossSinglePlayer(const Com::Message::S_SYN_CROSS_SINGLE_PLAYER& msg);
    void HandleCrossSingleGetRank(const Com::Message::S_CROSS_SINGLE_GET_RANK& msg);
    void HandleGetCrossSingleFirst(const Com::Message::S_GET_CROSS_SINGLE_FIRST& msg);
    // Returns the member by reference, as GetCrossSingleRankList does, so a later change of the
    // list shows through. Copy it before keeping it, or before doing anything that may change the
    // list during a loop.
    const std::vector<Com::Message::CrossSinglePlayerInfoMsg>& GetCrossSinglePlayerList() const {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::CrossSinglePlayerInfoMsg>&,
                         "__PvpData__GetCrossSinglePlayerList_List__Delegate", this);
        return _singlePlayer;
    }
    const std::vector<Com::Message::CrossSinglePlayerInfoMsg>& GetCrossSingleRankList() const {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::CrossSinglePlayerInfoMsg>&,
                         "__PvpData__GetCrossSingleRankList_List__Delegate", this);
        return _singleRank;
    }
    void HandleCrossSingleGetMyShop(const Com::Message::S_CROSS_SINGLE_GET_MYSSHOP& msg);
    void HandleCrossShopLog(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& logs);
    void BuyCrossShop(int32_t shopid);
    const std::map<int32_t, int32_t>& GetCrossShopLeft() const {
        using Result = const std::map<int32_t, int32_t>&;
        // The alias is needed because the preprocessor splits macro arguments at commas outside
        // parentheses. Written out here, the comma in the map type would cut the return type in
        // two.
        CORV_HOTFIX_HOOK(Result, "__PvpData__GetCrossShopLeft_Dictionary__Delegate", this);
        return _crossShopLeft;
    }
    int32_t GetCrossShopBuyNum(int32_t shopid) const;

    // ---- war bands ----
    const std::optional<Com::Message::WarBandMsg>& MyWarBanInfo() const {
        CORV_HOTFIX_HOOK(const std::optional<Com::Message::WarBandMsg>&, "__PvpData__get_MyWarBanInfo_Object__Delegate",
                         this);
        return _myWarBanInfo;
    }
    int32_t MyWarBandId() const {
        CORV_HOTFIX_HOOK(int32_t, "__PvpData__MyWarBandId_Int32__Delegate", this);
        return _myWarBandId;
    }
    // Decided by the band id and not by MyWarBanInfo. That optional starts out holding a default
    // message, so having a value does not show that the player is in a band.
    bool HaveWarBan() const {
        CORV_HOTFIX_HOOK(bool, "__PvpData__get_HaveWarBan_Boolean__Delegate", this);
        return _myWarBandId != 0;
    }
    // The applications to the own band, as the last list reply left them.
    const std::vector<Com::Message::WarBandPlayerAppInvMsg>& ApplyWarBandList() const {
        using Result = const std::vector<Com::Message::WarBandPlayerAppInvMsg>&;
        CORV_HOTFIX_HOOK(Result, "__PvpData__get_ApplyWarBandList_List__Delegate", this);
        return _applyWarBandList;
    }
    int32_t LeaderPlayeId() const;
    bool isWarBandLeader() const;
    bool CheckWarBanRed() const;
    const std::vector<Com::Message::WarBandRankMsg>* GetPvpWarBanRankData(int32_t type) const;
    void UpdateWarBandList(const Com::Message::S_GET_ALL_WAR_BAND_LIST& msg);
    void UpdateWarBandList(const Com::Message::S_GET_WAR_BAND& msg);
    void UpdateCreaterWarBand(const Com::Message::S_CREATE_WAR_BAND& msg);
    void UpdateChangeName(const Com::Message::S_UPDATE_WAR_BAND_INFO& msg);
    void UpdateJoinWarBand(const Com::Message::S_WAR_BAND_JOIN& msg);
    void UpdateClearWarApplyList(const Com::Message::S_CLEAR_APPLY_WAR_BAND_LIST& msg);
    void UpdateSomeBodyApplyJoinWar(const Com::Message::S_SOME_BODY_APPLY_JOIN_WAR_BAND& msg);
    void UpdateGetWarBandAppList(const Com::Message::S_GET_WAR_BAND_APP_LIST& msg);
    void UpdateWarBandDealApp(const Com::Message::S_WAR_BAND_DEAL_APP& msg);
    void UpdateWarbandAutoAgree(const Com::Message::S_WAR_BAND_AUTO_AGREE& msg);
    void UpdateInviteJoinWar(const Com::Message::S_SOME_BODY_INVITE_JOIN_WAR_BAND& msg);
    void UpdateWarBandQuit(const Com::Message::S_WAR_BAND_QUIT& msg);
    void UpdateDeleteWarBandPlayer(const Com::Message::S_DELETE_WAR_BAND_PLAYER& msg);
    void UpdateDeleteWarBand(const Com::Message::S_DELETE_WAR_BAND& msg);
    void HandleGetWarBanRankPlayer(const Com::Message::S_GET_WAR_BAND_RANK_PLAYER& msg);
    void ShowInviteTip();
    void ClearWarBanInfo();

    // ---- the guild corps battle ----
    void SetCorpsBattleInfo(const Com::Message::S_CORPS_BATTLE_INFO& msg);
    int32_t CorpsNum() const {
        CORV_HOTFIX_HOOK(int32_t, "__PvpData__CorpsNum_Int32__Delegate", this);
        return _corpsNum;
    }
    int32_t WinNum() const {
        CORV_HOTFIX_HOOK(int32_t, "__PvpData__WinNum_Int32__Delegate", this);
        return _winNum;
    }
    const std::string& WinGuild() const {
        CORV_HOTFIX_HOOK(const std::string&, "__PvpData__WinGuild_String__Delegate", this);
        return _winGuild;
    }
    const std::string& WinGuildLogo() const {
        CORV_HOTFIX_HOOK(const std::string&, "__PvpData__WinGuildLogo_String__Delegate", this);
        return _winGuildLogo;
    }
    const std::string& WinGuildChairman() const {
        CORV_HOTFIX_HOOK(const std::string&, "__PvpData__WinGuildChairman_String__Delegate", this);
        return _winGuildChairman;
    }
    int32_t WinGuildChairmanId() const {
        CORV_HOTFIX_HOOK(int32_t, "__PvpData__WinGuildChairmanId_Int32__Delegate", this);
        return _winGuildChairmanId;
    }

    // What this layer asks of the layers above it (each set by its owner's installer; an empty
    // hook is logged where it is needed and the step is skipped).
    struct Links {
        // The list is passed as a shared pointer, so the receiver can keep it without copying, and
        // both sides then see the same object.
        std::function<void(int32_t type, std::shared_ptr<PvpShopList> list)> storeGuildShop;
        // The PK mode request of the map (sends only when the mode differs).
        std::function<void(int32_t mode)> changePkMode;
        // The player owns at least one pet (the defence-pet red dot).
        std::function<bool()> ownsPet;
        // The result page of a matched mode's battle type is shown in the end panel.
        std::function<bool(int32_t battleType)> pvpResultPageShown;
    };
    // Static, so an installer can set its hooks without a PvpData object, and returned as a
    // non-const reference so that it can assign them. Test a hook before calling it, because
    // calling an empty std::function throws std::bad_function_call.
    static Links& links();

private:
    // ids: none for the config's rows.
    std::shared_ptr<PvpShopList> BuildShop(int32_t type, const std::vector<int32_t>* ids);
    void StoreOwnWarBand(const Com::Message::WarBandMsg& band);
    void PostEntry(std::function<void()> act);
};
