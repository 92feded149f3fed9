/*
 * Shows one holy-soul item with its used count against a limit, the attributes gained so far and a
 * button to use another. SetData parses the item id and the limit, then calls UpdateData for the
 * used count, attributes and bar, and UpdateItemNum for the icon and owned number. _curnItemNum
 * links the parts: UpdateData sets it, SetProArr multiplies each base attribute by it and
 * SetProgressValue divides it by the limit. A click only sends a request, so the row shows new
 * numbers once the update methods run again.
 */
#include "features/holysuit/panel/TempItemShengHun.h"

#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(TempItemShengHun, engine::Behaviour, Field("Bg", &TempItemShengHun::Bg), Field("ItemBag", &TempItemShengHun::ItemBag),
          Field("PopNum", &TempItemShengHun::PopNum), Field("ProgressBar", &TempItemShengHun::ProgressBar),
          Field("ProgressNum", &TempItemShengHun::ProgressNum), Field("ProArrLab", &TempItemShengHun::ProArrLab),
          Field("BtnObj", &TempItemShengHun::BtnObj), Field("BtnName", &TempItemShengHun::BtnName));

namespace {
// May be null; both callers test the result before they use it.
Pad_ShengZhuangData* Holy() { return PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData"); }

// The attribute ids of an item's PRO ("id,value|id,value" or with ";"), first occurrence first.
std::vector<int32_t> ProOrder(int32_t itemId) {
    // Stays empty when the table or the item's row is missing. SetProArr then lists the attributes
    // in the order its own map yields them.
    std::vector<int32_t> order;
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->dict.Get(config::DecKey(itemId)) : nullptr;
    if (!row) return order;
    // Works on a copy, as the separators are rewritten and the table row must stay as it is.
    // "3,10|5,20;3,7" becomes "3,10;5,20;3,7" and gives the order 3, 5; the second 3 is dropped.
    std::string pro = row->PRO;
    std::replace(pro.begin(), pro.end(), '|', ';');
    for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(pro))
        if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    return order;
}
}  // namespace

void TempItemShengHun::Start() {
    CORV_HOTFIX_HOOK(void, "__TempItemShengHun__Start_Void__Delegate", this);
    if (BtnObj) {
        engine::Ref<TempItemShengHun> self(this);
        // The handler holds a Ref to the row and tests it at click time before calling into the
        // row.
        UIEventListener::Get(BtnObj)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickBtn(go);
        };
    }
    if (BtnName) BtnName->SetText(common::GameTexts::Language("ShengHun", "UseBtnName"));
}

void TempItemShengHun::SetData(const std::vector<std::string>& itemIds) {
    CORV_HOTFIX_HOOK(void, "__TempItemShengHun__SetData_String_arr__Void__Delegate", this, &itemIds);
    _itemId = itemIds.size() > 0 ? ExtensionMethods::ToInt(itemIds[0]) : 0;
    _itemMaxValue = itemIds.size() > 1 ? ExtensionMethods::ToInt(itemIds[1]) : 0;
    if (itemIds.size() < 2) engine::LogWarningF("holy soul row: entry of {} parts, missing ones read as 0", itemIds.size());
    // Comes after both fields are set, since it reads the id and the limit. UpdateData does not
    // touch the owned number, so a caller that refreshes a row after a use needs UpdateItemNum as
    // well.
    UpdateData();
    UpdateItemNum();
}

void TempItemShengHun::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__TempItemShengHun__UpdateData_Void__Delegate", this);
    // Without a reported count the row keeps the last one it showed.
    if (const Pad_ShengZhuangData* data = Holy()) {
        const auto it = data->ShengHunNum.find(_itemId);
        if (it != data->ShengHunNum.end()) _curnItemNum = it->second;
    }
    // Both calls read _curnItemNum, so they have to follow the lookup above.
    SetProArr();
    SetProgressValue();
}

void TempItemShengHun::UpdateItemNum() {
    CORV_HOTFIX_HOOK(void, "__TempItemShengHun__UpdateItemNum_Void__Delegate", this);
    if (ItemBag) ItemBag->SetValue(GuiBagItem::Value(int32_t(_itemId)), false);
    if (PopNum) PopNum->SetText(UIUtility::GetOwnItemStr(_itemId, 1, "/"));
}

void TempItemShengHun::SetProArr() {
    CORV_HOTFIX_HOOK(void, "__TempItemShengHun__SetProArr_Void__Delegate", this);
    // Without base attributes ProArr stays unset and the text empty, which also clears what the
    // label showed for an earlier item.
    ProArr.reset();
    std::string text;
    Pad_ShengZhuangData* data = Holy();
    const auto base = data ? data->GetShengHunbBaseProByItemId(_itemId) : std::nullopt;
    if (base) {
        // The data object keys by attribute id; the row shows them in the item's PRO order.
        ProArr.emplace();
        for (int32_t id : ProOrder(_itemId))
            if (const auto it = base->find(id); it != base->end()) ProArr->emplace_back(id, it->second);
        // Adds the attributes that PRO does not name, so none of the base values is lost. If PRO
        // gives the order 5, 3 and the base holds 3, 4 and 5, the first pass yields 5, 3 and this
        // one appends 4.
        for (const auto& [id, value] : *base)
            if (std::none_of(ProArr->begin(), ProArr->end(), [id = id](const auto& e) { return e.first == id; }))
                ProArr->emplace_back(id, value);
        const auto* props = LoadConfigManager::FighterPropertyContainer;
        // Signed on purpose of the test i == n - 2 below: for one entry it compares with -1 and
        // never matches, where an unsigned size would wrap. With four entries the break follows
        // the third.
        const int32_t n = int32_t(ProArr->size());
        for (int32_t i = 0; i < n; ++i) {
            const auto [id, value] = (*ProArr)[i];
            const T_base_fighter_property* row = props ? props->dict.Get(config::DecKey(id)) : nullptr;
            // A skipped attribute still counts in i and n, so the place of the line break does not
            // depend on which rows exist.
            if (!row) {
                engine::LogWarningF("holy soul {}: attribute {} has no fighter-property row, skipped", _itemId, id);
            } else {
                const std::string name = common::GameTexts::Language("buildequip", "property_" + std::to_string(row->TYPE));
                // Multiplied in 64 bits before the conversion: 50000 times 50000 is 2500000000,
                // more than an int32_t holds.
                const float amount = float(int64_t(value) * _curnItemNum);
                text += "[2E5B90]" + name + "[198F4E]+" + UIUtility::GetAttStrByData(row, amount, false) + "   ";
            }
            // The line break follows the next-to-last entry.
            if (i == n - 2) text += "\n";
        }
    }
    if (ProArrLab) ProArrLab->SetText(text);
}

void TempItemShengHun::SetProgressValue() {
    CORV_HOTFIX_HOOK(void, "__TempItemShengHun__SetProgressValue_Void__Delegate", this);
    if (ProgressNum) ProgressNum->SetText(std::to_string(_curnItemNum) + "/" + std::to_string(_itemMaxValue));
    // A limit below 1 would divide by zero or go negative: such a row shows an empty bar.
    const float value = _itemMaxValue < 1 ? 0.0f : float(_curnItemNum) / float(_itemMaxValue);
    // Both numbers were turned into float before dividing; integer division would give 0 for every
    // count below the limit. 3 used of 10 sets the bar to 0.3.
    if (ProgressBar) ProgressBar->SetValue(value);
}

void TempItemShengHun::OnClickBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__TempItemShengHun__OnClickBtn_GameObject_Void__Delegate", this, go);
    BagPacks& bag = BagPacks::Instance();
    const std::vector<int32_t>& slots = bag.GetPlayerBackPackIds(_itemId);
    // Holy souls are kept in the main bag, whose count the row shows as owned.
    const int32_t slot = slots.empty() ? 0 : slots.front();
    // 0 stands for "no slot", whether the list was empty or its first entry is 0. Such a click
    // shows a tip, if the tip manager exists, and sends nothing.
    if (slot == 0) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("ShengHun", "noItemTip"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                    UIToolTipManager::TYPE_NONE, 0);
        return;
    }
    // Changes no field or text of the row, so the old counts stay visible until UpdateData and
    // UpdateItemNum run.
    CServicesBackPack::SendUseBackPackItem(slot, 1, 0, 1);
}
