/*
 * Drives a panel that upgrades one equipment piece with a book, cost items, gold and optional
 * materials. SetCurrnItemData is the hub: it finds the piece's rule by sub type and level, shows
 * the book, costs and preview, empties the material cells and recomputes the odds. The material
 * cells themselves hold the chosen ids, so the point total, the remaining bag list and the final
 * request all read them back. OnClickGhua relies on the rule, position, odds and affordability
 * flag these steps leave behind.
 */
#include "features/ghua/panel/GhuaPanel.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_g_info.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tizhen.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/forge/ForgePageCells.h"
#include "features/ghua/panel/tempGhuaItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// OnCleckClearAddItem is not in this list because it needs the clicked button; Awake attaches it
// in code.
CORV_TYPE(GhuaPanel, engine::Behaviour, Field("CurrnGBookBagItem", &GhuaPanel::CurrnGBookBagItem),
          Field("NextEqpBagItem", &GhuaPanel::NextEqpBagItem), Field("NeedItems", &GhuaPanel::NeedItems),
          Field("NeedGold", &GhuaPanel::NeedGold), Field("AddMaterialPanle", &GhuaPanel::AddMaterialPanle),
          Field("AddItems", &GhuaPanel::AddItems), Field("ptAddHelp", &GhuaPanel::ptAddHelp),
          Field("ClearItemsBtns", &GhuaPanel::ClearItemsBtns),
          Field("SelectAddMaterialList", &GhuaPanel::SelectAddMaterialList),
          Field("tempGhuanItem", &GhuaPanel::tempGhuanItem), Field("CurnEqpName", &GhuaPanel::CurnEqpName),
          Field("SuccPanle", &GhuaPanel::SuccPanle), Field("PreProNames", &GhuaPanel::PreProNames),
          Field("NewProName", &GhuaPanel::NewProName), Field("NewPro", &GhuaPanel::NewPro),
          Field("SuccOdds", &GhuaPanel::SuccOdds), Field("SuccPt", &GhuaPanel::SuccPt),
          Field("GhuaDesLab", &GhuaPanel::GhuaDesLab), Field("ChildCloseBtns", &GhuaPanel::ChildCloseBtns),
          Method("OpenAddMaterialPanle", &GhuaPanel::OpenAddMaterialPanle),
          Method("OnCloseAddMaterialPanle", &GhuaPanel::OnCloseAddMaterialPanle),
          Method("OnClickPtHelpBtn", &GhuaPanel::OnClickPtHelpBtn), Method("OnClickGhua", &GhuaPanel::OnClickGhua),
          Method("OnClickBaoCun", &GhuaPanel::OnClickBaoCun), Method("OnClickFangQi", &GhuaPanel::OnClickFangQi),
          Method("CloseChildPanel", &GhuaPanel::CloseChildPanel));

namespace {
constexpr const char* kSlotBg = "材料槽";
constexpr const char* kSlotSelect = "技能选中";

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void PopTip(const std::string& group, const std::string& key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text(group, key), UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

// An item without a config row is worth 0 points, so it adds nothing to the odds.
int32_t PtOf(int32_t itemId) {
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
    return row ? row->PT : 0;
}

// An emptied cell keeps a placeholder item of id 0.
bool Holds(const engine::Ref<GuiBagItem>& cell) { return cell && cell->bagItem() && cell->bagItem()->ItemId != 0; }

// Both bounds are inclusive and both must hold.
bool Qualifies(const T_base_item& row) { return row.QUALITY >= GhuaPanel::kMinQuality && row.LEVEL >= GhuaPanel::kMinLevel; }

void Send(int32_t pos, int32_t gId, const std::vector<Com::Message::IntIntMapMsg>& list) {
    CServicesBuildEquip::SendEquipMentG(pos, gId, list);
}
}  // namespace

int32_t GhuaPanel::Odds(int32_t succ, float factor, int32_t points, int32_t need) {
    CORV_HOTFIX_HOOK(int32_t, "__GhuaPanel__Odds_Int32_Single_Int32_Int32_Int32__Delegate", nullptr, succ, factor,
                     points, need);
    // Enough points give certainty whatever the book's chance. A need of 0 with no points also
    // ends here, which keeps it out of the division below.
    if (points >= need) return 100;
    const float base = float(succ / 10) / 100.0f;
    const float share = float(points) / float(need);
    const float odds = (base + factor * ((1.0f - base) * share)) * 100.0f;
    // The cast cuts the fraction off, so 99.9 becomes 99 and OnClickGhua still asks for
    // confirmation.
    return int32_t(odds);
}

// Reads the selected cell at the time of the call, so a cell emptied since the selection counts as
// no piece. kNone is static because a reference to it is returned and must outlive the call.
const BagItemPtr& GhuaPanel::Piece() const {
    CORV_HOTFIX_HOOK(const BagItemPtr&, "__GhuaPanel__Piece_BagItem__Delegate", this);
    static const BagItemPtr kNone;
    return Holds(_curEqpBagItem) ? _curEqpBagItem->bagItem() : kNone;
}

// Rebuilt from the children on every call, in child order. A child without the component still
// takes up its place as an empty reference, which keeps the indexes in step with ClearButtons;
// callers must therefore test each entry.
std::vector<engine::Ref<GuiBagItem>> GhuaPanel::Slots() const {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<GuiBagItem>>, "__GhuaPanel__Slots_List__Delegate", this);
    std::vector<engine::Ref<GuiBagItem>> out;
    if (!AddItems) return out;
    for (int i = 0; i < AddItems->childCount(); ++i) out.push_back(AddItems->GetChild(i)->gameObject()->GetComponent<GuiBagItem>());
    return out;
}

std::vector<engine::Ref<engine::GameObject>> GhuaPanel::ClearButtons() const {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<engine::GameObject>>, "__GhuaPanel__ClearButtons_List__Delegate", this);
    std::vector<engine::Ref<engine::GameObject>> out;
    if (!ClearItemsBtns) return out;
    for (int i = 0; i < ClearItemsBtns->childCount(); ++i) out.push_back(ClearItemsBtns->GetChild(i)->gameObject());
    return out;
}

void GhuaPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__Awake_Void__Delegate", this);
    const auto* constants = LoadConfigManager::CommonConstantContainer;
    // The constant is in thousandths: 500 becomes a factor of 0.5. Without the constant the member
    // keeps the value it already has.
    if (constants && constants->dict.Get("1449")) gHuaObbsOff = float(LoadConfigManager::GetCommonConstant(1449)) / 1000.0f;
    GBookSubType = {std::to_string(LoadConfigManager::GetCommonConstant(1451))};
    // The clear buttons carry their slot index as their name; templates bind no arguments.
    engine::Ref<GhuaPanel> self(this);
    for (const auto& button : ClearButtons())
        UIEventListener::Get(button)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnCleckClearAddItem(go);
        };
    for (const auto& button : ChildCloseBtns) {
        // The panel to close is the button's direct parent, so moving a button deeper in the
        // hierarchy changes what it closes. A button without a parent is logged and skipped, and
        // the rest are still wired.
        engine::Ref<engine::Transform> parent = button ? button->transform()->parent() : engine::Ref<engine::Transform>();
        if (!parent) {
            engine::LogError("GhuaPanel: a child-panel close button is missing or has no panel above it");
            continue;
        }
        engine::Ref<engine::GameObject> child = parent->gameObject();
        UIEventListener::Get(button)->onClick = [self, child](engine::Ref<engine::GameObject>) {
            if (self) self->CloseChildPanel(child);
        };
    }
}

// Passing an empty item takes the clearing path, so the panel opens with no piece. OnClickGhua and
// OpenAddMaterialPanle then return early until one is selected.
void GhuaPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OnEnable_Void__Delegate", this);
    SetCurrnItemData({});
}

void GhuaPanel::ShowGHuaPanel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__ShowGHuaPanel_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

void GhuaPanel::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__InitLanguage_Void__Delegate", this);
    // Text keys follow the label order: the first label reads "destext_0", the second "destext_1".
    for (size_t i = 0; i < GhuaDesLab.size(); ++i) SetLabel(GhuaDesLab[i], Text("buildghua", "destext_" + std::to_string(i)));
    SetLabel(ptAddHelp, Text("padGhua", "ptAddHelp"));
}

// With the rule null, OnClickGhua stops at its first check, RefreshGoldAndItem has nothing to
// redraw and SetDefAddItemData leaves the material cells hidden.
void GhuaPanel::ClearRule() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__ClearRule_Void__Delegate", this);
    // A piece whose level no rule covers must not keep the previous piece's rule, book or
    // materials: the request would go out with another piece's rule.
    _currnGinfoCof = nullptr;
    needItemIsHave = false;
    if (CurrnGBookBagItem) CurrnGBookBagItem->SetValue(GuiBagItem::Value{}, false);
    if (NeedItems) ForgePageCells::HideChildren(NeedItems, 0);
    SetLabel(NeedGold, "");
}

// Selects a piece and rebuilds everything that depends on it. It also serves as the refresh after
// a server reply, when it is called again with the same cell, so any materials already placed are
// emptied whenever it runs to the end.
void GhuaPanel::SetCurrnItemData(engine::Ref<GuiBagItem> item) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetCurrnItemData_GuiBagItem_Void__Delegate", this, item);
    if (!item || !item->bagItem() || !item->bagItem()->ItemConfig) {
        ClearRightShow();
        _curEqpBagItem = {};
        return;
    }
    // The cell is kept, not its item, so a later refresh reads whatever the cell holds by then. It
    // is set before the quality check, which means a piece that fails the check stays selected.
    _curEqpBagItem = item;
    const BagItemPtr piece = item->bagItem();
    const T_base_item& cfg = *piece->ItemConfig;
    if (!Qualifies(cfg)) {
        PopTip("buildghua", "noquality");
        ClearRightShow();
        return;
    }
    // From quality 6 on the item id does not change, so the preview is a new item filled with the
    // piece's own count, binding and properties. Below 6 the preview is the target item named by
    // the piece's row in the other table.
    if (cfg.QUALITY >= 6) {
        if (NextEqpBagItem) {
            BagItemPtr next = BagItem::Create(BagItemType::Generic, piece->ItemId);
            next->Num = piece->Num;
            next->IsBinding = piece->IsBinding;
            next->ItemConfig = piece->ItemConfig;
            next->gHuaProMsg = piece->gHuaProMsg;
            next->addProMapMsg = piece->addProMapMsg;
            next->HuanCaiId = piece->HuanCaiId;
            NextEqpBagItem->SetValue(next, false);
        }
    } else {
        const auto* tizhen = LoadConfigManager::TiZhenContainer;
        const T_base_tizhen* row = tizhen ? tizhen->dict.Get(piece->ItemId) : nullptr;
        if (!row) {
            PopTip("buildghua", "noquality");
            return;
        }
        if (NextEqpBagItem) NextEqpBagItem->SetValue(GuiBagItem::Value{row->TARGET_ID}, false);
    }
    if (NextEqpBagItem) {
        // Done after both branches, since this plain look has to be applied after SetValue has
        // filled the cell.
        NextEqpBagItem->SetCountLabel("");
        NextEqpBagItem->SetQualSprite("", "");
        NextEqpBagItem->SetBg("", "");
    }
    SetLabel(CurnEqpName, Text("ItemName", std::to_string(cfg.ITEM_ID)));
    eqppos = EquipConst::GetEquipSvrPosBySubType(cfg.SUB_TYPE);
    const auto* table = LoadConfigManager::GhuaContainer;
    // One sub type has a list of rules, told apart by their level range.
    const std::vector<const T_base_g_info*>* rules = table ? table->dict.Find(cfg.SUB_TYPE) : nullptr;
    if (!rules) {
        engine::LogError("t_g_info not sub type " + std::to_string(cfg.SUB_TYPE));
        return;
    }
    _gInfoCofList = *rules;
    const T_base_g_info* found = nullptr;
    // Both ends of the range are inclusive and the first match wins. With rows for 1 to 50 and 51
    // to 100, a level 50 piece takes the first row and a level 51 piece the second.
    for (const T_base_g_info* r : _gInfoCofList)
        if (r && r->MIN_LEVEL <= cfg.LEVEL && cfg.LEVEL <= r->MAX_LEVEL) {
            found = r;
            break;
        }
    if (found) {
        _currnGinfoCof = found;
        if (CurrnGBookBagItem) {
            CurrnGBookBagItem->SetValue(GuiBagItem::Value{found->ITEM_ID}, false);
            CurrnGBookBagItem->SetHaveNum(UIUtility::GetOwnItemStr(found->ITEM_ID, 1, "/"), true);
            CurrnGBookBagItem->SetCountLabel("");
        }
        if (LoadConfigManager::GetItemBaseConfig(std::to_string(found->ITEM_ID))) SetNeedItem(found);
    } else {
        ClearRule();
    }
    // The order matters: the cells are emptied and shown according to the rule just chosen, and
    // then the odds are computed from them. The other way round, the odds would still count the
    // previous piece's materials.
    SetDefAddItemData();
    SetAddPtNum();
}

// Blanks the display but leaves the selected cell, the rule and the material cells alone. Emptying
// the book cell is what blocks a request, since OnClickGhua needs a book there.
void GhuaPanel::ClearRightShow() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__ClearRightShow_Void__Delegate", this);
    if (NeedItems) ForgePageCells::HideChildren(NeedItems, 0);
    SetLabel(CurnEqpName, "");
    SetLabel(SuccPt, "");
    SetLabel(SuccOdds, "");
    SetLabel(NeedGold, "");
    if (NextEqpBagItem) NextEqpBagItem->SetValue(GuiBagItem::Value{}, false);
    if (CurrnGBookBagItem) CurrnGBookBagItem->SetValue(GuiBagItem::Value{}, false);
}

// Shows the rule's costs and decides needItemIsHave, which starts true and falls to false on the
// first shortage. COST_ITEM is a list of id,count pairs: for "101,2;102,5" with 2 and 3 owned, the
// cells read 2/2 and 3/5 and the flag ends false.
void GhuaPanel::SetNeedItem(const T_base_g_info* gcof) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetNeedItem_T_base_g_info_Void__Delegate", this, gcof);
    needItemIsHave = true;
    if (NeedItems) ForgePageCells::HideChildren(NeedItems, 0);
    if (!gcof) return;
    if (!gcof->COST_ITEM.empty()) {
        const std::vector<std::string> entries = config::SplitKeep(gcof->COST_ITEM, ';');
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::vector<std::string> pair = config::SplitKeep(entries[i], ',');
            engine::Ref<GuiBagItem> cell = ForgePageCells::Cell(NeedItems, int(i));
            // A skipped entry leaves its cell hidden, and later entries keep their own index
            // instead of moving up.
            if (pair.size() < 2 || !cell) continue;
            const int32_t id = ExtensionMethods::ToInt(pair[0]);
            const int32_t need = ExtensionMethods::ToInt(pair[1]);
            const int32_t owned = BagPacks::Instance().GetItemNum(id);
            cell->gameObject()->SetActive(true);
            cell->SetValue(GuiBagItem::Value{id}, false);
            // The closing [-] ends the colour that the prefix opens, so it does not run on into
            // later text.
            cell->SetHaveNum(common::StringFormat::Format("{0}{1}/{2}[-]", {ForgePageCells::Colour(owned >= need), owned, need}),
                             true);
            cell->SetCountLabel("");
            if (owned < need) needItemIsHave = false;
        }
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the gold counts as missing, which also clears the flag.
    const bool gold = role && role->gold >= gcof->COST_MONEY;
    SetLabel(NeedGold, std::string(ForgePageCells::Colour(gold)) + UIUtility::FormatNum(gcof->COST_MONEY, 0));
    if (!gold) needItemIsHave = false;
}

// Puts the material cells back to empty. All of them are hidden first, then the first MAX_NUM are
// shown: with 6 cells and MAX_NUM 4, cells 0 to 3 appear. Without a rule none do.
void GhuaPanel::SetDefAddItemData() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetDefAddItemData_Void__Delegate", this);
    const std::vector<engine::Ref<GuiBagItem>> slots = Slots();
    const std::vector<engine::Ref<engine::GameObject>> clears = ClearButtons();
    engine::Ref<GhuaPanel> self(this);
    for (size_t i = 0; i < slots.size(); ++i) {
        const engine::Ref<GuiBagItem>& slot = slots[i];
        if (!slot) continue;
        slot->SetValue(GuiBagItem::Value{}, false);
        slot->SetAddSpriteState(true);
        slot->SetIndex(int32_t(i));
        slot->SetOnClickAction([self](GuiBagItem& cell) {
            if (self) self->ShowSelectGAddItemPanle(engine::Ref<GuiBagItem>(&cell));
        }, true);
        slot->SetBg(kSlotBg, "");
        slot->gameObject()->SetActive(false);
        if (i < clears.size() && clears[i]) clears[i]->SetActive(false);
    }
    if (!_currnGinfoCof) return;
    for (size_t i = 0; i < slots.size() && int32_t(i) < _currnGinfoCof->MAX_NUM; ++i)
        if (slots[i]) slots[i]->gameObject()->SetActive(true);
}

// Adds up the points of the placed materials and turns them into the odds shown and kept in
// _curnSuccOdds. It must run after any change to the cells or the book, because SelectGAddItes and
// OnClickGhua decide by the stored number.
void GhuaPanel::SetAddPtNum() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetAddPtNum_Void__Delegate", this);
    const BagItemPtr& piece = Piece();
    if (!piece || !piece->ItemConfig) return;
    int32_t points = 0;
    for (const auto& slot : Slots())
        if (Holds(slot)) points += PtOf(slot->bagItem()->ItemId);
    // With no book in its cell the base chance stays 0 and the odds come from the materials alone:
    // 30 of 60 points with a factor of 0.5 gives 25.
    int32_t succ = 0;
    if (Holds(CurrnGBookBagItem))
        for (const T_base_g_info* r : _gInfoCofList)
            if (r && r->ITEM_ID == CurrnGBookBagItem->bagItem()->ItemId) {
                succ = r->SUCC;
                break;
            }
    const int32_t need = piece->ItemConfig->G_PT;
    SetLabel(SuccPt, common::StringFormat::Format(Text("buildghua", "succpt"), {points, need}));
    _curnSuccOdds = Odds(succ, gHuaObbsOff, points, need);
    SetLabel(SuccOdds, common::StringFormat::Format(Text("buildghua", "succodds"), {_curnSuccOdds}));
}

// Redraws costs and affordability without emptying the material cells, unlike a full
// SetCurrnItemData.
void GhuaPanel::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__RefreshGoldAndItem_Void__Delegate", this);
    if (_currnGinfoCof) SetNeedItem(_currnGinfoCof);
}

void GhuaPanel::SetEquipGhua(bool data) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetEquipGhua_Boolean_Void__Delegate", this, data);
    // The success panel reads the selected piece, so it is filled before SetCurrnItemData, which
    // forgets the cell if it no longer holds an item.
    SetSuccPanel(data);
    if (_curEqpBagItem) _curEqpBagItem->SetSelect(true, "");
    SetCurrnItemData(_curEqpBagItem);
}

void GhuaPanel::UpdateNewPro() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__UpdateNewPro_Void__Delegate", this);
    SetCurrnItemData(_curEqpBagItem);
}

// Hiding needs no piece. For showing, the new properties are read from the worn equipment with the
// same PlayerBackpackID, not from the item in the selected cell.
void GhuaPanel::SetSuccPanel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetSuccPanel_Boolean_Void__Delegate", this, isShow);
    if (SuccPanle) SuccPanle->SetActive(isShow);
    const BagItemPtr& piece = Piece();
    if (!isShow || !piece) return;
    BagPacks::EquipRef worn;
    for (const auto& [key, eqp] : BagPacks::Instance().EquipmentPackIndexs)
        if (eqp && eqp->PlayerBackpackID == piece->PlayerBackpackID) {
            worn = eqp;
            break;
        }
    if (!worn) return;
    // The number of properties picks the title text and how many name labels light up: 3
    // properties use "GhuaProPreName_3" and three labels.
    const int32_t n = int32_t(worn->gHuaProMsg.size());
    SetPreProInfo(Text("padGhua", common::StringFormat::Format("GhuaProPreName_{0}", {n})), n);
    arrname.clear();
    arrnum.clear();
    for (const IntintMapMsg& pro : worn->gHuaProMsg) {
        const T_base_fighter_property* prop = ForgePageCells::FighterProperty(pro.Key, "GhuaPanel");
        if (!prop) continue;
        // Names and values go to two separate labels, so both strings get their line break
        // together; a property without a row is left out of both, which keeps the lines matched.
        if (!arrname.empty()) {
            arrname += "\n";
            arrnum += "\n";
        }
        arrname += prop->NAME;
        arrnum += "+" + UIUtility::GetAttStrByData(prop, float(pro.Value), false);
    }
    SetLabel(NewProName, arrname);
    SetLabel(NewPro, arrnum);
}

// Every lit label gets the same text. With count 3 and 5 labels, 0 to 2 are shown and 3 and 4
// hidden.
void GhuaPanel::SetPreProInfo(const std::string& name, int32_t count) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetPreProInfo_String_Int32_Void__Delegate", this, name, count);
    for (size_t i = 0; i < PreProNames.size(); ++i) {
        if (!PreProNames[i]) continue;
        const bool on = int32_t(i) < count;
        PreProNames[i]->gameObject()->SetActive(on);
        if (on) PreProNames[i]->SetText(name);
    }
}

void GhuaPanel::OpenAddMaterialPanle() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OpenAddMaterialPanle_Void__Delegate", this);
    const BagItemPtr& piece = Piece();
    if (!piece || !piece->ItemConfig) return;
    // Checked again here because SetCurrnItemData keeps a piece selected even after refusing it.
    if (!Qualifies(*piece->ItemConfig)) {
        PopTip("buildghua", "noquality");
        return;
    }
    if (AddMaterialPanle) AddMaterialPanle->SetActive(true);
    const std::vector<engine::Ref<GuiBagItem>> slots = Slots();
    // Without any cells an empty reference is passed on; nothing is highlighted, but the material
    // list is still filled.
    ShowSelectGAddItemPanle(slots.empty() ? engine::Ref<GuiBagItem>() : slots[0]);
}

void GhuaPanel::OnCloseAddMaterialPanle() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OnCloseAddMaterialPanle_Void__Delegate", this);
    if (AddMaterialPanle) AddMaterialPanle->SetActive(false);
}

// The highlight is visual only: a material picked afterwards goes into the first empty cell, not
// necessarily the highlighted one.
void GhuaPanel::ShowSelectGAddItemPanle(engine::Ref<GuiBagItem> item) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__ShowSelectGAddItemPanle_GuiBagItem_Void__Delegate", this, item);
    for (const auto& slot : Slots())
        if (slot) slot->SetSelect(false, kSlotSelect);
    if (item) item->SetSelect(true, kSlotSelect);
    UpDateBagItems();
}

// Lists what is left in the bag after subtracting the materials already in cells. With 3 of one
// item owned and two cells holding it, the row shows 1; a third placement removes the row.
void GhuaPanel::UpDateBagItems() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__UpDateBagItems_Void__Delegate", this);
    bagItems = BagPacks::Instance().GetItemIdsByPt();
    // Tested before the subtraction, so placing the last material does not hide the cells and
    // bring up the help text.
    if (AddItems) AddItems->gameObject()->SetActive(!bagItems.empty());
    if (ptAddHelp) ptAddHelp->gameObject()->SetActive(bagItems.empty());
    for (const auto& slot : Slots()) {
        if (!Holds(slot)) continue;
        const int32_t id = slot->bagItem()->ItemId;
        int32_t* count = bagItems.Find(id);
        if (!count) continue;
        if (*count > 1)
            --*count;
        else
            bagItems.Remove(id);
    }
    engine::Ref<GhuaPanel> self(this);
    SetSelectItesData(bagItems, [self](tempGhuaItem& row) {
        if (self) self->SelectGAddItes(row);
    }, SelectAddMaterialList);
}

// Rows are reused: missing ones are created, the first n are filled and shown, and surplus ones
// from a longer list are hidden, not destroyed.
void GhuaPanel::SetSelectItesData(const common::OrderedMap<int32_t, int32_t>& items,
                                  const std::function<void(tempGhuaItem&)>& action, engine::Ref<engine::Transform> list) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SetSelectItesData_Dictionary_Action_Transform_Void__Delegate", this, &items,
                     &action, list);
    if (!list) return;
    const int n = int(items.size());
    // Leaving when no row comes back matters, because without a template the child count would
    // never grow and the loop would not end.
    while (list->childCount() < n)
        if (!CreateGhuaItem(list)) return;
    int i = 0;
    for (const auto& [id, count] : items) {
        engine::Ref<tempGhuaItem> row = list->GetChild(i++)->gameObject()->GetComponent<tempGhuaItem>();
        if (!row) continue;
        row->SetData(id, count);
        row->SetOnClickAction(action);
        row->gameObject()->SetActive(true);
    }
    for (; i < list->childCount(); ++i) list->GetChild(i)->gameObject()->SetActive(false);
    // Laid out last, once it is settled which rows are shown.
    if (engine::Ref<UIGrid> grid = list->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

engine::Ref<tempGhuaItem> GhuaPanel::CreateGhuaItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<tempGhuaItem>, "__GhuaPanel__CreateGhuaItem_Transform_tempGhuaItem__Delegate", this, parent);
    if (!tempGhuanItem || !parent) return {};
    engine::Ref<engine::GameObject> row = engine::Instantiate(tempGhuanItem, parent);
    row->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    row->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    // The new row is already counted as a child at this point, so the first one is named "0".
    row->SetName(std::to_string(parent->childCount() - 1));
    return row->GetComponent<tempGhuaItem>();
}

void GhuaPanel::SelectGAddItes(tempGhuaItem& item) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__SelectGAddItes_tempGhuaItem_Void__Delegate", this, &item);
    // The odds are whole numbers, so this refuses more materials from 100 on.
    if (_curnSuccOdds > 99) {
        PopTip("padGhua", "succFull");
        return;
    }
    const std::vector<engine::Ref<GuiBagItem>> slots = Slots();
    for (const auto& slot : slots)
        if (slot) slot->SetSelect(false, "");
    if (_currnGinfoCof) {
        const std::vector<engine::Ref<engine::GameObject>> clears = ClearButtons();
        engine::Ref<GhuaPanel> self(this);
        // Takes the first empty cell among those the rule allows, so a gap left by a cleared cell
        // is filled before later ones. When all are full, nothing is placed.
        for (size_t i = 0; i < slots.size() && int32_t(i) < _currnGinfoCof->MAX_NUM; ++i) {
            const engine::Ref<GuiBagItem>& slot = slots[i];
            if (!slot || Holds(slot)) continue;
            slot->SetValue(GuiBagItem::Value{item.ItemId}, false);
            slot->SetCountLabel("");
            slot->SetAddSpriteState(false);
            slot->SetSelect(true, kSlotSelect);
            slot->SetQualSprite("", "");
            slot->SetBg(kSlotBg, "");
            slot->SetOnClickAction([self](GuiBagItem& cell) {
                if (self) self->ShowSelectGAddItemPanle(engine::Ref<GuiBagItem>(&cell));
            }, true);
            if (i < clears.size() && clears[i]) clears[i]->SetActive(true);
            PopTip("buildghua", "addtips");
            break;
        }
    }
    // The list refresh comes last because item is one of the rows it refills, and its id may be
    // different afterwards.
    SetAddPtNum();
    UpDateBagItems();
}

void GhuaPanel::OnCleckClearAddItem(engine::Ref<engine::GameObject> button) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OnCleckClearAddItem_GameObject_Void__Delegate", this, button);
    if (!button) return;
    const int32_t i = ExtensionMethods::ToInt(button->name());
    const std::vector<engine::Ref<GuiBagItem>> slots = Slots();
    // The index comes from text, so it is checked against the cells before use.
    if (i < 0 || size_t(i) >= slots.size() || !slots[size_t(i)]) return;
    const engine::Ref<GuiBagItem>& slot = slots[size_t(i)];
    slot->SetValue(GuiBagItem::Value{}, false);
    slot->SetAddSpriteState(true);
    slot->SetIndex(i);
    engine::Ref<GhuaPanel> self(this);
    slot->SetOnClickAction([self](GuiBagItem& cell) {
        if (self) self->ShowSelectGAddItemPanle(engine::Ref<GuiBagItem>(&cell));
    }, true);
    slot->SetBg(kSlotBg, "");
    button->SetActive(false);
    // The material is offered again by the refreshed list, since its cell no longer counts against
    // the bag.
    UpDateBagItems();
    SetAddPtNum();
}

void GhuaPanel::OnClickPtHelpBtn() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OnClickPtHelpBtn_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(Text("padGhua", "ptHelp"), true, engine::Vector3{0, 0, 0});
}

// Sends the upgrade request, after a confirmation when success is not certain. Piece, book and
// rule must all be present; a shortage of cost items or gold only shows a tip.
void GhuaPanel::OnClickGhua() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OnClickGhua_Void__Delegate", this);
    if (!Piece() || !Holds(CurrnGBookBagItem) || !_currnGinfoCof) return;
    if (!needItemIsHave) {
        PopTip("buildghua", "noprop");
        return;
    }
    std::vector<Com::Message::IntIntMapMsg> list;
    for (const auto& slot : Slots()) {
        if (!Holds(slot)) continue;
        // One entry of value 1 per filled cell, without merging: cells holding 7, 7 and 9 give
        // (7,1), (7,1) and (9,1).
        Com::Message::IntIntMapMsg& e = list.emplace_back();
        e.set_key(slot->bagItem()->ItemId);
        e.set_value(1);
    }
    // Copied into locals so the dialog's callback sends what was chosen at the click, even if
    // another piece is selected while it is open.
    const int32_t pos = eqppos;
    const int32_t gId = _currnGinfoCof->G_ID;
    if (_curnSuccOdds >= 100) {
        Send(pos, gId, list);
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(Text("buildghua", "equipghuatips"), {_curnSuccOdds}),
                            [pos, gId, list] { Send(pos, gId, list); }, [] {}, false, true);
}

// Hides the result without sending anything.
void GhuaPanel::OnClickBaoCun() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OnClickBaoCun_Void__Delegate", this);
    SetSuccPanel(false);
}

void GhuaPanel::OnClickFangQi() {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__OnClickFangQi_Void__Delegate", this);
    SetSuccPanel(false);
}

// Flips the active state instead of forcing it off: from a button inside a visible panel this
// closes it, but a call with a hidden panel would show it.
void GhuaPanel::CloseChildPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__GhuaPanel__CloseChildPanel_GameObject_Void__Delegate", this, go);
    if (go) go->SetActive(!go->activeSelf());
}
