#pragma once
// The four opening-activity pages of the new-server panel: the seven-day targets and the
// strength targets (rows with rewards, progress and a claim button, claimable first, and one
// gift for the type), the recharge offers (a purchase button per row) and the limited package
// bought with diamonds (its rewards, price and model preview).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "features/newserver/panels/OpenActivity.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"

class GuiBagItem;
class GuiModelBag;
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

// What every page of the panel uses: the data, texts, widget steps skipped for a missing part,
// the click sound, the mid-screen tip and the server state of an activity row.
Pad_NewServerData& Data();
std::string Text(std::string_view group, std::string_view key);
void SetText(const engine::Ref<UILabel>& label, const std::string& text);
void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
void ClickSound();
void Tip(const std::string& text);
void SetButtonGray(const engine::Ref<engine::GameObject>& btn, bool gray);
int32_t State(const Activity& a);
template <class F>
void OnTap(const engine::Ref<engine::GameObject>& go, F f) {
    if (go) UIEventListener::Get(go)->onClick = [f](engine::Ref<engine::GameObject>) { f(); };
}

// Rows of a page made from its row template under grid until there are count, each wrapping its
// object in a Row whose button calls the row's OnClickFunBtn while the page lives; every row is
// named by its number and the first count are shown.
template <class Page, class Row>
void TopUpRows(Page* page, const engine::Ref<engine::GameObject>& temp, const engine::Ref<UIGrid>& grid,
               std::vector<std::unique_ptr<Row>>& rows, size_t count) {
    while (temp && grid && rows.size() < count) {
        engine::Ref<engine::GameObject> go = UIUtility::InstantiateShown(temp, grid->transform());
        if (!go) break;
        auto row = std::make_unique<Row>(go);
        Row* at = row.get();
        engine::Ref<Page> self(page);
        OnTap(row->Btn, [self, at] {
            if (self) at->OnClickFunBtn();
        });
        rows.push_back(std::move(row));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]->Go) continue;
        rows[i]->Go->SetName(std::to_string(i));
        SetActive(rows[i]->Go, i < count);
    }
}
// The grid sorted by the page's SortFunc while the page lives.
template <class Page>
void SortBy(Page* page, const engine::Ref<UIGrid>& grid) {
    if (!grid) return;
    grid->sorting = UIGrid::Sorting::Custom;
    engine::Ref<Page> self(page);
    grid->onCustomSort = [self](engine::Transform* a, engine::Transform* b) { return self ? self->SortFunc(a, b) : 0; };
}
// Lays the grid out and moves the rows into the laid-out order, so the list reads as it shows.
void LayOutInOrder(const engine::Ref<UIGrid>& grid);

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
    virtual void FillRow(openactivity::RewardRow& arg0) {
        CORV_HOTFIX_HOOK(void, "__OpenActivityClaimPage__FillRow_Object_Void__Delegate", this, &arg0);
    }
    virtual bool RowSound() const {
        CORV_HOTFIX_HOOK(bool, "__OpenActivityClaimPage__RowSound_Boolean__Delegate", this);
        return false;
    }
    void OnClickRow(size_t index);
};

class SevenDayActivity : public OpenActivityClaimPage {
public:
    // The page's row type (one claimable reward row).
    using Reward = openactivity::RewardRow;
    engine::Ref<engine::GameObject> TipPanel, TipMask;
    engine::Ref<UILabel> TipLab;

    void Awake() override;
    void ShowEvent(const Group& list) override;

protected:
    void FillRow(openactivity::RewardRow& row) override;
    bool RowSound() const override {
        CORV_HOTFIX_HOOK(bool, "__SevenDayActivity__RowSound_Boolean__Delegate", this);
        return true;
    }
};

class StrengthRankActivity : public OpenActivityClaimPage {
public:
    // The page's row type (one claimable reward row).
    using Reward = openactivity::RewardRow;
    engine::Ref<UIScrollView> ScrollView;

    void Awake() override;
    void ShowEvent(const Group& list) override;

protected:
    void FillRow(openactivity::RewardRow& row) override;
    bool RowSound() const override {
        CORV_HOTFIX_HOOK(bool, "__StrengthRankActivity__RowSound_Boolean__Delegate", this);
        return false;
    }
};

class KeepBuyActivity : public OpenActivity {
public:
    // The page's row type (one claimable reward row).
    using Reward = openactivity::RewardRow;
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
