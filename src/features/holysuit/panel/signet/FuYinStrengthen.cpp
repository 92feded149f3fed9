/*
 * Shows one selected signet slot at its present strengthen level and the next, and sends the
 * strengthen requests for it. List building, selection and row clicks are handed to
 * StrengthenListSteps, a friend that works directly on this page's private state. SetCurrnEqpData
 * takes a cell with its slot record, ranks the list again, then fills the two cells, the attribute
 * rows and, through SetNeedItem, the cost. SetNeedItem also leaves the shortage state that the
 * one-level click reads later. The click handlers change no level themselves; they send a request,
 * and the page shows whatever record it is given next.
 */
#include "features/holysuit/panel/signet/FuYinStrengthen.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_strong_cost.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/ForgePageCells.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/StrengthenListSteps.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"

using engine::Field;
using engine::Method;
using Cells = ForgePageCells;
using Steps = StrengthenListSteps;

// The fields listed are exactly those the header marks as set by the template, followed by the
// three click handlers. Page state such as the selected row or the shown level stays out of the
// list.
CORV_TYPE(FuYinStrengthen, engine::Behaviour, Field("EqpList", &FuYinStrengthen::EqpList),
          Field("NowBagItem", &FuYinStrengthen::NowBagItem), Field("NextBagItem", &FuYinStrengthen::NextBagItem),
          Field("StarsLevel", &FuYinStrengthen::StarsLevel), Field("NextLevel", &FuYinStrengthen::NextLevel),
          Field("NextLevelObj", &FuYinStrengthen::NextLevelObj), Field("PropertyList", &FuYinStrengthen::PropertyList),
          Field("NeedItem", &FuYinStrengthen::NeedItem), Field("NeedGold", &FuYinStrengthen::NeedGold),
          Field("Progress", &FuYinStrengthen::Progress), Field("ProgressNum", &FuYinStrengthen::ProgressNum),
          Field("StrengthenBtn", &FuYinStrengthen::StrengthenBtn),
          Field("OnKeyStrengthenBtn", &FuYinStrengthen::OnKeyStrengthenBtn),
          Field("MaxDesLab", &FuYinStrengthen::MaxDesLab), Field("desText", &FuYinStrengthen::desText),
          Field("HelpObj", &FuYinStrengthen::HelpObj), Method("OnClickStrong", &FuYinStrengthen::OnClickStrong),
          Method("OnClickOneLevelStrong", &FuYinStrengthen::OnClickOneLevelStrong),
          Method("OnClickHelp", &FuYinStrengthen::OnClickHelp));

namespace {

// Without a selected signet the cost lookups do not stop; they read the rows of this type instead.
constexpr int32_t kNoSignetType = 2;
// The integer under this key serves twice: as the item shown in the cost cell and as the item
// whose name appears in the shortage message.
constexpr const char* kCurrencyIconKey = "fuyinShengyuanIcon";

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void ClickSound() { StrengthenListSteps::ClickSound(); }

// Looked up again at each use and may be null, so callers test the result before reading slot
// records.
Pad_BuildEquipData* Forge() { return PadDataManager::Get<Pad_BuildEquipData>("BuildEquip"); }

// Without the data object the balance counts as 0, so a level with a positive cost then shows as
// not affordable.
int32_t Balance() {
    const auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    return data ? data->ShengYuanNum : 0;
}

void ShowCell(const engine::Ref<GuiBagItem>& cell, bool on) {
    if (cell) cell->gameObject()->SetActive(on);
}

}  // namespace

const FuYinStrengthen::CostLevels* FuYinStrengthen::StrongCostCof(int32_t type) {
    // The method is static, so nullptr stands where the other hooks pass the page.
    CORV_HOTFIX_HOOK(const FuYinStrengthen::CostLevels*, "__FuYinStrengthen__StrongCostCof_Int32_Dictionary__Delegate",
                     nullptr, type);
    // A table that is not loaded and a type without rows both give null, and callers treat them
    // alike: RankItem ranks with 0 levels and SetNeedItem shows the last-level state. The result
    // points into the loaded table, so callers must not free it.
    const auto* table = LoadConfigManager::StrongCostContainer;
    return table ? table->dictType.Find(type) : nullptr;
}

void FuYinStrengthen::Awake() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__Awake_Void__Delegate", this);
    // Keeps a second call from binding the help and texts again or loading a second effect.
    if (_setUp) return;
    _setUp = true;
    Steps::BindHelpAndTexts(*this, "FuYinStrengthen");
    engine::Ref<FuYinStrengthen> self(this);
    ForgeEffect::Load(transform(), [self](engine::Ref<engine::GameObject> eff) {
        // PlaySuccEff may have loaded and stored an effect while this load was running; that one
        // is kept, since it may already be attached and playing.
        if (self && eff && !self->_effObj) self->_effObj = eff;
    });
}

void FuYinStrengthen::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__OnDisable_Void__Delegate", this);
    // Keeps a success effect that was still playing from showing when the page is opened again.
    ForgeEffect::Hide(_effObj);
}

void FuYinStrengthen::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__OnDestroy_Void__Delegate", this);
    // The timer belongs to an effect replay and must not fire once the page is gone.
    ForgeEffect::Cancel(addTimerId);
}

void FuYinStrengthen::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__ShowPad_Boolean_Void__Delegate", this, isShow);
    // The object is activated before the list and the selection are filled. Hiding ends here and
    // leaves the selection as it is; the next opening selects afresh.
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    InitEqpList();
    SetSelectFirstItem();
}

void FuYinStrengthen::InitEqpList() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__InitEqpList_Void__Delegate", this);
    Steps::InitEqpList(*this, "FuYinStrengthen");
}

int32_t FuYinStrengthen::SelectedType() const {
    CORV_HOTFIX_HOOK(int32_t, "__FuYinStrengthen__SelectedType_Int32__Delegate", this);
    // The type follows the sub type of the selected item, so it changes with the selection and is
    // worked out on each call.
    const T_base_item* cfg = Steps::Config(_currnBagItem.get());
    return cfg ? EquipConst::GetSignetStrengthenTypeBySubType(cfg->SUB_TYPE) : kNoSignetType;
}

// Every signet is ranked by the last level of the selected signet's strengthen type.
void FuYinStrengthen::RankItem() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__RankItem_Void__Delegate", this);
    // The row count stands for the last level, which holds only while a type's rows run from 1
    // without gaps: rows for levels 1, 2 and 3 give 3.
    const CostLevels* levels = StrongCostCof(SelectedType());
    Steps::RankItem(_equipBagitems, BagPacks::Instance().SignetEquipmentPackIndexs,
                    levels ? int64_t(levels->Count()) : 0, "FuYinStrengthen");
}

void FuYinStrengthen::SetSelectFirstItem() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SetSelectFirstItem_Void__Delegate", this);
    Steps::SetSelectFirstItem(*this);
}

void FuYinStrengthen::SelectEquip(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SelectEquip_Int32_Void__Delegate", this, pos);
    Steps::SelectEquip(*this, pos);
}

void FuYinStrengthen::OnClickBagItem(SzStrengTempEqpItem* row) {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__OnClickBagItem_SzStrengTempEqpItem_Void__Delegate", this, row);
    Steps::OnClickBagItem(*this, row);
}

void FuYinStrengthen::SetCurrnItemPosData() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SetCurrnItemPosData_Void__Delegate", this);
    Steps::SetCurrnItemPosData(*this);
}

bool FuYinStrengthen::ShownLevelRose() const {
    CORV_HOTFIX_HOOK(bool, "__FuYinStrengthen__ShownLevelRose_Boolean__Delegate", this);
    if (_shownPos == 0) return false;
    const Pad_BuildEquipData* forge = Forge();
    // Compares the live slot record with the level remembered by SetCurrnEqpData: shown at 4 and
    // now 5 gives true, still 4 gives false. Ask before the page is refreshed, because the refresh
    // stores the new level and the answer becomes false.
    return forge && forge->GetPosInfo(_shownPos).stronglevel() > _shownLevel;
}

// The cell is taken by value because the ranking below may make another row's cell the right one.
// The slot record stays valid through that change, as the replacement is looked up by the same
// slot.
void FuYinStrengthen::SetCurrnEqpData(engine::Ref<GuiBagItem> cell, const Com::Message::playerPosInfoMsg& posinfo) {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SetCurrnEqpData_GuiBagItem_playerPosInfoMsg_Void__Delegate", this, cell,
                     &posinfo);
    if (!cell || !cell->bagItem() || !cell->bagItem()->ItemConfig) return;
    // The slot the page was given: ordering the list again may move its signet to another row
    // (it has just reached its last level), and the page keeps following that slot.
    const int32_t givenPos = EquipConst::GetSuitEquipSvrPosBySubType(cell->bagItem()->ItemConfig->SUB_TYPE);
    RankItem();
    for (const auto& row : _equipBagitems) {
        if (!row || !row->Item() || row->EqpPos() != givenPos) continue;
        // The selection moves only if there was one. All rows are unselected first, so that the
        // old row does not stay marked beside the new one.
        if (row != _currnBagItem && _currnBagItem) {
            Steps::Unselect(_equipBagitems);
            _currnBagItem = row;
            row->SetSelect(true);
        }
        // After ranking, the cell passed in may hold a different signet, so everything below reads
        // from the cell of the matching row.
        if (row->GuiBagItem()) cell = row->GuiBagItem();
        break;
    }
    const BagItemPtr& item = cell->bagItem();
    // Tested again because the cell may have been exchanged since the first test.
    if (!item || !item->ItemConfig) return;
    const T_base_item& cfg = *item->ItemConfig;
    const int32_t p = EquipConst::GetSuitEquipSvrPosBySubType(cfg.SUB_TYPE);
    const int32_t L = posinfo.stronglevel();
    const int32_t E = posinfo.strongexp();
    // Slot and level are stored together as the baseline for ShownLevelRose.
    _shownPos = p;
    _shownLevel = L;
    const std::string name = Text("ItemName", std::to_string(cfg.ITEM_ID));
    const std::string frame = UIUtility::GetItemQualFuYinColorName(cfg.QUALITY);
    struct Shown {
        engine::Ref<GuiBagItem> cell;
        BagItemPtr copy;
    };
    // Each display cell gets its own clone, so the page does not put the worn item itself into
    // them. Frame and name come from the one config row and are the same in both cells; a cell
    // that is not set is skipped without stopping the other.
    for (const Shown& s : {Shown{NextBagItem, item->CloneNextBagItem()}, Shown{NowBagItem, item->CloneBagItem()}}) {
        if (!s.cell) continue;
        s.cell->SetValue(GuiBagItem::Value(s.copy), false);
        s.cell->SetQualSprite(frame, "");
        s.cell->SetDownName(name, "", true);
        s.cell->SetBg("icon底", "");
    }
    if (Pad_BuildEquipData* forge = Forge()) {
        // The attributes are asked for by slot and level: a slot at level 4 fills the current
        // lists for 4 and the next lists for 5.
        forge->GetCurrnPosStrengthenPro(p, L, _curnProList, _curnExternProList, nullptr);
        forge->GetCurrnPosStrengthenPro(p, L + 1, _nextProList, _nextExternProList, nullptr);
    } else {
        engine::LogError("FuYinStrengthen: no forging data; the page shows no attributes");
        // Emptied so that the attributes of the signet shown before do not stay on the page.
        _curnProList.Clear();
        _curnExternProList.Clear();
        _nextProList.Clear();
        _nextExternProList.Clear();
    }
    Cells::SetText(StarsLevel, "Lv." + std::to_string(L));
    Cells::SetText(NextLevel, "Lv." + std::to_string(L + 1));
    SetNextAttRows();
    // When the next level yields no attributes, the current level's count decides, so the rows do
    // not vanish. With three attributes, rows 0 to 3 are shown and later ones hidden.
    const size_t n = _nextExternProList.Count() > 0 ? _nextExternProList.Count() : _curnExternProList.Count();
    for (size_t i = 0; i < PropertyList.size(); ++i) Cells::Show(PropertyList[i].Obj, i < n + 1);
    // Cost rows are keyed by the level they reach, so a slot at level 4 pays by row 5, while the
    // experience is what it has gathered so far.
    SetNeedItem(L + 1, E);
}

void FuYinStrengthen::SetNextAttRows() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SetNextAttRows_Void__Delegate", this);
    size_t i = 0;
    for (const auto& [att, value] : _nextExternProList) {
        // With more attributes than rows, the remaining ones are logged and left out instead of
        // running past the list.
        if (i >= PropertyList.size()) {
            engine::LogErrorF("FuYinStrengthen: {} attribute rows cannot show attribute {}", PropertyList.size(), att);
            break;
        }
        // The index moves on even when the attribute has no config row, which leaves a blank line
        // and keeps an earlier signet's text from showing there.
        Property& row = PropertyList[i++];
        const T_base_fighter_property* prop = Cells::FighterProperty(att, "FuYinStrengthen");
        if (!prop) {
            Cells::SetText(row.ProNextNum, "");
            Cells::SetText(row.ProNextName, "");
            continue;
        }
        // The rate list is searched by the same attribute id; null means it has no entry.
        const int32_t* rate = _nextProList.Find(att);
        // A rate attribute takes its number from the rate list; a row without one shows its own value.
        if (prop->IS_RATE != 0 && !rate)
            engine::LogWarningF("FuYinStrengthen: rate attribute {} of slot level has no rate entry; its value shows",
                                att);
        Cells::SetText(row.ProNextNum, Steps::AttValueText(*prop, rate, value, value));
        Cells::SetText(row.ProNextName, Cells::AttName(*prop));
    }
}

void FuYinStrengthen::SetNeedItem(int32_t level, int32_t exp) {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SetNeedItem_Int32_Int32_Void__Delegate", this, level, exp);
    // Stored before any return, so RefreshGoldAndItem can repeat this call when only the balance
    // has changed.
    _lastLevel = level;
    _lastExp = exp;
    const CostLevels* levels = StrongCostCof(SelectedType());
    // The level passed in is the one to be reached. With 10 cost rows, a slot at 9 asks for 10 and
    // can go on; a slot at 10 asks for 11 and is at its last level. This call must precede the
    // cost text below, because it clears that label.
    SetMaxLeveState(!levels || int64_t(levels->Count()) < int64_t(level));
    // Reset before the early return, or a slot without a cost row would keep the shortage of the
    // slot shown before.
    notEnoughItemId = 0;
    _notEnough = false;
    // Two steps can fail: the level may have no entry, and the entry may hold a null row.
    const T_base_strong_cost* const* found = levels ? levels->Find(level) : nullptr;
    if (!found || !*found) return;
    const T_base_strong_cost& row = **found;
    const int32_t icon = config::GeneralValues::TryGetInt(kCurrencyIconKey).value_or(0);
    const int32_t balance = Balance();
    // A balance equal to the cost is enough: 100 points pay a cost of 100, 99 do not.
    _notEnough = balance < row.COST_MONEY;
    if (NeedItem) NeedItem->SetValue(GuiBagItem::Value(icon), false);
    if (_notEnough) notEnoughItemId = icon;
    Cells::SetText(NeedGold, std::string(_notEnough ? UIConst::Font_C17 : UIConst::Font_C13) + std::to_string(balance) +
                                 "/" + std::to_string(row.COST_MONEY));
    if (NeedItem) {
        NeedItem->SetSpecialNum("", false, false, false);
        NeedItem->SetClickEffect(_notEnough);
    }
    Cells::SetText(ProgressNum, std::to_string(exp) + "/" + std::to_string(row.STRONG_EXP));
    if (Progress) {
        // Guards the division. Normally the bar shows the share gathered, so 30 of 120 gives 0.25.
        if (row.STRONG_EXP > 0)
            Progress->SetValue(float(exp) / float(row.STRONG_EXP));
        else {
            engine::LogErrorF("FuYinStrengthen: level {} needs no experience (STRONG_EXP {}); the bar shows full", level,
                              row.STRONG_EXP);
            Progress->SetValue(1.0f);
        }
    }
}

void FuYinStrengthen::SetMaxLeveState(bool isMax) {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SetMaxLeveState_Boolean_Void__Delegate", this, isMax);
    ShowCell(NeedItem, !isMax);
    if (Progress) Progress->gameObject()->SetActive(!isMax);
    Cells::Show(StrengthenBtn, !isMax);
    Cells::Show(OnKeyStrengthenBtn, !isMax);
    Cells::Show(NextLevelObj, !isMax);
    // Cleared in both states. Below the last level SetNeedItem writes the cost again right
    // afterwards; at the last level the label stays empty.
    Cells::SetText(NeedGold, "");
    for (Property& p : PropertyList) {
        Cells::Show(p.ProNextNum, !isMax);
        Cells::Show(p.ProNextName, !isMax);
    }
    Cells::Show(MaxDesLab, isMax);
}

void FuYinStrengthen::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__RefreshGoldAndItem_Void__Delegate", this);
    SetNeedItem(_lastLevel, _lastExp);
}

void FuYinStrengthen::SetProgrsNum(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__SetProgrsNum_Int32_Void__Delegate", this, num);
}

bool FuYinStrengthen::SelectedSlot(int32_t& pos, int32_t& type) const {
    CORV_HOTFIX_HOOK(bool, "__FuYinStrengthen__SelectedSlot_Int32_Int32_Boolean__Delegate", this, pos, type);
    const T_base_item* cfg = Steps::Config(_currnBagItem.get());
    // On false, pos and type are left untouched, so callers must not use them.
    if (!cfg) return false;
    pos = _currnBagItem->EqpPos();
    type = EquipConst::GetSignetStrengthenTypeBySubType(cfg->SUB_TYPE);
    return true;
}

void FuYinStrengthen::ShowNotEnough() const {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__ShowNotEnough_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowPopTipMessage(
        common::StringFormat::Format(Text("ItemNotEnough", "base"), UIUtility::GetItemNameByItemId(notEnoughItemId)),
        UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void FuYinStrengthen::OnClickStrong() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__OnClickStrong_Void__Delegate", this);
    int32_t pos = 0, type = 0;
    if (!SelectedSlot(pos, type)) return;
    // One point is enough here, unlike the one-level button, which needs the whole cost, because
    // this request spends whatever points there are.
    if (Balance() < 1) {
        ShowNotEnough();
    } else if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        // The confirmation captures slot and type by value, so the request goes to the slot
        // selected at the click even if the selection changes while the dialog is open. Declining
        // sends nothing.
        tips->ShowDialogTip(Text("FuYinStrengthen", "AllShengYuan"),
                            [type, pos] { CServicesBuildEquip::SendBlacksmithStrong(type, pos, kStrongAllPoints); },
                            [] {}, false, false);
    }
    ClickSound();
}

void FuYinStrengthen::OnClickOneLevelStrong() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__OnClickOneLevelStrong_Void__Delegate", this);
    int32_t pos = 0, type = 0;
    if (!SelectedSlot(pos, type)) return;
    // Short of points even when the currency's icon id is missing from the config.
    if (notEnoughItemId != 0 || _notEnough)
        ShowNotEnough();
    else
        CServicesBuildEquip::SendBlacksmithStrong(type, pos, kStrongOneLevel);
    ClickSound();
}

void FuYinStrengthen::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__PlaySuccEff_Void__Delegate", this);
    if (!NowBagItem || !NextBagItem) return;
    // The effect is switched off before it is moved, so it does not appear at its old place;
    // Replay starts it afterwards. It keeps its local scale and is centred on the target cell.
    auto attach = [](const engine::Ref<engine::GameObject>& eff, const engine::Ref<GuiBagItem>& target) {
        eff->SetActive(false);
        eff->transform()->SetParent(target->transform(), false);
        eff->transform()->SetLocalPosition({0, 0, 0});
    };
    // The usual case: the effect loaded by Awake or by an earlier call is reused.
    if (_effObj) {
        attach(_effObj, NextBagItem);
        ForgeEffect::Replay(_effObj, addTimerId);
        return;
    }
    engine::Ref<FuYinStrengthen> self(this);
    // Reached when no effect has been stored yet. The load may finish later, so the callback tests
    // the page and the target cell again before attaching.
    ForgeEffect::Load(NextBagItem->transform(), [self, attach](engine::Ref<engine::GameObject> eff) {
        if (!self || !eff || !self->NextBagItem) return;
        self->_effObj = eff;
        attach(eff, self->NextBagItem);
        ForgeEffect::Replay(eff, self->addTimerId);
    });
}

void FuYinStrengthen::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__FuYinStrengthen__OnClickHelp_Void__Delegate", this);
    Steps::ShowHelp(helpTip, "FuYinQhHelp");
}
