/*
 * Runs an exchange page on which each row trades a set of cost items from the bag for one reward,
 * a limited number of times. ShowEvent makes sure there are enough rows, has each one fill itself
 * from its activity entry, then sorts and lays them out by the SortIndex that filling has just
 * set. A bag change needs only UpdateItemNum, which restyles the cost counts already on screen. A
 * click checks the remaining exchanges again before the request goes out.
 */
#include "features/newserver/panels/CollectWordActivity.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_collect_word.h"
#include "config/tables/T_base_open_activity.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/newserver/panels/OpenActivityPages.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;
using namespace openactivity;

CORV_TYPE(CollectWordActivity, OpenActivity, Field("Grid", &CollectWordActivity::Grid),
          Field("tempReward", &CollectWordActivity::tempReward));

namespace collectwordpage {

constexpr int32_t kShowOnly = 18;
// Sprite names, not display text: they mean "plus sign" and "equals" and must match the names in
// the sprite atlas.
constexpr const char* kPlus = "加号";
constexpr const char* kEquals = "等于";

// The price of a row: the cost records of the word row named by its first value.
std::vector<std::string> Price(int32_t wordId) {
    const auto* table = LoadConfigManager::CollectWordContainer;
    const T_base_collect_word* row = table ? table->dict.Get(std::to_string(wordId)) : nullptr;
    // A missing table or row yields an empty price, so UpdateData hides the signs and puts the
    // reward in the first cell.
    if (!row) {
        engine::LogWarning("CollectWordActivity: no word row " + std::to_string(wordId) + " for a price");
        return {};
    }
    return ExtensionMethods::StringSplit(row->COST_ITEM, ";");
}
int32_t BagCount(const BagItemPtr& item) { return item ? BagPacks::Instance().GetItemNum(item->ItemId) : 0; }
void Style(const Ref<GuiBagItem>& cell, std::string_view style) {
    if (cell && cell->CountLabel) UIUtility::ChangeFontStyle(*cell->CountLabel, style);
}

}  // namespace collectwordpage

CollectWordActivity::Reward::Reward(Ref<engine::GameObject> go) : Go(go) {
    auto child = [&go](std::string_view name) { return Extensions::FindChildByName(go, name); };
    Btn = child("btn");
    if (Ref<engine::GameObject> l = child("btnlab")) BtnLab = l->GetComponent<UILabel>();
    if (Ref<engine::GameObject> l = child("lefttimes")) LeftTimes = l->GetComponent<UILabel>();
    ItemParent = child("itemparent");
    SpriteParent = child("spriteparent");
    Red = child("red");
    // Passing true also collects inactive children, which matters because UpdateData switches
    // cells and signs on and off. The order found here decides which cell holds which cost.
    if (ItemParent) items = ItemParent->GetComponentsInChildren<GuiBagItem>(true);
    if (SpriteParent) plus = SpriteParent->GetComponentsInChildren<UISprite>(true);
    SetText(BtnLab, Text("common", "exchange"));
}

void CollectWordActivity::Reward::UpdateData(const std::shared_ptr<Pad_NewServerData::NewServerActivity>& data) {
    CORV_HOTFIX_HOOK(void, "__CollectWordActivity_Reward__UpdateData_NewServerActivity_Void__Delegate", this, data);
    Config = data;
    if (!data || !data->Config) return;
    const std::vector<std::string> price = collectwordpage::Price(data->Value1);
    const size_t n = price.size();
    // A fifth cost item makes the row longer, so the button moves 20 units to the right.
    if (Btn) Btn->transform()->SetLocalPosition({n < 5 ? 305.0f : 325.0f, -23.0f, 0.0f});
    for (size_t i = 0; i < plus.size(); ++i) {
        if (!plus[i]) continue;
        plus[i]->gameObject()->SetActive(i < n);
        if (i >= n) continue;
        // Each cost is followed by a sign, and the last sign leads to the reward. With three
        // costs, signs 0 and 1 are plus, sign 2 is equals and the rest are hidden.
        plus[i]->SetSpriteName(i + 1 < n ? collectwordpage::kPlus : collectwordpage::kEquals);
        plus[i]->MakePixelPerfect();
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Ref<GuiBagItem>& cell = items[i];
        if (!cell) continue;
        // Cells 0 to n-1 hold the costs, cell n the reward, and later ones are hidden. With three
        // costs the reward sits in cell 3, so items needs at least n + 1 cells for it to appear.
        if (i > n) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        if (i < n) {
            const std::vector<BagItemPtr> parsed = UIUtility::GetRechargeInfo(price[i]);
            // Only the first item parsed from a cost record is used; a record that gives none
            // hides its cell.
            const BagItemPtr cost = parsed.empty() ? nullptr : parsed.front();
            cell->gameObject()->SetActive(bool(cost));
            if (!cost) continue;
            cell->SetValue(GuiBagItem::Value(cost), false);
            cell->SetCountLabel(std::to_string(cost->Num));
            collectwordpage::Style(cell, collectwordpage::BagCount(cost) < cost->Num ? "a6" : "a10");
        } else {
            const bool any = !data->Rewards.empty() && data->Rewards.front();
            cell->gameObject()->SetActive(any);
            if (!any) continue;
            const BagItemPtr& reward = data->Rewards.front();
            cell->SetValue(GuiBagItem::Value(reward), false);
            cell->SetSpecialNum(std::to_string(reward->Num), false, false, false);
            collectwordpage::Style(cell, "item");
        }
        if (const BagItemPtr& shown = cell->bagItem()) shown->posType = PositionType(collectwordpage::kShowOnly);
    }
    const int32_t v = Data().GetActivityValue(data->Config->OPEN_ACTIVITY_ID);
    totalChance = data->Value2;
    // A negative activity value falls back to the full allowance in Value2, while zero means used
    // up. With Value2 at 5, a value of -1 shows 5 left and a value of 0 shows 0 in the other
    // colour with a gray button.
    const int32_t left = v < 0 ? data->Value2 : v;
    SetText(LeftTimes, common::StringFormat::Format(Text("newserver", "collectword"),
                                                    std::string(left < 1 ? "[D42B09]" : "[288D2D]") + std::to_string(left)));
    SetButtonGray(Btn, left < 1);
    // Sort rank: 2 for claimable rows, 1 for rows with exchanges left, 0 for used-up ones. The
    // claimable check comes last so that it overrides the other two.
    SortIndex = left > 0 ? 1 : 0;
    const bool claimable = State(*data) == 1;
    SetActive(Red, claimable);
    if (claimable) SortIndex = 2;
}

void CollectWordActivity::Reward::UpdateItemNum() {
    CORV_HOTFIX_HOOK(void, "__CollectWordActivity_Reward__UpdateItemNum_Void__Delegate", this);
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        const Ref<GuiBagItem>& cell = items[i];
        // The reward is the last active cell, so requiring an active next cell leaves it out and
        // restyles only costs.
        if (!cell || !cell->gameObject()->activeSelf() || !items[i + 1] || !items[i + 1]->gameObject()->activeSelf()) continue;
        const int32_t have = collectwordpage::BagCount(cell->bagItem());
        // The needed amount is read back from the label UpdateData filled, so that text has to
        // stay a plain number.
        const int32_t need = cell->CountLabel ? ExtensionMethods::ToInt(cell->CountLabel->text()) : 0;
        cell->SetSpecialNum(std::to_string(need), false, false, false);
        collectwordpage::Style(cell, have < need ? "c17" : "c7");
    }
}

void CollectWordActivity::Reward::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__CollectWordActivity_Reward__OnClickFunBtn_Void__Delegate", this);
    if (!Config || !Config->Config) return;
    const int32_t v = Data().GetActivityValue(Config->Config->OPEN_ACTIVITY_ID);
    // Same rule as the count shown in UpdateData: a negative value defers to totalChance, stored
    // there, and otherwise at least 1 must remain. A refused click shows a tip and sends nothing.
    if ((v < 0 && totalChance < 1) || (v >= 0 && v < 1)) Tip(Text("newserver", "changelimit"));
    else CServicesOpenActivity::SendReceiveOpenActReward(Config->Config->TYPE, Config->Config->REWARD_ID);
    ClickSound();
}

void CollectWordActivity::Awake() {
    CORV_HOTFIX_HOOK(void, "__CollectWordActivity__Awake_Void__Delegate", this);
    OpenActivity::Awake();
    // Room for 20 rows up front saves reallocations; it is not a limit.
    rewards.reserve(20);
}

void CollectWordActivity::ShowEvent(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__CollectWordActivity__ShowEvent_List_Void__Delegate", this, &list);
    TopUpRows(this, tempReward, Grid, rewards, list.size());
    for (size_t i = 0; i < rewards.size() && i < list.size(); ++i) rewards[i]->UpdateData(list[i]);
    // Sorting has to follow the UpdateData loop, because SortFunc reads the SortIndex values set
    // there.
    SortBy(this, Grid);
    LayOutInOrder(Grid);
}

void CollectWordActivity::UpdateItemNum() {
    CORV_HOTFIX_HOOK(void, "__CollectWordActivity__UpdateItemNum_Void__Delegate", this);
    for (const auto& row : rewards)
        if (row->Go && row->Go->activeSelf()) row->UpdateItemNum();
}

// Each object's name is parsed as its index in rewards, so renaming a row breaks its link to its
// SortIndex. Higher ranks come first and equal ranks keep index order: ranks 1, 2, 1 for rows 0,
// 1, 2 give the order 1, 0, 2. An index outside rewards gets -1 and sorts last.
int CollectWordActivity::SortFunc(engine::Transform* a, engine::Transform* b) const {
    CORV_HOTFIX_HOOK(int, "__CollectWordActivity__SortFunc_Object_Object_Int32__Delegate", this, a, b);
    const int ia = ExtensionMethods::ToInt(a->gameObject()->name());
    const int ib = ExtensionMethods::ToInt(b->gameObject()->name());
    auto key = [this](int i) { return i >= 0 && size_t(i) < rewards.size() ? rewards[size_t(i)]->SortIndex : -1; };
    const int ka = key(ia), kb = key(ib);
    if (ka != kb) return ka > kb ? -1 : 1;
    return ia < ib ? -1 : ia > ib ? 1 : 0;
}
