#pragma once
// The hero-trial data object (registry field "HeroTestData"): four towers of floors, one per
// trial type, each with its achievement track, the type's point items and rank record; the
// day's entries (allowance plus bought minus used); sweeps of cleared floors. Built from the
// floor, achievement and item tables, filled from the server's replies; after each reply it
// posts the panel's event.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "protocol/proto/hero_trial.pb.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_PETPLAY;
}

struct T_base_hero;
struct T_base_hero_achievement;

// The hero-trial panel's UI events.
enum class PadHeroTestEvents : uint16_t {
    Initial = 40172,
    UpdateLog = 40173,
    SetToggle = 40174,
    OpenMystery = 40175,
    UpdateHeroAM = 40176,
    UpdatePetQueue = 40177,
    UpdateLefttime = 40178,
    UpdateAchivementAwd = 40179,
    MaxValue = 40184,
};

class Pad_HeroTestData : public PadData_base {
public:
    Pad_HeroTestData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_HeroTestData* Get();

    // One trial type: its achievement rows, point items, floors and the player's standing.
    struct HeroData {
        explicit HeroData(int32_t type) : Type(type) {}
        int32_t Type = 0;
        std::vector<const T_base_hero_achievement*> AchivementData;
        std::vector<int32_t> AchivementCost;
        std::vector<const T_base_hero*> TowerData;
        int32_t LastTower = 0;
        int32_t HeroAM = 0;
        // Achievement id -> state; 1 is claimed, anything else (or none) is not.
        std::map<int32_t, int32_t> AchivementState;
        std::optional<Com::Message::HeroRankMessage> HeroRankData;

        bool HaveReceiveAwd(int32_t id) const;
        // Replaces the whole state map; a repeated key keeps its last value.
        void UpdateAchivementState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data);
    };

    // One sweep run as the results tip shows it: drops summed per item (first appearance
    // order, then best quality first), the card reward, gold and experience.
    struct SweepRun {
        int32_t Times = 1;
        std::vector<std::pair<int32_t, int32_t>> dropItems;
        std::vector<std::pair<int32_t, int32_t>> fanPaiItems;
        int32_t gold = 0;
        int32_t exp = 0;
    };
    // Shows the runs of one sweep reply (the tip manager's sweep-result window; the instance
    // views set it: the tip's record type lives there).
    static inline std::function<void(const std::vector<SweepRun>& runs)> ShowSweepResults;

    // ---- set-up and counters ----
    // Rebuilds the type records from the tables and asks the server for the state.
    void InitData();
    int32_t BuyCnt = 0;    // entries bought today (the day's total)
    int32_t EnterCnt = 0;  // entries used today
    int32_t CurHeroID = 0; // HERO_ID of the floor the server last let the player enter

    // ---- queries; a type without a record answers nothing ----
    const T_base_hero* GetTowerData(int32_t type, int32_t floor) const;
    const std::vector<const T_base_hero*>* GetTowerData(int32_t type) const;
    int32_t GetTotalTower(int32_t type) const;
    int32_t GetLastTower(int32_t type) const;
    // Allowance (constant 1308) + bought - used; not clamped, so it can go below 0.
    int32_t GetLeftEnterTimes() const;
    // The type's rows; needreset sorts them first (unclaimed first, then claimed by need).
    std::vector<const T_base_hero_achievement*>* GetAchivementData(int32_t type, bool needreset);
    void SortAchivement(std::vector<const T_base_hero_achievement*>& list) const;
    bool HaveReceiveAwd(int32_t type, int32_t id) const;
    bool CanReceiveAwd(int32_t type, int32_t id) const;
    int32_t GetHeroAM(int32_t type) const;
    int32_t GetTotalHeroAM(int32_t type) const;
    const std::vector<int32_t>* GetAchivementCost(int32_t type) const;
    const Com::Message::HeroRankMessage* GetRankData(int32_t type) const;
    // Every type's rank record in type order; one list, refilled by each call.
    const std::vector<Com::Message::HeroRankMessage>& GetRankData();
    int32_t GetSaodangId(int32_t type, int32_t floor) const;
    // The HERO_IDs of at most nine cleared floors that have a row, highest first; one list,
    // refilled by each call.
    const std::vector<int32_t>& GetSaoDangFloors(int32_t type);

    // ---- updates ----
    // A won floor: raises its type's cleared floor (never lowers it).
    void UpdateLastFloor(int32_t id);
    void SetSaoDangData(const Com::Message::S_SWEEP_HERO& msg);
    std::vector<SweepRun> SaoDangDataList;

    // ---- replies ----
    void HandleInitHeroData(const Com::Message::S_INIT_HERO_DATA& msg);
    void HandleGetHeroRank(const Com::Message::S_GET_HERO_RANK& msg);
    void HandleBuyHeroCnt(const Com::Message::S_BUY_HERO_CNT& msg);
    void HandleSweepHero(const Com::Message::S_SWEEP_HERO& msg);
    void HandleEnterHero(const Com::Message::S_ENTER_HERO& msg);
    void HandleExchangeHeroAchivement(const Com::Message::S_EXCHANGE_HERO_ACHIEVEMENT& msg);
    void HandleGetHeroAchivementAwd(const Com::Message::S_GET_HERO_ACHIEVEMENT_AWD& msg);
    // No behaviour of its own: a patch may give it one; nothing in the client calls it.
    void HandlePetPlay(const Com::Message::S_PETPLAY& msg);

    // ---- red dots ----
    bool CheckSingleRed() override;
    bool CheckAchivementRed() const;
    bool CheckAchivementRed(int32_t type) const;

    // The record of a type; null when no table names it.
    const HeroData* Find(int32_t type) const {
        CORV_HOTFIX_HOOK(const HeroData*, "__Pad_HeroTestData__Find_Int32_HeroData__Delegate", this, type);
        return _heroData.Find(type);
    }

private:
    HeroData* FindMut(int32_t type) {
        CORV_HOTFIX_HOOK(HeroData*, "__Pad_HeroTestData__FindMut_Int32_HeroData__Delegate", this, type);
        return _heroData.Find(type);
    }
    HeroData& Ensure(int32_t type);

    common::OrderedMap<int32_t, HeroData> _heroData;
    std::map<std::string, const T_base_hero*> _heroConfigData;
    std::vector<Com::Message::HeroRankMessage> _rankCache;
    std::vector<int32_t> _saoDangCache;
};
