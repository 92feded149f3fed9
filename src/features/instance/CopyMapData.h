#pragma once
// The instance feature's data (the registry's "_copymapData"): the instance the player is in,
// the entry counts by instance type as the server last sent them, the choice of an instance of
// one type for the player's (or the team's) level, the help pets queued per help type, the
// challenge tower's state, the last sweep's results and the red flags of the instance tabs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "features/instance/SaoDangData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/challenge_tower.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/pet_play_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadData_base.h"

struct T_base_instance;
struct T_base_pet_help;
// The challenge tower's record; the trial feature defines it.
class TowerInfos;

// The UI messages the instance data posts to the selection panel.
enum class PadCopyMapEvents : uint16_t {
    PlaySucc = 39543,
    TowerTemplateCheckBtn = 39544,
    CheckGift = 39545,
    SetIndexPosition = 39546,
    OnReqInstanceData = 39548,
    SetToggle = 39549,
    RefreshCard = 39550,
};

// The challenge panel's messages.
enum class PadChallengeEvents : uint16_t {
    SetSaoDangCount = 39574,
    SetPlayerMsg = 39575,
};

// The boss panel's messages that follow the instance counts.
enum class PadBossEvents : uint16_t {
    OnReqInstanceData = 39904,
    RefreshCard = 39905,
};

class CopyMapData : public PadData_base, public ChallengeRedCalls {
public:
    // ---- instance types (each range includes both ends) ----
    static constexpr int32_t PUTONGFB_FIRST = 1, PUTONGFB_LAST = 100;
    static constexpr int32_t RICHANG_FIRST = 200, RICHANG_LAST = 299;
    static constexpr int32_t TEAM_FIRST = 300, TEAM_LAST = 400;
    static const std::vector<int32_t> PUTONGFB_TYPE, RICHANG_TYPE, TEAM_TYPE, NOMODE_TYPE, LevelTest_TYPE,
        EXP_GOLD_TYPE, DONT_SD_TYPE;
    static constexpr int32_t EXP_INSTANCE_TYPE = 200, GOLD_INSTANCE_TYPE = 201, MAOXIANDAO_TYPE = 305,
                             SHIZIHUANJING_TYPE = 306, FENG_YIN_ZHI_TA_TYPE = 17, BBT_INSTANCE_TYPE = 27,
                             TEST_INSTANCE_TYPE = 20;
    static bool IsPuTongType(int32_t type) {
        CORV_HOTFIX_HOOK(bool, "__CopyMapData__IsPuTongType_Int32_Boolean__Delegate", nullptr, type);
        return type >= PUTONGFB_FIRST && type <= PUTONGFB_LAST;
    }
    static bool IsRiChangType(int32_t type) {
        CORV_HOTFIX_HOOK(bool, "__CopyMapData__IsRiChangType_Int32_Boolean__Delegate", nullptr, type);
        return type >= RICHANG_FIRST && type <= RICHANG_LAST;
    }
    static bool IsTeamType(int32_t type) {
        CORV_HOTFIX_HOOK(bool, "__CopyMapData__IsTeamType_Int32_Boolean__Delegate", nullptr, type);
        return type >= TEAM_FIRST && type <= TEAM_LAST;
    }

    CopyMapData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static CopyMapData* Get();
    // The same, or one spare object while the registry has none.
    static CopyMapData& Instance();

    // The instance the player is in, 0 or less outside.
    int32_t CurrentInstanceID = 0;
    bool InMarryInstance = false;
    // The server keeps an unfinished instance to return to before the map is entered.
    bool NeedEnterUnfinishCopyMap = false;
    // The team instances in which the shape-shift button hides and buff 83 disguises.
    static const std::vector<int32_t> TEAM_MXD_INSID;
    bool InTeamMxdInstance() const;

    // Where the player entered the current instance from (kept for the script layer).
    int32_t CurnEnterMapUiType = 0, CurnEnterMapId = 0, CurnEnterTogIndex = 0, CurnEnterTogCardIndex = 0;

    // ---- counts ----
    // Per-instance records of the last instance data.
    std::vector<Com::Message::PlayerInstanceLogMsg> CopyData;
    // Entry counts by instance type; only the server changes them.
    common::OrderedMap<int32_t, Com::Message::PlayerInsTimesMsg> CopyTimes;
    // Entries left to show: free, granted and bought entries less the used ones; 0 for a type
    // without rows or without a record.
    int32_t GetCopyLevelLeftCnt(int32_t type) const;
    // Free entries left (bought and granted ones not counted); TIMES without a record.
    int32_t GetCount(const T_base_instance& row) const;
    // The current instance's entries are all used; false outside instances.
    bool CurrentInstanceTimesIsMax() const;
    // Entries used of an instance type, 0 when the type is not recorded.
    int32_t GetTimesToType(int32_t type) const;
    // Fewer entries used than the free entries of an instance of the type for the level.
    bool isTimesToType(int32_t type) const;
    // The log record of an instance id, null when the last data had none.
    const Com::Message::PlayerInstanceLogMsg* GetCopyLog(int32_t instanceId) const;
    void OnReqInstanceData(const Com::Message::S_REQ_INSTANCE_DATA& msg);
    // One type's record from a count update or a purchase (isBuyNum shows the added-entry tip).
    void UpDataInsTimes(const Com::Message::PlayerInsTimesMsg& record, bool isBuyNum);
    // A new game day empties the counts.
    void ClearInsTimes();

    // A random instance row of the type whose level range holds the reference level (the
    // team's average in a team, else the player's); none when no row fits.
    const T_base_instance* getInstanceByType(int32_t type) const;
    // The level instance rows are chosen by.
    static int32_t ReferenceLevel();

    // ---- the current instance ----
    void SetInstance(const Com::Message::S_ENTER_INSTANCE& msg);
    // The last enter-instance message; null outside instances.
    const Com::Message::S_ENTER_INSTANCE* getInstance() const {
        CORV_HOTFIX_HOOK(const Com::Message::S_ENTER_INSTANCE*, "__CopyMapData__getInstance_S_ENTER_INSTANCE__Delegate",
                         this);
        return _instance.get();
    }
    void ClearInstanceData();
    bool CheckInInstance() const {
        CORV_HOTFIX_HOOK(bool, "__CopyMapData__CheckInInstance_Boolean__Delegate", this);
        return _instance != nullptr;
    }

    // ---- help pets ----
    // The base id of an owned pet by its id, absent when the player no longer owns it; the pet
    // home sets it.
    static inline std::function<std::optional<int32_t>(int32_t petId)> PetBaseIdOf;
    // The recommended pets (base ids of PARAM) the player does not own among the queued ones;
    // the pet home sets it.
    static inline std::function<std::vector<int32_t>(const std::vector<Com::Message::IntIntMapMsg>& queued,
                                                     const std::string& recommended)>
        NotOwnedPets;

    // Help type to the queued pet ids, in the order they were chosen; the server owns them.
    common::OrderedMap<int32_t, std::vector<int32_t>> EquipPetDic;
    // The type's queue becomes the keys of data, in order.
    void UpdatePetQueue(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data, int32_t type);
    // Queued for a help type other than type.
    bool IsBusy(int32_t petId, int32_t type) const;
    bool IsFighting(int32_t petId, int32_t type) const;
    // The help row's queue (the row whose ID is the type) still has room.
    bool CheckHaveEmptyPosition(int32_t type);
    // The owned pets of the type's queue as (pet id, base id) pairs. One list, refilled by
    // every call.
    const std::vector<Com::Message::IntIntMapMsg>& GetShowPet(int32_t type);
    // The help type of the instance or battle the player is in; 0 where pets do not help.
    int32_t GetCurPetHelpType() const;
    // The help type of an instance: 991 in a multi-player battle, else the instance's type
    // when a help row names it.
    static bool CanPetHelpInstance(int32_t instanceId, int32_t& type);
    // The help row of a type (its first row by SUB_TYPE), null when none; GetRecStr gives the
    // recommended pets of its last row.
    static const T_base_pet_help* GetPetHelpData(int32_t type);
    static std::string GetRecStr(int32_t type);
    // The help type of the instance, its pets shown beside the player; 0 where pets do not help.
    int32_t SetHelpPet(int32_t instanceId);
    void SetHelpPetByType(int32_t type);
    // Shows the queued pets of a help type beside the player with the bonus text of those the
    // recommendation names; the pet home sets it.
    static inline std::function<void(const std::vector<Com::Message::IntIntMapMsg>& pets, const std::string& rec)>
        ShowHelpPets;
    // Lets the main player's model show the queued pets (id, base id) beside it; false when there
    // is no main player in the world. The pet home sets it.
    static inline std::function<bool(const std::vector<Com::Message::IntIntMapMsg>& pets)> ShowMainPlayerHelpPets;
    // Sends the queues of the listed types that have one, in the map's order, each pet with its
    // position from 1 (pet-play operation 2); the arena's queue also goes to the arena first.
    void SendShowPet(const std::vector<int32_t>& types);
    // Asks for every help queue (pet-play operation 1 with every help row's type).
    void InitData();
    // The help type of the pet arena, whose queue is also the arena's attack pets.
    static constexpr int32_t kArenaHelpType = 16;
    // The arena's attack-pet request for these (pet id, base id) pairs; the pet home sets it.
    static inline std::function<void(const std::vector<Com::Message::IntIntMapMsg>& atkPets)> SendArenaPets;
    // The pet-play request (operation, types, one list per type); the pet home sets it.
    static inline std::function<void(int32_t opType, const std::vector<int32_t>& types,
                                     const std::vector<Com::Message::PetPlayMsg>& list)>
        SendPetPlay;

    // ---- the challenge tower ----
    // What the instance data asks of the tower's record, which the trial feature defines; that
    // feature points towerLinks at its implementation. Without it no record is made and the
    // tower replies only post their messages.
    struct TowerLinks {
        virtual ~TowerLinks() = default;
        // A new record filled from the tower data.
        virtual std::shared_ptr<TowerInfos> CreateTowerInfos(const Com::Message::S_REQ_JCT_DATA& data) = 0;
        // Sweeps used (first) and bought (second) today.
        virtual std::pair<int32_t, int32_t> GetSweepCounts(const TowerInfos& info) = 0;
        virtual void SetSweepCounts(TowerInfos& info, int32_t sdJctNum, int32_t sdJctBuyNum) = 0;
        virtual void SetSweepState(TowerInfos& info, int32_t sdState) = 0;
        // A floor's gift state (1 waiting, 2 taken), the floor added when missing.
        virtual void SetMonsterGift(TowerInfos& info, int32_t jctId, int32_t state) = 0;
        // Some floor's gift waits to be taken.
        virtual bool HasMonsterGift(const TowerInfos& info) = 0;
        virtual void SetNeedRewadData(TowerInfos& info) = 0;
        // The tower index of the first gift to take, else the current floor's.
        virtual int32_t GetRewadIndex(const TowerInfos& info) = 0;
        // The floors cleared (the index of the next floor), 0 when it is not in the table.
        virtual int32_t GetNowIndex(const TowerInfos& info) = 0;
        // Asks the server for the tower data again.
        virtual void SendReqJctData() = 0;
    };
    static inline TowerLinks* towerLinks = nullptr;
    // The tower's record; null until the first tower data.
    TowerInfos* towerInfo() const {
        CORV_HOTFIX_HOOK(TowerInfos*, "__CopyMapData__get_towerInfo_Object__Delegate", this);
        return _towerInfo.get();
    }
    void OnReqJctData(const Com::Message::S_REQ_JCT_DATA& msg);
    void OnReqSdJct(const Com::Message::S_SD_JCT& msg);
    void OnReqBuyJct(const Com::Message::S_BUY_JCT_NUM& msg);
    void OnReqStopJct(const Com::Message::S_STOP_JCT_SD& msg);
    void OnAwardResult(const Com::Message::S_GET_HOLD_REWARD& msg);
    // A floor's gift waits to be taken (also posted to the panel).
    bool CheckMonsterGift();
    void SetPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    const Com::Message::S_SHOW_PLAYER_INFO* PlayerInfo() const {
        CORV_HOTFIX_HOOK(const Com::Message::S_SHOW_PLAYER_INFO*, "__CopyMapData__PlayerInfo_Object__Delegate", this);
        return _playerInfoData.get();
    }
    // The challenge menu is open to the player.
    bool CheckChallengeRedCanShow() const;
    // Sweeps of a started tower left today, from level 15 with the challenge menu open.
    bool CheckChallengeRed() override;
    // Drop sums (item id, count) ordered by the item's quality, highest first; equal qualities
    // keep their order.
    static std::vector<std::pair<int32_t, int32_t>> DropsByQuality(const common::OrderedMap<int32_t, int32_t>& sums);

    // ---- sweeps ----
    // The runs of the last sweep, by run number.
    std::vector<SaoDangData> SaoDangDataList;
    // The last tower sweep as its one run, kept while its tip shows it.
    std::vector<SaoDangData> JctSaoDangList;
    void SetSaoDangData(const Com::Message::S_INSTANCE_SWEEP& msg);

    // ---- red flags ----
    bool PuTongRed = false, RiChangRed = false, ZuDuiRed = false;
    bool CheckSingleRed() override;
    // The server day number the instance, boss and award reds count open days by.
    static int64_t ServerDayNumber();

    // Higher item quality first: the comparison of two reward strings ("kind,itemId,...") the
    // end pages sort by; strings without an item compare equal.
    static int ItemSortData(const std::string& a, const std::string& b);
    // Called when the selection panel is hidden; what it keeps comes from the script layer.
    void WriteToPlayerpre();

private:
    std::shared_ptr<Com::Message::S_ENTER_INSTANCE> _instance;
    std::shared_ptr<TowerInfos> _towerInfo;
    std::shared_ptr<Com::Message::S_SHOW_PLAYER_INFO> _playerInfoData;
    std::vector<Com::Message::IntIntMapMsg> showPets_;
};
