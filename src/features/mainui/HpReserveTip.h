#pragma once
// The HP reserve window of the main screen: the player's health reserve against its fixed
// maximum, explanation lines and the five reserve items with the bag's count of each.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class UILabel;

class HpReserveTip : public engine::Behaviour {
public:
    static constexpr int64_t kMaxReserve = 30000000;
    // The bag's count of an item and the backpack id of its entry, and the role's reserve (set
    // at start-up); unset: none in the bag, a reserve of 0.
    struct BagEntry {
        int count = 0;
        int32_t backpackId = 0;
    };
    static inline std::function<BagEntry(int32_t itemId)> BagCount;
    static inline std::function<int64_t()> Reserve;
    // The count line of n: "x" followed by n.
    static std::string CountText(int n) {
        CORV_HOTFIX_HOOK(std::string, "__HpReserveTip__CountText_Int32_String__Delegate", nullptr, n);
        return "x" + std::to_string(n);
    }

    void Start() override;
    void Show();
    void UpDataReserveHp();
    void OnClose();

    std::vector<engine::Ref<GuiBagItem>> Items;
    std::vector<engine::Ref<UILabel>> desText;
    engine::Ref<UILabel> curnHpText;
    std::array<int32_t, 5> itemid{9004, 9003, 9002, 9001, 9000};
    std::string _curnReserveHp;

private:
    void SetItems();
    void SetCount(GuiBagItem& cell, int n);
};
