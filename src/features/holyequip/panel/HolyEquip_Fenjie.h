#pragma once
// The decomposition window of the holy-equipment page: every item of the holy-equipment bag in a
// cell with a check box, the rewards the ticked pieces give, and the request with their bag ids.
// Holding a cell shows its tip after 0.3 s until the finger lifts.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class HolyEquip;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class HolyEquip_Fenjie : public engine::Behaviour {
public:
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr int32_t kMinLines = 5;
    static constexpr int32_t kRewardKey = 90;

    // One reward row: the item and "+count".
    struct RewardItem {
        explicit RewardItem(engine::Ref<engine::GameObject> go);
        void SetInfo(int32_t itemid);
        void UpdateDes(int32_t num);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<GuiBagItem> Item;
        engine::Ref<UILabel> Des;
        int32_t ItemId = 0;
    };

    // The cell count for a bag of `items` at `perLine` cells a line (below 1 counts as 1): at
    // least five lines, growing by whole lines.
    static int32_t CellCount(int32_t items, int32_t perLine);

    void Awake() override;
    void Update() override;
    void Show();
    void UpdateData();
    void UpdateRewardItem();
    void OnChangeTog();
    void OnClickFunBtn();
    void Close();
    void OnPressCell(engine::Ref<engine::GameObject> go, bool pressed);

    const std::vector<engine::Ref<GuiBagItem>>& Cells() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<GuiBagItem>>&, "__HolyEquip_Fenjie__Cells_List__Delegate", this);
        return _itemList;
    }
    const std::vector<std::unique_ptr<RewardItem>>& Rewards() const {
        CORV_HOTFIX_HOOK(const std::vector<std::unique_ptr<RewardItem>>&, "__HolyEquip_Fenjie__Rewards_List__Delegate",
                         this);
        return _rwdItems;
    }

    // Set by the template.
    engine::Ref<HolyEquip> Parent;
    engine::Ref<UIGrid> Grid;
    engine::Ref<GuiBagItem> tempItem;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> tempRewardItem;
    engine::Ref<UILabel> Title, Des, FunBtnLab;

private:
    std::vector<engine::Ref<GuiBagItem>> _itemList;
    float _holdTime = 0;
    BagItemPtr _showItem;
    std::vector<int32_t> _tempList;
    std::vector<std::unique_ptr<RewardItem>> _rwdItems;
    std::map<int32_t, int32_t> _itemNum;
};
