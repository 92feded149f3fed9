/*
 * Shows the worn equipment in cells and hands the selected piece to one of three tab pages.
 * Switching a toggle on runs LeftTogValueChange and ShowTab, which empties the cells, fills them
 * from the equipment pack with click handlers chosen for that tab, and selects a first suitable
 * piece. A selection passes through OnClickBagItem to SetCurrnItemPosData, which feeds the current
 * page. Result messages in ProcessEvent refresh the cells and the page but keep the selection. The
 * steps share CurrentToggleIndex, the position-to-cell map and _currnBagItem, so the tab index
 * must be stored before the cells are reset, and the cells reset before they are filled.
 */
#include "features/ghua/panel/Pad_Ghua.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/forge/HuanCaiPanle.h"
#include "features/equip/forge/TempGEqpItem.h"
#include "features/ghua/PadGhuaEvents.h"
#include "features/ghua/panel/ChuanQiPanle.h"
#include "features/ghua/panel/GhuaPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using Tab = Pad_Ghua::Tab;

// OnClickTipMask is not registered here because Awake attaches it to the mask in code.
CORV_TYPE(Pad_Ghua, PadBase, Field("LeftEquip", &Pad_Ghua::LeftEquip), Field("RightEquip", &Pad_Ghua::RightEquip),
          Field("PlayerLv", &Pad_Ghua::PlayerLv), Field("RoleCombptLabel", &Pad_Ghua::RoleCombptLabel),
          Field("CommonDes", &Pad_Ghua::CommonDes), Field("TipPanel", &Pad_Ghua::TipPanel),
          Field("TipMask", &Pad_Ghua::TipMask), Field("TipLab", &Pad_Ghua::TipLab),
          Field("PlayerMode", &Pad_Ghua::PlayerMode), Field("GHuaPanel", &Pad_Ghua::GHuaPanel),
          Field("HuanCaiPanle", &Pad_Ghua::HuanCaiPanle), Field("ChuanQiPanle", &Pad_Ghua::ChuanQiPanle),
          Method("LeftTogValueChange", &Pad_Ghua::LeftTogValueChange), Method("OnClose", &Pad_Ghua::OnClose),
          Method("OnClickTip", &Pad_Ghua::OnClickTip));

namespace {
// Tab index -> the name of its toggle in the template.
constexpr const char* kTabNames[] = {"ChuanQi", "Ghua", "HuanCai"};

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The sound hook is optional; while it is unset a click is simply silent.
void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void PopTip(const std::string& group, const std::string& key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text(group, key), UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

// A null cell, a cell without a child item and a record without config all give the same null
// piece, so callers need one test only. The static null exists because the result is returned by
// reference.
const BagItemPtr& PieceIn(const engine::Ref<TempGEqpItem>& cell) {
    static const BagItemPtr kNone;
    engine::Ref<GuiBagItem> item = cell ? cell->ChildBagItem() : engine::Ref<GuiBagItem>();
    // An emptied cell keeps a placeholder item of id 0 without a record.
    return item && item->bagItem() && item->bagItem()->ItemConfig ? item->bagItem() : kNone;
}
}  // namespace

// The list is short, so a linear search is enough: position 7 gives true, position 11 gives false.
// The method is static, hence the null instance passed to the hook.
bool Pad_Ghua::IsNotOpen(int32_t pos) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Ghua__IsNotOpen_Int32_Boolean__Delegate", nullptr, pos);
    return std::find(kNotOpenPos.begin(), kNotOpenPos.end(), pos) != kNotOpenPos.end();
}

void Pad_Ghua::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_ghua";
    InitEquipItem();
    if (TipMask) {
        // The handler holds a Ref and tests it when the click arrives, instead of relying on a
        // bare this pointer.
        engine::Ref<Pad_Ghua> self(this);
        UIEventListener::Get(TipMask)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickTipMask();
        };
    }
}

void Pad_Ghua::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__Start_Void__Delegate", this);
    PadBase::Start();
}

void Pad_Ghua::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadGhuaEvents>();
}

// Text keys follow a toggle's place in Toggles, not its object name: the second entry reads
// "leftTog_1". Reordering Toggles would therefore swap the captions. A toggle without a "Label"
// child, or whose child has no UILabel, keeps its text.
void Pad_Ghua::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        engine::Ref<engine::Transform> label = Toggles[i]->transform()->Find("Label");
        if (engine::Ref<UILabel> lab = label ? label->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>())
            lab->SetText(Text("padGhua", "leftTog_" + std::to_string(i)));
    }
    if (GHuaPanel) GHuaPanel->InitLanguage();
}

void Pad_Ghua::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    SetMask(isShow);
    // Hiding needs only the base call and the mask. Showing also rebuilds the model and refills
    // the cells, so that gear changed while the panel was hidden appears.
    if (!isShow) return;
    AddModeToPanel();
    InitEquipItem();
}

void Pad_Ghua::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__OnClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_Ghua::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__RefreshCurPadGoldAndItem_Void__Delegate", this);
    if (CurrentTab() == Tab::Ghua && GHuaPanel) GHuaPanel->RefreshGoldAndItem();
}

void Pad_Ghua::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (static_cast<PadGhuaEvents>(msg.msgId)) {
        case PadGhuaEvents::UpdateNewPro:
            if (GHuaPanel) GHuaPanel->UpdateNewPro();
            break;
        case PadGhuaEvents::OpenSubPanel: {
            auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg);
            // The index arrives from outside and is cast to Tab later, so it is checked first: 0
            // to 2 pass, while -1, 3 or a message of another type is logged and dropped.
            if (!m || m->Data() < 0 || m->Data() >= int32_t(std::size(kTabNames))) {
                engine::LogError("Pad_Ghua: OpenSubPanel without a tab index 0..2, ignored");
                break;
            }
            // Stored before the toggle is switched, so anything that runs during the switch
            // already gets the new tab from CurrentTab().
            CurrentToggleIndex = m->Data();
            SetCurrentToggle(m->Data());
            break;
        }
        case PadGhuaEvents::SetHuanCaiData:
            // The cells are refilled first, because the page is then fed from the selected cell.
            // The selection stays as it was, since SetSelectFirstItem is not called.
            SetEquipMentData();
            SetCurrnItemPosData(false);
            break;
        case PadGhuaEvents::SetEquipGhua: {
            auto* m = dynamic_cast<MsgOneParam<bool>*>(&msg);
            if (!m) engine::LogError("Pad_Ghua: SetEquipGhua without its result, taken as false");
            // A message of the wrong type leaves m null, which counts as a failed result; the
            // cells and the page are still refreshed below.
            if (GHuaPanel) GHuaPanel->SetEquipGhua(m && m->Data());
            SetEquipMentData();
            SetCurrnItemPosData(false);
            break;
        }
        default: break;
    }
}

// Cells are collected from the direct children of both columns on the first call only; later calls
// just reset and refill them. Child order matters, because ChangeEqpPosDataByIndex pairs cells
// with positions by index.
void Pad_Ghua::InitEquipItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__InitEquipItem_Void__Delegate", this);
    if (!itemsCollected_) {
        itemsCollected_ = true;
        auto collect = [](const engine::Ref<engine::GameObject>& column, std::vector<engine::Ref<TempGEqpItem>>& out) {
            out.clear();
            if (!column) return;
            for (int i = 0; i < column->transform()->childCount(); ++i)
                if (auto cell = column->transform()->GetChild(i)->gameObject()->GetComponent<TempGEqpItem>())
                    out.push_back(cell);
        };
        collect(LeftEquip, leftEqps);
        collect(RightEquip, rightEqps);
    }
    ChangeEqpPosDataByIndex();
    SetEquipMentData();
}

// Rebuilds the position-to-cell map and puts the cells back to their empty look and "no equipment"
// click. With the default lists the third left cell gets position 4 and the first right cell gets
// 11; cells or positions beyond the shorter list are left out. SetEquipMentData must follow, or
// worn pieces would stay hidden.
void Pad_Ghua::ChangeEqpPosDataByIndex() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__ChangeEqpPosDataByIndex_Void__Delegate", this);
    _equipBagitems.Clear();
    for (size_t i = 0; i < leftEqps.size() && i < leftEqpsPos.size(); ++i) _equipBagitems.Set(leftEqpsPos[i], leftEqps[i]);
    for (size_t i = 0; i < rightEqps.size() && i < rightEqpsPos.size(); ++i) _equipBagitems.Set(rightEqpsPos[i], rightEqps[i]);
    const bool labels = CurrentTab() == Tab::Ghua || CurrentTab() == Tab::HuanCai;
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell) continue;
        if (engine::Ref<GuiBagItem> item = cell->ChildBagItem()) {
            item->SetValue(GuiBagItem::Value{}, false);
            item->SetBg("pos_" + std::to_string(pos), item->DefaultAtlas, false);
            item->SetEquipLevel(0, 0);
            if (item->IconSprite) item->IconSprite->gameObject()->SetActive(true);
            item->SetCountLabel("");
            item->SetOnClickAction(nullptr, false);
        }
        // The click handler outlives this loop, so it takes its own copy of the position instead
        // of a reference into the map.
        const int32_t p = pos;
        cell->SetOnClickAction([p](TempGEqpItem&) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowDialogTip(Text("bagpage", "noEquip_" + std::to_string(p)), [] {
                    // The manager is looked up again because this callback runs later, when the
                    // earlier pointer may no longer hold.
                    if (UIToolTipManager* t = UIToolTipManager::Instance()) t->SetToolTipsHide();
                }, nullptr, false, false);
        });
        // The legend tab leaves the labels as the previous tab set them.
        if (labels) cell->SetNoOpenShow(IsNotOpen(pos));
    }
}

// Places worn pieces by the server position derived from their SUB_TYPE. It only fills: a cell
// with no matching piece keeps what ChangeEqpPosDataByIndex gave it. Handlers are picked for the
// tab current at the time of the call, so this must run again after a tab change.
void Pad_Ghua::SetEquipMentData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__SetEquipMentData_Void__Delegate", this);
    engine::Ref<Pad_Ghua> self(this);
    for (const auto& [key, eqp] : BagPacks::Instance().EquipmentPackIndexs) {
        if (!eqp || !eqp->ItemConfig) continue;
        const int32_t pos = EquipConst::GetEquipSvrPosBySubType(eqp->ItemConfig->SUB_TYPE);
        const engine::Ref<TempGEqpItem>* found = _equipBagitems.Find(pos);
        if (!found || !*found) continue;
        const engine::Ref<TempGEqpItem>& cell = *found;
        if (engine::Ref<GuiBagItem> item = cell->ChildBagItem()) item->SetValue(BagItemPtr(eqp), false);
        const bool hasGHua = !eqp->gHuaProMsg.empty();
        const Tab tab = CurrentTab();
        // A closed position is tested before missing G-hua. On the recolour tab a piece at
        // position 7 without G-hua therefore gives the "not open" tip, not the "no G-hua" one; on
        // the legend tab the same cell can be selected.
        if (tab != Tab::ChuanQi && IsNotOpen(pos)) {
            cell->SetOnClickAction([self](TempGEqpItem& c) {
                if (self) self->OnClickNoOpen(engine::Ref<TempGEqpItem>(&c));
            });
        } else if (tab == Tab::HuanCai && !hasGHua) {
            cell->SetOnClickAction([self](TempGEqpItem& c) {
                if (self) self->OnClickDontGHua(engine::Ref<TempGEqpItem>(&c));
            });
        } else {
            cell->SetOnClickAction([self](TempGEqpItem& c) {
                if (self) self->OnClickBagItem(engine::Ref<TempGEqpItem>(&c));
            });
        }
    }
}

void Pad_Ghua::ShowTab(Tab tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__ShowTab_NewSkillEnum_Void__Delegate", this, tab);
    // Must come first: the cell setup, the texts and the selection below all depend on the stored
    // index.
    CurrentToggleIndex = int32_t(tab);
    switch (tab) {
        case Tab::ChuanQi:
            if (HuanCaiPanle) HuanCaiPanle->SetActive(false);
            if (GHuaPanel) GHuaPanel->ShowGHuaPanel(false);
            if (ChuanQiPanle) ChuanQiPanle->SetActive(true);
            break;
        case Tab::Ghua:
            if (HuanCaiPanle) HuanCaiPanle->SetActive(false);
            if (ChuanQiPanle) ChuanQiPanle->SetActive(false);
            if (GHuaPanel) GHuaPanel->ShowGHuaPanel(true);
            break;
        // The G-hua page is not hidden here; LeftTogValueChange has already hidden it before
        // calling ShowTab. A new caller would have to do the same.
        case Tab::HuanCai:
            if (ChuanQiPanle) ChuanQiPanle->SetActive(false);
            if (HuanCaiPanle) HuanCaiPanle->SetActive(true);
            break;
    }
    const std::string index = std::to_string(CurrentToggleIndex);
    if (TipLab) TipLab->SetText(Text("ghua", "tip_" + index));
    if (CommonDes) CommonDes->SetText(Text("padGhua", "CommonTexts_" + index));
    // Reset, fill, then select: SetSelectFirstItem at the end searches the filled cells, so
    // running it earlier would find them empty.
    ChangeEqpPosDataByIndex();
    SetEquipMentData();
    ExtensionMethods::SetLabelColor(std::span<const engine::Ref<UIToggle>>(Toggles));
    SetSelectFirstItem();
}

void Pad_Ghua::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__LeftTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A toggle also reports being switched off, and other groups may share the callback, so only a
    // toggle of group 91 that is now on changes the tab.
    if (!t || !t->value() || t->group != kToggleGroup) return;
    if (GHuaPanel) GHuaPanel->ShowGHuaPanel(false);
    const std::string& name = t->gameObject()->name();
    // Tabs are told apart by the toggle's object name. Any name other than the first two opens the
    // recolour tab, so renaming a toggle in the template changes where it leads.
    if (name == kTabNames[0])
        ShowTab(Tab::ChuanQi);
    else if (name == kTabNames[1])
        ShowTab(Tab::Ghua);
    else
        ShowTab(Tab::HuanCai);
}

// Takes the first cell in map order that holds a suitable piece. If none does, a null cell still
// goes to OnClickBagItem, which removes the highlights and gives the page an empty selection.
void Pad_Ghua::SetSelectFirstItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__SetSelectFirstItem_Void__Delegate", this);
    _currnBagItem = {};
    engine::Ref<TempGEqpItem> first;
    for (const auto& [pos, cell] : _equipBagitems) {
        const BagItemPtr& piece = PieceIn(cell);
        if (!piece) continue;
        // Recolour needs an open position, existing G-hua attributes and the minimum level: a
        // level 49 piece is passed over, a level 50 one qualifies. The other tabs accept the first
        // worn piece.
        if (CurrentTab() == Tab::HuanCai &&
            (IsNotOpen(pos) || piece->gHuaProMsg.empty() || !piece->ItemConfig || piece->ItemConfig->LEVEL < kRecolourMinLevel))
            continue;
        first = cell;
        break;
    }
    OnClickBagItem(first);
}

// Clears the highlight on all cells before setting one, so at most one stays selected. A null or
// empty cell is accepted; PieceIn guards the access to its child item.
void Pad_Ghua::OnClickBagItem(engine::Ref<TempGEqpItem> item) {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__OnClickBagItem_TempGEqpItem_Void__Delegate", this, item);
    for (const auto& [pos, cell] : _equipBagitems)
        if (cell && cell->ChildBagItem()) cell->ChildBagItem()->SetSelect(false, "");
    _currnBagItem = item;
    if (PieceIn(item)) item->ChildBagItem()->SetSelect(true, "");
    SetCurrnItemPosData(true);
}

void Pad_Ghua::SetCurrnItemPosData(bool isResettingState) {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__SetCurrnItemPosData_Boolean_Void__Delegate", this, isResettingState);
    // A cell whose piece is gone is turned into a null reference, so a page receives either a cell
    // with a valid piece or nothing. The G-hua page takes the child item, the other two the cell
    // itself.
    const engine::Ref<TempGEqpItem> cell = PieceIn(_currnBagItem) ? _currnBagItem : engine::Ref<TempGEqpItem>();
    switch (CurrentTab()) {
        case Tab::HuanCai:
            if (HuanCaiPanle) HuanCaiPanle->SetCurrnEqpData(cell);
            break;
        case Tab::Ghua:
            if (GHuaPanel) GHuaPanel->SetCurrnItemData(cell ? cell->ChildBagItem() : engine::Ref<GuiBagItem>());
            break;
        case Tab::ChuanQi:
            if (ChuanQiPanle) ChuanQiPanle->SetCurrnEqpData(cell);
            break;
    }
    SetNameCarr();
}

void Pad_Ghua::SetNameCarr() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__SetNameCarr_Void__Delegate", this);
    // Repeated here because refreshes from ProcessEvent do not pass through OnClickBagItem, where
    // the highlight is first set.
    if (PieceIn(_currnBagItem)) _currnBagItem->ChildBagItem()->SetSelect(true, "");
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    if (RoleCombptLabel) RoleCombptLabel->SetText(UIUtility::GetHeadWord(role->combpt, "sq"));
    // For level 60 and career 1 this joins "60", the "level" text, two spaces and the text under
    // "carrer1".
    if (PlayerLv)
        PlayerLv->SetText(std::to_string(role->level) + Text("common", "level") + "  " +
                          Text("common", "carrer" + std::to_string(role->CAREER)));
}

// Needs both the model view and the look hook; if either is missing, or the hook returns no look,
// the model is left as it is.
void Pad_Ghua::AddModeToPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__AddModeToPanel_Void__Delegate", this);
    if (!PlayerMode || !BagPacksHooks::MainPlayerLook) return;
    const std::optional<BagPacksHooks::MainLook> look = BagPacksHooks::MainPlayerLook();
    if (!look) return;
    // A copy, so the job, sex and weapon changes below do not reach the look that was returned.
    // Without role data the job and sex from the look are kept.
    ModelEquipInfo info = look->styles;
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        info.Job = role->CAREER;
        info.Sex = int32_t(role->sex);
    }
    if (look->plotForbidsWeapon) info.RightWeaponStyle = 0;
    PlayerMode->SpawnGuiCharModel(info, kModelScale, {}, 0, 0);
}

// Shows a tip only; the selected piece and the page stay unchanged.
void Pad_Ghua::OnClickNoOpen(engine::Ref<TempGEqpItem> item) {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__OnClickNoOpen_TempGEqpItem_Void__Delegate", this, item);
    PopTip("padGhua", "notOpenGhua");
}

// Reached on the recolour tab for a piece with no G-hua attributes; like OnClickNoOpen it leaves
// the selection alone.
void Pad_Ghua::OnClickDontGHua(engine::Ref<TempGEqpItem> item) {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__OnClickDontGHua_TempGEqpItem_Void__Delegate", this, item);
    PopTip("buildequip", "noGhuaTip");
}

// Only shows the panel; its text was already set by ShowTab for the current tab. OnClickTipMask
// closes it again, without a sound.
void Pad_Ghua::OnClickTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__OnClickTip_Void__Delegate", this);
    if (TipPanel) TipPanel->SetActive(true);
    ClickSound();
}

void Pad_Ghua::OnClickTipMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Ghua__OnClickTipMask_Void__Delegate", this);
    if (TipPanel) TipPanel->SetActive(false);
}
