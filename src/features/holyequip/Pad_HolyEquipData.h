#pragma once
// The holy-equipment data object (registry field "HolyEquipData"): the state of every piece as
// the server last reported it (upgrade level, stars, enchant values), the pages of the piece
// table, the fight values and red dots of the pieces, and the holy-equipment bag (backpack
// location 9), which the bag store hands its records to.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

class BagItem;
struct T_base_shengqi;
struct T_base_shengqi_fuling;
struct T_base_shengqi_star;
namespace Com::Message {
class PlayerBackpackMsg;
class ShengqiInfo;
class S_SHENGQI_STRONG;
class S_SHENGQI_STAR;
class S_SHENGQI_FULING;
class S_SHENGQI_GET_INFO;
}  // namespace Com::Message

class Pad_HolyEquipData : public PadData_base {
public:
    Pad_HolyEquipData(std::string padName, std::string padMemu);

    // The current object of the registry (made on first use).
    static Pad_HolyEquipData* Instance();

    // The state of one piece. Enchant values are hundredths of a percent (10000 is 100 %), one
    // per attribute of the piece's PRO list, by position.
    struct EquipInfo {
        int32_t ID = 0;
        int32_t Lvl = 0;  // 0: not activated
        int32_t Star = 0;
        std::vector<int32_t> Fuling;
        static EquipInfo From(const Com::Message::ShengqiInfo& info);
    };

    // Page number -> the pieces of that page in table order; pages in the order they first occur.
    common::OrderedMap<int32_t, std::vector<const T_base_shengqi_fuling*>> PageData;
    // The holy-equipment bag, bag id to item.
    common::OrderedMap<int32_t, std::shared_ptr<BagItem>> HolyEquipBagItems;
    // The red dot of the whole feature, as the last full check found it.
    bool HolyEquipRed = false;

    // Asks the server for every piece's state and rebuilds the pages.
    void InitData();
    void InitFulingData();

    bool IsActiveByID(int32_t id) const;
    int32_t GetUpgradeLvlByID(int32_t id) const;
    int32_t GetStarByID(int32_t id) const;
    // Rows of the current and next level / star count; null when the table has none.
    const T_base_shengqi* GetCurUpgradeData(int32_t id) const;
    const T_base_shengqi* GetNextUpgradeData(int32_t id) const;
    const T_base_shengqi_star* GetCurStarData(int32_t id) const;
    const T_base_shengqi_star* GetNextStarData(int32_t id) const;
    // The enchant value at a position of the piece's attribute list; 0 without one.
    int32_t GetFulingPercent(int32_t id, int32_t pos) const;
    // The lowest enchant value; 0 without a record or with no values.
    int32_t GetFulingMinValue(int32_t id) const;
    // The piece stands exactly on the breakthrough value: every enchant value equals it (true
    // without a record, false with no values).
    bool IsFulingTupo(int32_t id, int32_t value) const;

    int32_t GetUpgradeFightValue(int32_t id) const;
    int32_t GetStarFightValue(int32_t id) const;
    int32_t GetFulingFightValue(int32_t id) const;
    int32_t GetTotalFightValue(int32_t id) const;

    // Creates or updates the item under the record's bag id; a record whose item has no row is
    // skipped.
    void SetHolyEquipItem(const Com::Message::PlayerBackpackMsg& record);
    // The item goes back to the item pool and the key is dropped; nothing for an id not held.
    void DeleteHolyEquipItem(int32_t bagpackid);

    // The replies: one piece's level, stars or enchant values (each posts UpdateEquipData), and
    // every piece's state (posts nothing).
    void HandleShengqiStrong(const Com::Message::S_SHENGQI_STRONG& msg);
    void HandleShengqiStar(const Com::Message::S_SHENGQI_STAR& msg);
    void HandleShengqiFuling(const Com::Message::S_SHENGQI_FULING& msg);
    void HandleShengqiGetInfo(const Com::Message::S_SHENGQI_GET_INFO& msg);

    // Full check from level 15: refills the per-piece cache and sets HolyEquipRed.
    bool CheckSingleRed() override;
    bool CheckUpgradeRed(int32_t id) const;
    bool CheckStarRed(int32_t id) const;
    bool CheckFulingRed(int32_t id) const;
    // The cached red dot of a piece from the last full check.
    bool EquipIsRed(int32_t id) const;

    // How many of an item the player holds (main bag, suit bag and this bag); set by the bag.
    static inline std::function<int32_t(int32_t itemId)> BagItemNum;

private:
    const EquipInfo* Info(int32_t id) const;
    EquipInfo& InfoOrNew(int32_t id);
    // The full check's walks: every row of the piece table in file order, marking red pieces.
    bool CheckUpgradeRed();
    bool CheckStarRed();
    bool CheckFulingRed();
    bool MarkRed(bool (Pad_HolyEquipData::*condition)(int32_t) const);

    std::map<int32_t, EquipInfo> _equipInfo;
    std::map<int32_t, bool> _equipRed;
};
