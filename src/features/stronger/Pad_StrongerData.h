#pragma once
// The be-stronger guide's data (the registry's "_strongerData", panel "Pad_Stronger", menu
// "Stronger"): the combat score of each growth feature, the guide's once-a-day red dot and the
// tab-open test of a panel. The growth features sit above this layer: each home registers the
// scorer of its types (SetScorer) in its own installer.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

struct T_base_stronger;

class Pad_StrongerData : public PadData_base {
public:
    // The scored growth features (TYPE 1 rows of the stronger table carry them as ID).
    enum class StrongerType : int32_t {
        BaseEquip = 2,
        EquipUplevel = 3,
        EquipStronger = 4,
        GemStones = 5,
        EquipRefine = 6,
        Skill = 7,
        Clan = 8,
        Mounts = 9,
        Pets = 10,
        Fashion = 11,
        TransformData = 12,
        Prestige = 13,
        Marry = 14,
        ShenQi = 15,
        Illustrate = 16,
        Boxing = 17,
        Wings = 18,
        Tail = 19,
        ShengZhuang = 20,
    };

    Pad_StrongerData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_StrongerData* Get();

    // Recomputes AllFightValueData from the TYPE 1 rows (a row counts from its LEVEL on; a
    // negative LEVEL always counts).
    void RefreshAllFightValue();
    // The current score of one type: 0 while its feature's menu (or, for equipment, its
    // forging tab) is closed for the role, or when no scorer is registered.
    int32_t GetFightValue(StrongerType categroyType);
    // AllFightValueData[id], 0 when missing.
    int32_t GetFightNum(int32_t id) const;
    // The sum of AllFightValueData.
    int32_t GetAllFightNum() const;
    // Tab index of panel PadName is open for the role; false when the panel has no tab list or
    // index is past it.
    bool CheckTransferAppShow(const std::string& PadName, int32_t index);
    // Every row of the stronger table with ID other than 0, in file order (the same list,
    // refilled on each call).
    const std::vector<const T_base_stronger*>& GetData();
    // Empties ListRed; the guide's red dot is firstStrongerRed.
    bool CheckSingleRed() override;

    // The guide's stored day: read, true when the settings store's "StrongerRed" differs from
    // today's text (server id, role id, day of the year); assigned (any value), stores today's.
    class FirstStrongerRed {
    public:
        operator bool() const;
        FirstStrongerRed& operator=(bool);
    };
    FirstStrongerRed firstStrongerRed;
    // Today's "StrongerRed" text: "{sid}_{cid}_{day of the year}".
    static std::string TodayRedText();

    // A feature's score of one type, given the feature's data object once its gate is open;
    // the home of that feature registers it in its own installer.
    using Scorer = std::function<int32_t(PadData_base& data)>;
    static void SetScorer(StrongerType type, Scorer scorer);
    // The same with the data object as its own class (a data object of another class scores 0):
    //   Pad_StrongerData::SetScorerOf<Pad_WingData>(T::Wings, [](Pad_WingData& d) { return d.GetFightValue(); });
    template <class Data, class Score>
    static void SetScorerOf(StrongerType type, Score score) {
        SetScorer(type, [score](PadData_base& data) -> int32_t {
            auto* own = dynamic_cast<Data*>(&data);
            return own ? int32_t(score(*own)) : 0;
        });
    }
    static inline std::map<StrongerType, Scorer> FightValueScorers;
    // The role's id, for the guide's stored day (the role home sets it; unset, 0).
    static inline std::function<uint32_t()> RoleId;

    std::vector<const T_base_stronger*> data;
    // Score by type, in the order the types were first scored.
    common::OrderedMap<int32_t, int32_t> AllFightValueData;
    // The types whose guide rows show a red mark (nothing adds to it).
    std::vector<int32_t> ListRed;
};
