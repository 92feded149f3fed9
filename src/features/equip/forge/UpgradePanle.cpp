/*
 * Draws one worn piece's upgrade state and works out whether its next level can be paid for.
 * SetCurrnEqpData is the entry: it shows the piece, fills curExternList and nextExternList, writes
 * the two-column rows and then calls SetNeedItem with the level after the current one. SetNeedItem
 * switches between the normal and max-level look, fills the cost cells and leaves its verdict in
 * MoneyCan, EnerguCan, BuyTpid and needItem. It also remembers the level, so RefreshGoldAndItem
 * can redo the cost part alone. PlaySuccEff replays an effect object that Start or its own first
 * call loads and that is kept in _effObj.
 */
#include "features/equip/forge/UpgradePanle.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_item.h"
#include "config/LevelupConstData.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_levelup_cost.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/EquipConst.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(UpgradePanle, engine::Behaviour, Field("AutoUpgrade", &UpgradePanle::AutoUpgrade),
          Field("NowBagItem", &UpgradePanle::NowBagItem), Field("PropertyList", &UpgradePanle::PropertyList),
          Field("NeedItemGrid", &UpgradePanle::NeedItemGrid), Field("NeedGold", &UpgradePanle::NeedGold),
          Field("MaxDesLab", &UpgradePanle::MaxDesLab), Field("UpgradeBtn", &UpgradePanle::UpgradeBtn),
          Field("AutoUpgradeBtn", &UpgradePanle::AutoUpgradeBtn), Field("desText", &UpgradePanle::desText),
          Field("NeedGoldObj", &UpgradePanle::NeedGoldObj), Field("MaxLevelTex", &UpgradePanle::MaxLevelTex),
          Method("OnClickAutoUpgrade", &UpgradePanle::OnClickAutoUpgrade),
          Method("OnClickCloseAutoUpgrade", &UpgradePanle::OnClickCloseAutoUpgrade));

namespace {

// Enough or short: the cost colours of the forging pages.
constexpr const char* kEnough = "[198F4E]";
constexpr const char* kShort = "[E74444]";

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

const T_base_fighter_property* FighterProperty(int32_t id) {
    const auto* t = LoadConfigManager::FighterPropertyContainer;
    return t ? t->dictInt.Get(id) : nullptr;
}

}  // namespace

void UpgradePanle::Start() {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__Start_Void__Delegate", this);
    for (size_t i = 0; i < desText.size(); ++i)
        SetText(desText[i], common::GameTexts::Language("buildupgrade", "destext_" + std::to_string(i)));
    SetText(MaxDesLab, common::GameTexts::Language("buildupgrade", "levelmaxdes"));
    // PlaySuccEff may already have loaded the effect, and going on would start a second load for
    // the same cell.
    if (_effObj || !NowBagItem) return;
    engine::Ref<UpgradePanle> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (self && eff) self->_effObj = eff;
    });
}

void UpgradePanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__OnDestroy_Void__Delegate", this);
    ForgeEffect::Cancel(addTimerId);
}

void UpgradePanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__SetActive_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    // Hidden on opening as well as on closing, so a success effect from an earlier upgrade does
    // not show when the page comes back.
    ForgeEffect::Hide(_effObj);
}

bool UpgradePanle::SetAttRow(size_t row, int32_t attId, int32_t value, bool next) {
    CORV_HOTFIX_HOOK(bool, "__UpgradePanle__SetAttRow_Int32_Int32_Int32_Boolean_Boolean__Delegate", this, row, attId,
                     value, next);
    // An attribute beyond the last row of the list is dropped without a log and still counts as
    // success; false is kept for a missing property row.
    if (row >= PropertyList.size()) return true;
    Property& p = PropertyList[row];
    const T_base_fighter_property* prop = FighterProperty(attId);
    if (!prop) {
        engine::LogErrorF("UpgradePanle: attribute {} has no fighter-property row; its row stays empty", attId);
        SetText(next ? p.ProNextNum : p.ProNum, "");
        SetText(p.ProName, "");
        SetText(p.ProNextName, "");
        if (p.ProIcon) p.ProIcon->SetSpriteName("");
        return false;
    }
    const std::string value_text = "+" + UIUtility::GetAttStrByData(prop, float(value), false);
    SetText(next ? p.ProNextNum : p.ProNum, value_text);
    const std::string name = common::GameTexts::Language("buildequip", "property_" + std::to_string(prop->TYPE));
    SetText(p.ProName, name);
    SetText(p.ProNextName, name);
    if (p.ProIcon) p.ProIcon->SetSpriteName(prop->ICON);
    return true;
}

void UpgradePanle::SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo) {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__SetCurrnEqpData_GuiBagItem_playerPosInfoMsg_Void__Delegate", this, bagitem,
                     posinfo);
    if (!bagitem || !bagitem->bagItem() || !bagitem->bagItem()->ItemConfig) return;
    const BagItemPtr& piece = bagitem->bagItem();
    const int32_t level = posinfo.level();
    if (NowBagItem) {
        NowBagItem->SetValue(GuiBagItem::Value(piece->CloneBagItem()), false);
        NowBagItem->SetEquipLevel(level, 0);
        NowBagItem->SetDownName(common::GameTexts::Language("ItemName", std::to_string(piece->ItemConfig->ITEM_ID)), "",
                                true);
    }
    const int32_t slot = EquipConst::GetEquipSvrPosBySubType(piece->ItemConfig->SUB_TYPE);
    if (auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip")) {
        forge->GetEqpUpLevelProData(slot, level, curExternList);
        forge->GetEqpUpLevelProData(slot, level + 1, nextExternList);
    } else {
        // Both lists are members that still hold the previous piece's attributes, so they are
        // emptied when there is no data to refill them.
        curExternList.Clear();
        nextExternList.Clear();
    }
    const int32_t cur = UIUtility::GetEqpCpmbpt(&curExternList);
    const int32_t next = UIUtility::GetEqpCpmbpt(&nextExternList);
    struct Head {
        const char* key;
        const char* icon;
        int32_t now, next;
    };
    const Head heads[] = {{"arrlevel", "属性标志/pro_29", level, level + 1}, {"arrcombpt", "属性标志/pro_123", cur, next}};
    for (size_t i = 0; i < 2 && i < PropertyList.size(); ++i) {
        Property& p = PropertyList[i];
        const std::string name = common::GameTexts::Language("buildequip", heads[i].key);
        SetText(p.ProName, name);
        SetText(p.ProNextName, name);
        if (p.ProIcon) p.ProIcon->SetSpriteName(heads[i].icon);
        SetText(p.ProNum, std::to_string(heads[i].now));
        SetText(p.ProNextNum, std::to_string(heads[i].next));
    }
    // Rows that only nextExternList reaches get no current value below, so they read 0 rather than
    // a number left by another piece.
    for (size_t i = kFirstAttRow; i < PropertyList.size(); ++i) SetText(PropertyList[i].ProNum, "0");
    // An attribute the fighter-property table lacks leaves its row empty; the rest are drawn.
    size_t row = kFirstAttRow;
    // Rows are matched by position, not by attribute id: entry n of either list, counting from 0,
    // lands on row 2 + n. The row advances even when SetAttRow fails, which keeps the two columns
    // level. The second pass rewrites names and icons, so where both lists reach a row the next
    // level's attribute names it.
    for (const auto& [att, value] : curExternList) SetAttRow(row++, att, value, false);
    row = kFirstAttRow;
    for (const auto& [att, value] : nextExternList) SetAttRow(row++, att, value, true);
    // Three attributes at the next level show 2 + 3 = 5 rows. The current list decides only when
    // the next one is empty.
    const size_t shown = kFirstAttRow + (nextExternList.size() > 0 ? nextExternList.size() : curExternList.size());
    for (size_t i = 0; i < PropertyList.size(); ++i) Show(PropertyList[i].Obj, i < shown);
    SetNeedItem(level + 1);
}

void UpgradePanle::SetNeedItem(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__SetNeedItem_Int32_Void__Delegate", this, level);
    // This is the level being paid for, already one above the worn one, so a refresh passes it
    // back unchanged.
    _lastLevel = level;
    BuyTpid = 0;
    MoneyCan = true;
    const auto* table = LoadConfigManager::LevelUpCostContainer;
    // The list size stands in for the highest level: with 100 rows, a piece at level 100 asks for
    // 101, and 100 < 101 means max. A missing table also counts as max.
    SetMaxLeveState(!table || int64_t(table->list.size()) < int64_t(level));
    const T_base_levelup_cost* row = table ? table->dict.Get(level) : nullptr;
    if (!row) return;
    // All cells go off first because the code below turns on only those it fills; a level with
    // fewer items would otherwise keep old cells.
    if (NeedItemGrid)
        for (int i = 0; i < NeedItemGrid->childCount(); ++i) NeedItemGrid->GetChild(i)->gameObject()->SetActive(false);
    needItem.clear();
    // Gives an empty reference when the grid is missing or has too few children, so each use tests
    // the result.
    auto cell = [this](int index) -> engine::Ref<GuiBagItem> {
        if (!NeedItemGrid || index >= NeedItemGrid->childCount()) return {};
        return NeedItemGrid->GetChild(index)->gameObject()->GetComponent<GuiBagItem>();
    };
    const std::vector<ConfigStringDataBase>* costs = table->SplitData ? table->SplitData->GetSplitData(level) : nullptr;
    // Cell 0 is kept for energy, so two cost items take cells 1 and 2.
    int index = 1;
    if (costs) {
        for (const ConfigStringDataBase& group : *costs) {
            if (group.data.size() < 2) continue;  // the split table logs and drops these
            const int32_t item = group.data[0], count = group.data[1];
            engine::Ref<GuiBagItem> c = cell(index++);
            if (!c) {
                engine::LogErrorF("UpgradePanle: no cost cell for item {} of level {}", item, level);
                continue;
            }
            c->SetValue(item, BagItemType::Generic, count, false);
            const bool enough = UIUtility::HasEngouchItem(item, count);
            c->SetClickEffect(!enough);
            // Keeps the first short item that the shop sells: if the first cost is short but not
            // sold and the second is short and sold, the second is taken. 0 means there is none.
            if (!enough && BuyTpid < 1 && Pad_ShoppingMallData::GetShopIDByItemID(item) != 0) BuyTpid = item;
            // The special number writes the count's own label: cleared first, or it blanks the count.
            c->SetSpecialNum("", false, false, false);
            c->SetCountLabel(UIUtility::GetOwnItemStr(item, count, "/"));
            c->gameObject()->SetActive(true);
            needItem.push_back(c->bagItem());
        }
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // With no role both balances count as 0, so any cost above 0 shows as short.
    const int64_t gold = role ? role->gold : 0;
    const int32_t energy = role ? role->Energy : 0;
    MoneyCan = gold >= int64_t(row->COST_MONEY);
    // Holding 300 against a cost of 500 gives "[E74444]500"; an exact match counts as enough.
    SetText(NeedGold, std::string(MoneyCan ? kEnough : kShort) + std::to_string(row->COST_MONEY));
    EnerguCan = energy >= row->COST_ENERGY;
    if (engine::Ref<GuiBagItem> c = cell(0)) {
        c->SetValue(kEnergyItem, false);
        c->SetSpecialNum("", false, false, false);
        c->SetCountLabel(std::string(EnerguCan ? kEnough : kShort) + UIUtility::GetSuitBagItemNum(energy) + "/" +
                         UIUtility::GetSuitBagItemNum(row->COST_ENERGY));
        if (c->bagItem()) c->bagItem()->posType = PositionType::QuickToBuy;
        c->SetClickEffect(!EnerguCan);
        c->gameObject()->SetActive(true);
    }
    if (NeedItemGrid)
        if (engine::Ref<UIGrid> grid = NeedItemGrid->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

// Sets both looks from one flag, so each piece drawn undoes the state the last one left. At the
// top level the current values stay; the next values, the costs and the buttons go.
void UpgradePanle::SetMaxLeveState(bool isMax) {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__SetMaxLeveState_Boolean_Void__Delegate", this, isMax);
    if (NeedItemGrid) NeedItemGrid->gameObject()->SetActive(!isMax);
    for (Property& p : PropertyList)
        if (p.ProNextNum) p.ProNextNum->gameObject()->SetActive(!isMax);
    Show(UpgradeBtn, !isMax);
    Show(AutoUpgradeBtn, !isMax);
    Show(NeedGoldObj, !isMax);
    Show(MaxLevelTex, isMax);
    if (MaxDesLab) MaxDesLab->gameObject()->SetActive(isMax);
}

// Redoes the cost cells and payment flags against the present gold, energy and bag; the attribute
// rows are not redrawn. It needs an earlier SetNeedItem, since _lastLevel is 0 until then.
void UpgradePanle::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__RefreshGoldAndItem_Void__Delegate", this);
    SetNeedItem(_lastLevel);
}

void UpgradePanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__PlaySuccEff_Void__Delegate", this);
    if (_effObj) {
        ForgeEffect::Replay(_effObj, addTimerId);
        return;
    }
    if (!NowBagItem) return;
    engine::Ref<UpgradePanle> self(this);
    // On a first play the replay waits inside the callback, since there is no object to play
    // before the load delivers one. addTimerId is the handle OnDestroy cancels.
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (!self || !eff) return;
        self->_effObj = eff;
        ForgeEffect::Replay(eff, self->addTimerId);
    });
}

void UpgradePanle::OnClickAutoUpgrade() {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__OnClickAutoUpgrade_Void__Delegate", this);
    Show(AutoUpgrade, true);
}

void UpgradePanle::OnClickCloseAutoUpgrade() {
    CORV_HOTFIX_HOOK(void, "__UpgradePanle__OnClickCloseAutoUpgrade_Void__Delegate", this);
    Show(AutoUpgrade, false);
}
