/*
 * Turns a chosen piece into a filled recolour page and, on the button, into a request. DoShowPiece
 * looks up the row for the piece's slot and level and keeps it in _cof, which the cost, attribute,
 * bag list and request steps read, so it has to run before them. A tap on an offered slot fills
 * the bag list and remembers that slot in CurnClickItem; a tap on a list row puts the piece there
 * and closes the list. The cost step leaves its verdict in _itemSatisfied for the button, which
 * then gathers the backpack ids held by the slots.
 */
#include "features/equip/forge/RecolourPageBase.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/ForgePageCells.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(RecolourPageBase, engine::Behaviour, Field("NowBagItem", &RecolourPageBase::NowBagItem),
          Field("TempItem", &RecolourPageBase::TempItem), Field("NeedItems", &RecolourPageBase::NeedItems),
          Field("NeedEquips", &RecolourPageBase::NeedEquips), Field("AttNumLab", &RecolourPageBase::AttNumLab),
          Field("MaxDesLab", &RecolourPageBase::MaxDesLab), Field("HuanCaiBtn", &RecolourPageBase::HuanCaiBtn),
          Field("InfoObj", &RecolourPageBase::InfoObj), Field("BagPackgObj", &RecolourPageBase::BagPackgObj),
          Field("BagPackgTitle", &RecolourPageBase::BagPackgTitle), Field("BagItemsTs", &RecolourPageBase::BagItemsTs),
          Field("desText", &RecolourPageBase::desText));

namespace {
std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void ShowCell(const engine::Ref<GuiBagItem>& cell, bool on) {
    if (cell) cell->gameObject()->SetActive(on);
}
}  // namespace

// The key is looked up in the page's own group, so one key can give a different text on each page.
// Without a tooltip manager the message is dropped.
void RecolourPageBase::ShowMessage(const std::string& key) const {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__ShowMessage_String_Void__Delegate", this, key);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text(Group(), key), UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

std::string RecolourPageBase::NeedLevelText() const {
    CORV_HOTFIX_HOOK(std::string, "__RecolourPageBase__NeedLevelText_String__Delegate", this);
    return common::StringFormat::Format(Text(Group(), "needEqpLevel"), {_cof ? _cof->MIN_LEVEL : 0});
}

void RecolourPageBase::DoStart() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoStart_Void__Delegate", this);
    for (size_t i = 0; i < desText.size(); ++i) SetLabel(desText[i], Text(Group(), "destext_" + std::to_string(i)));
    SetLabel(MaxDesLab, Text(Group(), "levelmaxdes"));
    SetLabel(BagPackgTitle, Text(Group(), "BagTitle"));
    if (_effObj || !NowBagItem) return;
    engine::Ref<RecolourPageBase> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        // The load can finish late, so the page is tested first, and an effect that DoPlaySuccEff
        // has stored in the meantime is not replaced.
        if (self && eff && !self->_effObj) self->_effObj = eff;
    });
}

void RecolourPageBase::DoDestroy() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoDestroy_Void__Delegate", this);
    // DoPlaySuccEff hands this id to ForgeEffect::Replay; cancelling it here keeps a timer from
    // outliving the page.
    ForgeEffect::Cancel(addTimerId);
}

void RecolourPageBase::DoSetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoSetActive_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    // Runs for showing as well as hiding, so an effect left from an earlier success does not
    // appear when the page opens again.
    ForgeEffect::Hide(_effObj);
}

// Plays at once when the effect is loaded. Otherwise it loads one and plays it from the callback,
// so a success that comes before the load in DoStart has finished still shows.
void RecolourPageBase::DoPlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoPlaySuccEff_Void__Delegate", this);
    if (_effObj) {
        ForgeEffect::Replay(_effObj, addTimerId);
        return;
    }
    if (!NowBagItem) return;
    engine::Ref<RecolourPageBase> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (!self || !eff) return;
        self->_effObj = eff;
        ForgeEffect::Replay(eff, self->addTimerId);
    });
}

bool RecolourPageBase::DoShowPiece(const BagItemPtr& piece, bool copyGHua, int32_t& slot, int32_t& level) {
    CORV_HOTFIX_HOOK(bool, "__RecolourPageBase__DoShowPiece_BagItem_Boolean_Int32_Int32_Boolean__Delegate", this, piece,
                     copyGHua, slot, level);
    // A piece without its config row counts as no piece: slot and level are left unwritten, and
    // the caller must not use them.
    if (!piece || !piece->ItemConfig) {
        if (InfoObj) InfoObj->SetActive(false);
        return false;
    }
    if (InfoObj) InfoObj->SetActive(true);
    slot = EquipConst::GetEquipSvrPosBySubType(piece->ItemConfig->SUB_TYPE);
    level = piece->ItemConfig->LEVEL;
    const auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    _cof = forge ? forge->GetHuanCaisCofByPosLv(slot, level) : nullptr;
    if (NowBagItem) {
        // The cell gets a new item with selected fields copied, so the page does not show the
        // bag's own object. PlayerBackpackID is not among the copied fields, so do not rely on the
        // shown item to find the piece in the bag.
        BagItemPtr shown = BagItem::Create(BagItemType::Generic, piece->ItemId);
        shown->Num = piece->Num;
        shown->IsBinding = piece->IsBinding;
        shown->ItemConfig = piece->ItemConfig;
        shown->HuanCaiId = piece->HuanCaiId;
        if (copyGHua) {
            shown->gHuaProMsg = piece->gHuaProMsg;
            shown->addProMapMsg = piece->addProMapMsg;
        }
        NowBagItem->SetValue(shown, false);
        NowBagItem->SetDownName(Text("ItemName", std::to_string(piece->ItemId)), "", true);
    }
    return true;
}

bool RecolourPageBase::DoSetCurrnEqpData(const BagItemPtr& piece, bool copyGHua, int32_t& slot, int32_t& level,
                                         bool& recoloured) {
    CORV_HOTFIX_HOOK(bool,
                     "__RecolourPageBase__DoSetCurrnEqpData_BagItem_Boolean_Int32_Int32_Boolean_Boolean__Delegate",
                     this, piece, copyGHua, slot, level, recoloured);
    if (!DoShowPiece(piece, copyGHua, slot, level)) return false;
    recoloured = piece->HuanCaiId > 0;
    SetNeedItemFor(recoloured, slot, level);
    InitNeedEqpItemFor(recoloured);
    SetProFor(recoloured);
    if (HuanCaiBtn) HuanCaiBtn->SetActive(!recoloured);
    return true;
}

void RecolourPageBase::DoSetNeedItem(bool isHuanCai) {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoSetNeedItem_Boolean_Void__Delegate", this, isHuanCai);
    if (isHuanCai) {
        for (const auto& cell : NeedItems) ShowCell(cell, false);
        return;
    }
    // Starts true and is only lowered in the loop, so one short material is enough to block the
    // button, however many others are held.
    _itemSatisfied = true;
    if (!_cof) return;
    // Semicolons part the entries, and each is an id and a count. With "101,5;102,3" and three
    // cells, the first cell asks for 5 of item 101, the second for 3 of item 102, and the third
    // finds no entry and is hidden.
    const std::vector<std::string> entries = config::SplitKeep(_cof->COST_ITEM, ';');
    for (size_t i = 0; i < NeedItems.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = NeedItems[i];
        if (!cell) continue;
        // A cost list shorter than the cells leaves the extra cells hidden.
        const std::vector<std::string> pair =
            i < entries.size() ? config::SplitKeep(entries[i], ',') : std::vector<std::string>{};
        if (pair.size() < 2) {
            ShowCell(cell, false);
            continue;
        }
        const int32_t id = ExtensionMethods::ToInt(pair[0]);
        const int32_t count = ExtensionMethods::ToInt(pair[1]);
        ShowCell(cell, true);
        cell->SetValue(GuiBagItem::Value{id}, false);
        if (!UIUtility::GetOwnItemBool(id, count)) _itemSatisfied = false;
        cell->SetHaveNum(UIUtility::GetOwnItemStr(id, count, "/"), true);
    }
}

void RecolourPageBase::DoInitNeedEqpItem(bool isHuanCai) {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoInitNeedEqpItem_Boolean_Void__Delegate", this, isHuanCai);
    if (isHuanCai) {
        for (const auto& slot : NeedEquips) ShowCell(slot, false);
        return;
    }
    engine::Ref<RecolourPageBase> self(this);
    for (size_t i = 0; i < OfferedSlots() && i < NeedEquips.size(); ++i) {
        const engine::Ref<GuiBagItem>& slot = NeedEquips[i];
        if (!slot) continue;
        ShowCell(slot, true);
        // An empty value drops the piece chosen for the previous item; otherwise
        // DoOnClickHuanCaiBtn could still gather its backpack id.
        slot->SetValue(GuiBagItem::Value{}, false);
        slot->SetAddSpriteState(true);
        if (_cof) slot->SetDownName(NeedLevelText(), "", true);
        slot->SetOnClickAction([self](GuiBagItem& cell) {
            if (self) self->OpenBagPackgFor(engine::Ref<GuiBagItem>(&cell));
        }, true);
    }
}

void RecolourPageBase::DoSetPro() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoSetPro_Void__Delegate", this);
    proDataSb.clear();
    if (!_cof) {
        if (!KeepsAttTextWithoutRow()) SetLabel(AttNumLab, "");
        return;
    }
    for (const std::string& entry : config::SplitKeep(_cof->HUANCAI_PRO, ';')) {
        const std::vector<std::string> pair = config::SplitKeep(entry, ',');
        if (pair.size() < 2) continue;
        const T_base_fighter_property* prop = ForgePageCells::FighterProperty(ExtensionMethods::ToInt(pair[0]), Group());
        if (!prop) continue;
        // The break goes in front of an entry, and only after an earlier one was written, so
        // skipped entries leave no blank line. If the first of three entries names an unknown
        // attribute, the text is two lines with one break.
        if (!proDataSb.empty()) proDataSb += "\n";
        proDataSb += prop->NAME + ":" + "+" +
                     UIUtility::GetAttStrByData(prop, float(ExtensionMethods::ToInt(pair[1])), false);
    }
    SetLabel(AttNumLab, proDataSb);
}

void RecolourPageBase::DoOpenBagPackg(engine::Ref<GuiBagItem> clickItem) {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoOpenBagPackg_GuiBagItem_Void__Delegate", this, clickItem);
    if (BagPackgObj) BagPackgObj->SetActive(true);
    DoUpDataBagPackg();
    CurnClickItem = clickItem;
}

void RecolourPageBase::DoUpDataBagPackg() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoUpDataBagPackg_Void__Delegate", this);
    _bagItems.Clear();
    if (!_cof) return;
    // Every slot is checked, including the one being filled, so a piece already placed is not
    // offered again. An item with ItemId 0 stands for an empty slot and claims nothing.
    auto chosen = [this](int32_t backpackId) {
        for (const auto& slot : NeedEquips)
            if (slot && slot->bagItem() && slot->bagItem()->ItemId != 0 && slot->bagItem()->PlayerBackpackID == backpackId)
                return true;
        return false;
    };
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs) {
        if (!item || !item->ItemConfig) continue;
        const T_base_item& row = *item->ItemConfig;
        // Quality has to match exactly, while both level limits are included: a range of 60 to 70
        // takes 60 and 70 and refuses 59 and 71.
        if (row.QUALITY != _cof->REQUIRE_EQUIP_QUALITY || row.LEVEL < _cof->MIN_LEVEL || row.LEVEL > _cof->MAX_LEVEL) continue;
        if (chosen(id)) continue;
        _bagItems.Set(id, item);
    }
    DoSetSelectBagPackgItemsData();
}

engine::Ref<GuiBagItem> RecolourPageBase::DoCreateGhuaItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__RecolourPageBase__DoCreateGhuaItem_Object_GuiBagItem__Delegate", this,
                     parent);
    if (!TempItem || !parent) return {};
    engine::Ref<engine::GameObject> row = engine::Instantiate(TempItem->gameObject(), parent);
    row->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    row->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    // The new row already counts as a child, hence the minus one: the first row of an empty list
    // is named 0.
    row->SetName(std::to_string(parent->childCount() - 1));
    return row->GetComponent<GuiBagItem>();
}

void RecolourPageBase::DoSetSelectBagPackgItemsData() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoSetSelectBagPackgItemsData_Void__Delegate", this);
    if (!BagItemsTs) return;
    const int n = int(_bagItems.size());
    // Rows from earlier openings are reused and only the shortfall is created. The return on
    // failure matters: without a new child the count would not grow and the loop would not end.
    while (BagItemsTs->childCount() < n)
        if (!DoCreateGhuaItem(BagItemsTs)) return;
    engine::Ref<RecolourPageBase> self(this);
    int i = 0;
    for (const auto& [id, item] : _bagItems) {
        engine::Ref<GuiBagItem> row = BagItemsTs->GetChild(i++)->gameObject()->GetComponent<GuiBagItem>();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->SetValue(item, false);
        row->SetOnClickAction([self](GuiBagItem& cell) {
            if (self) self->SelectBagItemFor(engine::Ref<GuiBagItem>(&cell));
        }, true);
    }
    // The index carries on from the fill loop. With 5 rows from an earlier list and 3 pieces now,
    // rows 0 to 2 are filled and rows 3 and 4 are hidden.
    for (; i < BagItemsTs->childCount(); ++i) BagItemsTs->GetChild(i)->gameObject()->SetActive(false);
    if (engine::Ref<UIGrid> grid = BagItemsTs->gameObject()->GetComponent<UIGrid>()) grid->SetRepositionNow(true);
}

void RecolourPageBase::DoOnSelectBagItem(engine::Ref<GuiBagItem> item) {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoOnSelectBagItem_GuiBagItem_Void__Delegate", this, item);
    // Needs the slot remembered by DoOpenBagPackg; without it there is nowhere to put the piece,
    // and the list stays open.
    if (!_cof || !item || !CurnClickItem) return;
    CurnClickItem->SetValue(item->bagItem(), true);
    CurnClickItem->SetDownName(NeedLevelText(), "", true);
    DoOnClickCloseBagPackg();
}

void RecolourPageBase::DoOnClickCloseBagPackg() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoOnClickCloseBagPackg_Void__Delegate", this);
    if (BagPackgObj) BagPackgObj->SetActive(false);
}

void RecolourPageBase::DoOnClickHuanCaiBtn() {
    CORV_HOTFIX_HOOK(void, "__RecolourPageBase__DoOnClickHuanCaiBtn_Void__Delegate", this);
    // Materials are judged first, so a player short of both materials and pieces sees noItem. The
    // flag starts false, so a tap before any cost was drawn gives the same message.
    if (!_itemSatisfied) {
        ShowMessage("noItem");
        return;
    }
    if (!_cof || !NowBagItem || !NowBagItem->bagItem() || NowBagItem->bagItem()->ItemId == 0) return;
    _addPlayerBackpackIds.clear();
    for (const auto& slot : NeedEquips)
        if (slot && slot->bagItem() && slot->bagItem()->PlayerBackpackID > 0)
            _addPlayerBackpackIds.push_back(slot->bagItem()->PlayerBackpackID);
    // One filled slot gives a list of one and leads to noAddItem. The request takes its slot and
    // HUANCAI_ID from the row, and the page itself is not changed here.
    if (_addPlayerBackpackIds.size() == 2) {
        CServicesBuildEquip::SendEquipHuanCai(_cof->POS, _cof->HUANCAI_ID, _addPlayerBackpackIds);
        return;
    }
    ShowMessage("noAddItem");
}
