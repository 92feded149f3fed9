#pragma once
// What the boss data reads of the layers above it (the role, the instance counts, the map, the
// holy suits); the boss views' installer sets these. An empty hook reads as a neutral value.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}
struct T_base_monster;
struct AuctionInfo;

// The role facts the boss checks read.
struct BossRoleFacts {
    int32_t level = 0;
    int32_t ZzLevel = 0;
    int32_t viplvl = 0;
    int32_t worldlvl = 0;
    int64_t cid = 0;
    int32_t map_id = 0;
    // Boss kills the role has left on underground-boss maps, and the kills it made on the floor.
    int32_t DigongBossKillLimitNum = 1;
    int32_t DigongKillCount = 0;
    // Diamonds and bound diamonds (an entry's cost is weighed against each alone).
    int64_t yb = 0, bndyb = 0;
    std::string name;
};

struct BossLinks {
    std::function<BossRoleFacts()> role;
    std::function<int32_t()> sid;
    // Entries of an instance type used today (negative when the instance data has none).
    std::function<int32_t(int32_t type)> GetTimesToType;
    std::function<int32_t()> ServerCurrentMapID;
    // Entering a Fuyin floor: the role's in-floor flag, PK mode 1 and the head titles' refresh.
    std::function<void()> EnterFuyinCopy;
    std::function<bool(const T_base_monster& mon)> IsSuitFiveAtt;
    // Shows an auction on the public-sale tip (its bid log read from the boss data).
    std::function<void(const std::shared_ptr<AuctionInfo>& info)> SetPublicSaleInfo;
    // Fills one auction-history row of the boss panel (the shop's sale row on that object).
    std::function<void(engine::Ref<engine::GameObject> row, int index, const AuctionInfo& info)> SetSaleItemInfo;

    static BossLinks& links();
    static BossRoleFacts Role() {
        CORV_HOTFIX_HOOK(BossRoleFacts, "__BossLinks__Role_BossRoleFacts__Delegate", nullptr);
        return links().role ? links().role() : BossRoleFacts{};
    }
};
