#pragma once
// The shopping mall's data. Partial: the mall feature fills its two item lists from the
// server's shop records; other features ask which mall entry sells an item.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Pad_ShoppingMallData {
public:
    // One mall entry of an item: its shop id, purchase limit (0: none) and purchases made.
    struct Entry {
        int32_t ShopID = 0;
        int32_t LimitNum = 0;
        int32_t BuyNum = 0;
    };
    // By item id: the mall's first and second item lists.
    static inline std::map<int32_t, Entry> FirstItemList;
    static inline std::map<int32_t, Entry> SecondItemList;

    // The entry of the second list, or the first list's when the second's limit is reached
    // (or only the first has the item); 0 when the mall does not sell the item.
    static int32_t GetShopIDByItemID(int32_t itemId);
    // The privilege values of the mall, keyed 0, 1, 2 ... by position (numbered property 63).
    static inline std::map<int32_t, int32_t> privilegeValues;
    static void UpdatePrivilege(const std::string& value);

    // The trade market's earnings as the login data gives them.
    static inline int32_t MyProfit = 0;
    // Charge tier -> times charged; the VIP rewards bought.
    static inline std::map<int32_t, int32_t> ChargeTimes;
    static inline std::vector<int32_t> HaveBuyVipReward;
    static void UpdateChargeTimes(std::map<int32_t, int32_t> times) { ChargeTimes = std::move(times); }
    static void UpdateHaveBuyVipReward(std::vector<int32_t> bought) { HaveBuyVipReward = std::move(bought); }

    // Bought privileges: their values by privilege index (the mall feature fills them).
    static constexpr int32_t DAILY_EXT_INDEX_RED = 2;  // extra red packets to grab each day
    static inline std::map<int32_t, int32_t> Privileges;
    // The value of a bought privilege, 0 when none is bought.
    static int32_t GetPrivilegeValue(int32_t privilege) {
        auto it = Privileges.find(privilege);
        return it == Privileges.end() ? 0 : it->second;
    }
};
