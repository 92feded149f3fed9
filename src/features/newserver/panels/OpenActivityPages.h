#pragma once
// The four opening-activity pages of the new-server panel: the seven-day targets and the
// strength targets (rows with rewards, progress and a claim button, claimable first, and one
// gift for the type), the recharge offers (a purchase button per row) and the limited package
// bought with diamonds (its rewards, price and model preview).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/newserver/panels/OpenActivity.h"

class GuiBagItem;
class GuiModelBag;
class UIGrid;
class UILabel;
class UIScrollView;
namespace engine {
class GameObject;
}

namespace openactivity {

using Activity = Pad_NewServerData::NewServerActivity;

// One row object of a page: its children found by name, the reward icons made from "item".
struct RewardRow {
    RewardRow(engine::Ref<engine::GameObject> go, int index);
    engine::Ref<engine::GameObject> Go;
    engine::Ref<UIGrid> Grid;
    std::shared_ptr<Activity> Config;
    engine::Ref<engine::GameObject> Btn;
    engine::Ref<UILabel> BtnLab;
    engine::Ref<UILabel> Pro, Title, Des;
    engine::Ref<GuiBagItem> tempItem;
    std::vector<engine::Ref<GuiBagItem>> items;
    int Index = 0;
};

// The reward icons of an activity under grid, made from the template as needed.
void ShowRewards(const Activity& activity, const engine::Ref<GuiBagItem>& temp, const engine::Ref<UIGrid>& grid,
                 std::vector<engine::Ref<GuiBagItem>>& icons);
// The "[D42B09]" colour below the target, "[288D2D]" at or above it.
std::string ProgressColour(int32_t value, int32_t target);

}  // namespace openactivity

// What the seven-day and strength pages share: sorted claim rows and the type's gift.
class OpenActivityClaimPage : public OpenActivity {
public:
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> tempReward;
    engine::Ref<GuiBagItem> Gift;
    engine::Ref<engine::GameObject> GiftBtn;
    engine::Ref<UILabel> GiftBtnLab;
    engine::Ref<engine::GameObject> GiftRed;
    int32_t type = 0;
    std::vector<std::unique_ptr<openactivity::RewardRow>> rewards;

    void UpdateState();
    void OnClickGift();
    // Claimable rows first, then rows not reached, then claimed; ties keep table order.
    int SortFunc(engine::Transform* a, engine::Transform* b) const;

protected:
    void FillRows(const Group& list);
    virtual void FillRow(openactivity::RewardRow&) {}
    virtual bool RowSound() const { return false; }
    void OnClickRow(size_t index);
};

class SevenDayActivity : public OpenActivityClaimPage {
public:
    engine::Ref<engine::GameObject> TipPanel, TipMask;
    engine::Ref<UILabel> TipLab;

    void Awake() override;
    void ShowEvent(const Group& list) override;

protected:
    void FillRow(openactivity::RewardRow& row) override;
    bool RowSound() const override { return true; }
};

class StrengthRankActivity : public OpenActivityClaimPage {
public:
    engine::Ref<UIScrollView> ScrollView;

    void Awake() override;
    void ShowEvent(const Group& list) override;

protected:
    void FillRow(openactivity::RewardRow& row) override;
    bool RowSound() const override { return false; }
};

class KeepBuyActivity : public OpenActivity {
public:
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> tempReward;
    std::vector<std::unique_ptr<openactivity::RewardRow>> rewards;

    void ShowEvent(const Group& list) override;
    void OnClickRow(size_t index);
};

class LimitTimeActivity : public OpenActivity {
public:
    engine::Ref<UIGrid> Grid;
    engine::Ref<GuiBagItem> tempBagitem;
    std::vector<engine::Ref<GuiBagItem>> items;
    engine::Ref<GuiModelBag> ModelParent;
    engine::Ref<engine::GameObject> Btn;
    engine::Ref<UILabel> BtnLab, CostMoneyLab;
    Group Config;
    int32_t cost = 0;

    void Awake() override;
    void InitUiEvents();
    void ShowEvent(const Group& list) override;
    void ShowModel(const std::string& funValue);
    void OnClickFunBtn();
};
