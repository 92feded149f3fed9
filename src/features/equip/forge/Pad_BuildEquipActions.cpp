// The forging panel's buttons that ask the server to raise a slot (one-step, automatic and
// average upgrade, strengthen) and the chain view button. Each checks gold, energy and cost items
// against what the open page computed; a shortage opens the matching buy tip or message instead
// of sending.
#include "config/tables/T_base_item.h"
#include "config/LevelupConstData.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_levelup_cost.h"
#include "engine/Log.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/EquipChain.h"
#include "features/equip/forge/StrengthenPanle.h"
#include "features/equip/forge/Pad_BuildEquip.h"
#include "features/equip/forge/TempEqpItem.h"
#include "features/equip/forge/UpgradePanle.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/PlayerManager.h"

namespace {

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void ShowBuyGold() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolBuyGold) return;
    if (auto* gold = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) gold->Show(true);
}

void ShowBuyTip(int32_t itemId, bool withShop) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyAttrTipPad(true, itemId, withShop, nullptr);
}

// The page state an upgrade or strengthen reads (the energy check is the upgrade's alone).
struct CostState {
    bool moneyCan = false;
    bool energyCan = true;
    int32_t buyTpid = 0;
    const std::vector<BagItemPtr>* needItem = nullptr;
};

// Opens the tip of the first shortage (gold, energy, a purchasable item, with checkItems a
// missing item) and returns false; true when nothing is short.
bool PassCosts(const CostState& s, bool checkItems) {
    if (!s.moneyCan) {
        ShowBuyGold();
        return false;
    }
    if (!s.energyCan) {
        ShowBuyTip(Pad_BuildEquip::kEnergyItem, false);
        return false;
    }
    if (s.buyTpid > 0) {
        ShowBuyTip(s.buyTpid, true);
        return false;
    }
    int32_t missing = 0;
    if (checkItems && !UIUtility::HasEngouchItem(s.needItem, &missing) && missing != 0) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                                                 {UIUtility::GetItemNameByItemId(missing)}),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
        return false;
    }
    return true;
}

}  // namespace

void Pad_BuildEquip::UpgradeSelected(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__UpgradeSelected_Int32_Void__Delegate", this, type);
    // A selected cell without a piece (a link to a slot the player does not wear) is no
    // selection: the page's costs are still those of the slot shown before.
    const int32_t pos = _currnBagItem ? SelectedSvrPos(*_currnBagItem) : 0;
    if (pos == 0 || !UpgradeClass) {
        ClickSound();
        return;
    }
    const CostState state{UpgradeClass->MoneyCan, UpgradeClass->EnerguCan, UpgradeClass->BuyTpid,
                          &UpgradeClass->needItem};
    // The automatic upgrade leaves a missing item that no shop sells to the server.
    if (!PassCosts(state, type == 2)) return;
    CServicesBuildEquip::SendBlackSmithLevelupInfo(pos, type);
    ClickSound();
}

void Pad_BuildEquip::OnClickUpPosLevel() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickUpPosLevel_Void__Delegate", this);
    UpgradeSelected(2);
}

void Pad_BuildEquip::OnClickAutoUpPosLevel() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickAutoUpPosLevel_Void__Delegate", this);
    UpgradeSelected(1);
}

void Pad_BuildEquip::OnClickStrong() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickStrong_Void__Delegate", this);
    const int32_t pos = _currnBagItem ? SelectedSvrPos(*_currnBagItem) : 0;
    if (pos == 0 || !StrengthenClass) {
        ClickSound();
        return;
    }
    const CostState state{StrengthenClass->MoneyCan, true, StrengthenClass->BuyTpid, &StrengthenClass->needItem};
    if (!PassCosts(state, true)) return;
    CServicesBuildEquip::SendBlacksmithStrong(0, pos, 0);
    ClickSound();
}

bool Pad_BuildEquip::CheckAvgUpLevel() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquip__CheckAvgUpLevel_Boolean__Delegate", this);
    if (_equipBagitems.size() == 0) return false;
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    const auto* table = LoadConfigManager::LevelUpCostContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    bool gold = false, energy = false, items = false, examined = false;
    int32_t toBuy = 0;
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell || !cell->ChildBagItem() || !cell->ChildBagItem()->bagItem() ||
            !cell->ChildBagItem()->bagItem()->ItemConfig)
            continue;
        const int32_t next = (forge ? forge->GetPosInfo(pos).level() : 0) + 1;
        const T_base_levelup_cost* row = table ? table->dict.Get(next) : nullptr;
        // A slot at its top level is passed over: it neither makes the check true nor decides
        // the tips.
        if (!row) continue;
        examined = true;
        gold = energy = items = false;
        toBuy = 0;
        const std::vector<ConfigStringDataBase>* costs = table->SplitData ? table->SplitData->GetSplitData(next) : nullptr;
        if (costs)
            for (const ConfigStringDataBase& group : *costs) {
                if (group.data.size() < 2) continue;
                if (!UIUtility::HasEngouchItem(group.data[0], group.data[1]) &&
                    Pad_ShoppingMallData::GetShopIDByItemID(group.data[0]) != 0) {
                    toBuy = group.data[0];
                    break;
                }
            }
        gold = role && role->gold >= int64_t(row->COST_MONEY);
        energy = role && role->Energy >= row->COST_ENERGY;
        items = toBuy == 0;
        if (gold && energy && items) return true;
    }
    // No slot has a next level: nothing to buy, nothing to send.
    if (!examined) return false;
    if (!gold) ShowBuyGold();
    if (!energy) ShowBuyTip(kEnergyItem, false);
    if (!items) {
        ShowBuyTip(toBuy, true);
        return false;
    }
    return gold && energy;
}

void Pad_BuildEquip::OnClickAvgUpLevel() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickAvgUpLevel_Void__Delegate", this);
    if (!CheckAvgUpLevel()) return;
    CServicesBuildEquip::SendBlackSmithAvgLevelupInfo();
    ClickSound();
}

void Pad_BuildEquip::OnClickEquipChain() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickEquipChain_Void__Delegate", this);
    if (EquipChainClass) EquipChainClass->ShowPanel(CurrentToggleIndex);
    ClickSound();
}
