/*
 * Drives the forging panel: it keeps the equipment cells keyed by server slot, the open page and
 * the selected cell, and passes the slot's data to the page that shows it. A tab change sets
 * CurrentToggleIndex, blanks the cells, fills in the worn pieces, picks a first suitable cell and
 * hands its record to the page. Incoming messages re-read the same records through ProcessEvent
 * and keep the selection. Cells must be collected, then blanked by ChangeEqpPosDataByIndex, then
 * filled by SetEquipMentData, because each step builds on the one before. CurrentToggleIndex is
 * the shared state that the red dots, badges, clicks, scores and chain stages depend on.
 */
#include "features/equip/forge/Pad_BuildEquip.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_item.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_equipment_chain_pro.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/EquipChain.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/InlayPanle.h"
#include "features/equip/forge/StrengthenPanle.h"
#include "features/equip/forge/HuanCaiPanle.h"
#include "features/equip/forge/LianHuaPanle.h"
#include "features/equip/forge/TempEqpItem.h"
#include "features/equip/forge/UpgradePanle.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "features/equip/PadBuildEquipEvents.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using Page = Pad_BuildEquip::ForgeEnum;

// Each quoted name is paired by hand with a member, so renaming a member does not change the
// registered name. The two have to be kept in step.
CORV_TYPE(Pad_BuildEquip, PadBase, Field("LeftEquip", &Pad_BuildEquip::LeftEquip),
          Field("BottomEquip", &Pad_BuildEquip::BottomEquip), Field("RightEquip", &Pad_BuildEquip::RightEquip),
          Field("EffParent", &Pad_BuildEquip::EffParent), Field("PlayerName", &Pad_BuildEquip::PlayerName),
          Field("PlayerLv", &Pad_BuildEquip::PlayerLv), Field("CheckReward", &Pad_BuildEquip::CheckReward),
          Field("PlayerMode", &Pad_BuildEquip::PlayerMode), Field("LinkDes", &Pad_BuildEquip::LinkDes),
          Field("LinkNum", &Pad_BuildEquip::LinkNum), Field("ButtonName", &Pad_BuildEquip::ButtonName),
          Field("CommonDesObj", &Pad_BuildEquip::CommonDesObj), Field("CommonDes", &Pad_BuildEquip::CommonDes),
          Field("EquipChainClass", &Pad_BuildEquip::EquipChainClass), Field("UpgradeClass", &Pad_BuildEquip::UpgradeClass),
          Field("LianHuaClass", &Pad_BuildEquip::LianHuaClass), Field("HuanCaiClass", &Pad_BuildEquip::HuanCaiClass),
          Field("RoleCombptLabel", &Pad_BuildEquip::RoleCombptLabel), Field("StrengthenClass", &Pad_BuildEquip::StrengthenClass),
          Field("InlayClass", &Pad_BuildEquip::InlayClass),
          Method("OnToggleChanged", &Pad_BuildEquip::OnToggleChanged), Method("OnClose", &Pad_BuildEquip::OnClose),
          Method("OnClickUpPosLevel", &Pad_BuildEquip::OnClickUpPosLevel),
          Method("OnClickAutoUpPosLevel", &Pad_BuildEquip::OnClickAutoUpPosLevel),
          Method("OnClickAvgUpLevel", &Pad_BuildEquip::OnClickAvgUpLevel),
          Method("OnClickStrong", &Pad_BuildEquip::OnClickStrong),
          Method("OnClickEquipChain", &Pad_BuildEquip::OnClickEquipChain));

namespace {

// Each page: its tab's name in the template, whether it shows the chain-bonus block, and the key
// (group "buildequip") of its description when it shows the description block instead.
struct PageRow {
    Page page;
    std::string_view tab;
    bool chainBlock;
    // Empty on the chain-block pages; OnToggleChanged then leaves the text of CommonDes as it was.
    std::string_view description;
};
// OnToggleChanged searches this by tab name, so the order of the rows carries no meaning. The page
// value, not the row number, becomes CurrentToggleIndex.
constexpr PageRow kPages[] = {
    {Page::EquipUpLevel, "shengji", true, ""},   {Page::EquipStronge, "qianghua", true, ""},
    {Page::EquipInlay, "xiangqian", true, ""},  {Page::EquipLianHua, "xilian", false, "lianhuades"},
    {Page::EquipHuanCai, "huancai", false, "huancaides"},
};

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Callers test the result for null and fall back to an empty record, or skip the step that needs
// the data.
Pad_BuildEquipData* Forge() { return PadDataManager::Get<Pad_BuildEquipData>("BuildEquip"); }

const RoleInfo* Role() { return PlayerManager::characterInfo; }

// The worn piece in server slot pos (none when the slot is empty).
BagPacks::EquipRef WornAt(int32_t pos) {
    // The worn pack is keyed by bag id, not by slot, so the slot is worked out from each piece's
    // SUB_TYPE and the first match wins. Pieces without an ItemConfig are passed over.
    for (const auto& [bagId, eqp] : BagPacks::Instance().EquipmentPackIndexs)
        if (eqp && eqp->ItemConfig && EquipConst::GetEquipSvrPosBySubType(eqp->ItemConfig->SUB_TYPE) == pos) return eqp;
    return {};
}

bool NoRecolour(int32_t pos) {
    return std::find(std::begin(Pad_BuildEquip::kNoRecolourPos), std::end(Pad_BuildEquip::kNoRecolourPos), pos) !=
           std::end(Pad_BuildEquip::kNoRecolourPos);
}

// A true result means ChildBagItem(), its bagItem() and the ItemConfig are all present.
// SetNameCarr, OnClickBagItem and SetCurrnItemPosData rely on this when they use the child item
// without testing it again.
bool HoldsEquipment(const TempEqpItem& cell) {
    const engine::Ref<GuiBagItem> item = cell.ChildBagItem();
    return item && item->bagItem() && item->bagItem()->ItemConfig && item->bagItem()->type() == BagItemType::Equement;
}

// The red records of the five pages, in page order (none without the data object's record).
std::array<const BuildEquipLeftRed*, Pad_BuildEquip::kPageCount> PageReds(const Pad_BuildEquipData* forge) {
    // Value-initialised, so every entry is a null pointer; SetItemRed and CheckThisRedPoint both
    // test for that.
    if (!forge || !forge->EquipRed) return {};
    const BuildEquipRed& r = *forge->EquipRed;
    // Callers index this array by CurrentToggleIndex or by the page's number, so the order has to
    // follow the ForgeEnum values. The pointers lead into the data object's own record and are not
    // owned here.
    return {&r.UpLevelRed, &r.StrongeRed, &r.InlayRed, &r.LianHuaRed, &r.HuanCaiRed};
}

// Gives null when the message carries another parameter type, which lets each case decide between
// a default and ignoring it. The pointer leads into the message, so it must not be kept after the
// handler returns.
template <class T>
const T* Payload(CorvEventFrame::MsgBase& msg) {
    auto* m = dynamic_cast<MsgOneParam<T>*>(&msg);
    return m ? &m->Data() : nullptr;
}

}  // namespace

// ---- lifecycle ----

void Pad_BuildEquip::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__Awake_Void__Delegate", this);
    // The base goes first because it may already run InitGameObject, which sets created_. The
    // check below then keeps the set-up from being done twice.
    PadBase::Awake();
    // The framework runs these on awake only for some panels; this one needs them once, made.
    if (!created_) {
        InitGameObject();
        InitUiEvents();
    }
}

void Pad_BuildEquip::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__InitGameObject_Void__Delegate", this);
    created_ = true;
    _redObjs.clear();
    // Bounded by both counts: with three entries in LeftReds, pages 0 to 2 get a red dot and the
    // others have no entry in _redObjs, so CheckThisRedPoint does not visit them.
    for (int32_t i = 0; i < kPageCount && size_t(i) < LeftReds.size(); ++i) _redObjs[Page(i)] = LeftReds[size_t(i)];
}

void Pad_BuildEquip::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < Toggles.size(); ++i) {
        // The label sits on the third child, GetChild(2), so a toggle with fewer than three
        // children is skipped. Toggle 0 takes the text togglename_0, toggle 1 takes togglename_1,
        // and so on.
        if (!Toggles[i] || Toggles[i]->transform()->childCount() < 3) continue;
        if (auto lab = Toggles[i]->transform()->GetChild(2)->gameObject()->GetComponent<UILabel>())
            lab->SetText(Text("buildequip", "togglename_" + std::to_string(i)));
    }
    if (LinkDes) LinkDes->SetText(Text("buildequip", "linkdes"));
    if (ButtonName) ButtonName->SetText(Text("buildequip", "chakanbtn"));
}

void Pad_BuildEquip::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__InitUiEvents_Void__Delegate", this);
    if (!PlayerMode) return;
    // The drag handler outlives this call, so it carries its own Ref and tests it on every drag.
    engine::Ref<Pad_BuildEquip> self(this);
    UIEventListener::Get(PlayerMode->gameObject())->onDrag = [self](engine::Ref<engine::GameObject> go, engine::Vector2 d) {
        if (self) self->OnDragObject(go, d);
    };
}

void Pad_BuildEquip::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__Start_Void__Delegate", this);
    PadBase::Start();
    InitEquipItem();
}

void Pad_BuildEquip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registered before the request goes out, so that the panel is already listening when a
    // message comes back in response.
    RegistMsgId<PadBuildEquipEvents>();
    CServicesBuildEquip::SendPlayerposInfo();
    CheckThisRedPoint();
}

void Pad_BuildEquip::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnDestroy_Void__Delegate", this);
    PadBase::OnDestroy();
    // PlayOpenEqpSuccEff hands this timer id to ForgeEffect::Replay by reference, so the id
    // cancelled here is the one from the latest replay.
    ForgeEffect::Cancel(_addTimerId);
}

std::string Pad_BuildEquip::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_BuildEquip__GetCallBackUrl_String__Delegate", this);
    // Built from the open tab at the time of the call: with CurrentToggleIndex 3 the result is
    // openui_buildequip_3. The string is also left in needCallBackUrl.
    needCallBackUrl = "openui_buildequip_" + std::to_string(CurrentToggleIndex);
    return needCallBackUrl;
}

void Pad_BuildEquip::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    SetMask(isShow);
    // Name, chain stage and model are set again on every show, so changes made while the panel was
    // hidden are picked up. Hiding stops at the slot effect and leaves the cells and the selection
    // as they are.
    if (isShow) {
        SetNameCarr();
        SetLinkData();
        AddModeToPanel();
    } else {
        ForgeEffect::Hide(_effObj);
    }
}

void Pad_BuildEquip::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_BuildEquip::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__RefreshCurPadGoldAndItem_Void__Delegate", this);
    // Just the open page is refreshed. The others receive their data through SetCurrnItemPosData
    // once their tab is chosen.
    switch (CurrentPage()) {
        case Page::EquipUpLevel:
            if (UpgradeClass) UpgradeClass->RefreshGoldAndItem();
            break;
        case Page::EquipStronge: if (StrengthenClass) StrengthenClass->RefreshGoldAndItem(); break;
        case Page::EquipInlay: if (InlayClass) InlayClass->SetCurrnSelectStone(); break;
        case Page::EquipLianHua:
            if (LianHuaClass) LianHuaClass->RefreshGoldAndItem();
            break;
        case Page::EquipHuanCai:
            if (HuanCaiClass) HuanCaiClass->RefreshGoldAndItem();
            break;
    }
}

// ---- UI messages ----

bool Pad_BuildEquip::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    // Lets every message through. ProcessEvent drops a message when this returns false.
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquip__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_BuildEquip::Refresh() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__Refresh_Void__Delegate", this);
    // The red records are recomputed first because SetEquipMentData copies them onto the cells; in
    // the other order the cells would show the previous state.
    CheckThisRedPoint();
    SetEquipMentData();
    // False marks a refresh of the piece already on show. A click or a tab change passes true
    // instead, and the inlay and refine pages receive the flag.
    SetCurrnItemPosData(false);
}

void Pad_BuildEquip::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (static_cast<PadBuildEquipEvents>(msg.msgId)) {
        case PadBuildEquipEvents::SetCurrnItemPosData:
            Refresh();
            // New levels can complete a chain stage, so the stage line is worked out again after
            // the records.
            SetLinkData();
            break;
        case PadBuildEquipEvents::SetBesetState: {
            Refresh();
            // A message without its bool is logged and then handled as false, so the inlay page
            // still gets a state.
            const bool* state = Payload<bool>(msg);
            if (!state) engine::LogError("Pad_BuildEquip: SetBesetState without its bool, taken as false");
            if (InlayClass) InlayClass->SetBesetState(state && *state);
            SetLinkData();
            break;
        }
        case PadBuildEquipEvents::SetStoneUpLevelData:
            Refresh();
            if (InlayClass) InlayClass->SetStoneUpLevelData();
            if (InlayClass) InlayClass->SetStoneUpLevelBestState();
            SetLinkData();
            break;
        case PadBuildEquipEvents::SetStoneCuiQuData:
            Refresh();
            SetEquipMentData();
            if (InlayClass) InlayClass->SetStoneCuiQuData();
            break;
        case PadBuildEquipEvents::SetHuanCaiData:
        // Recolour and refine have no chain stage to count, so SetLinkData is not needed here. The
        // cells are refilled before the selected record goes to the page.
        case PadBuildEquipEvents::SetEquipXiLian:
            SetEquipMentData();
            SetCurrnItemPosData(false);
            break;
        case PadBuildEquipEvents::SetCurrentToggle:
            if (const int32_t* page = Payload<int32_t>(msg))
                SetCurrentToggle(*page);
            else
                engine::LogError("Pad_BuildEquip: SetCurrentToggle without its page, ignored");
            break;
        case PadBuildEquipEvents::ExtraProData:
            // Both numbers must be int32_t for the cast to succeed. They go to the refine page
            // whichever tab is open.
            if (auto* two = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&msg)) {
                if (LianHuaClass) LianHuaClass->ExtraProData(two->Data(), two->DataTwo());
            } else {
                engine::LogError("Pad_BuildEquip: ExtraProData without its two numbers, ignored");
            }
            break;
        case PadBuildEquipEvents::SelectEquip:
            if (const int32_t* pos = Payload<int32_t>(msg))
                SelectEquip(*pos);
            else
                engine::LogError("Pad_BuildEquip: SelectEquip without its slot, ignored");
            break;
        case PadBuildEquipEvents::PlayerSuccEff: PlaySuccEff(); break;
        case PadBuildEquipEvents::PlayOpenEqpSuccEff:
            if (const int32_t* pos = Payload<int32_t>(msg)) PlayOpenEqpSuccEff(*pos);
            break;
        default: break;
    }
}

// ---- cells ----

void Pad_BuildEquip::InitEquipItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__InitEquipItem_Void__Delegate", this);
    if (!itemsCollected_) {
        // Set before anything else because ChangeEqpPosDataByIndex calls back into this method
        // while the flag is false. Setting it later would let the two call each other without end.
        // If a tab change comes before Start, the cells are therefore still collected in time.
        itemsCollected_ = true;
        auto collect = [](const engine::Ref<engine::GameObject>& column, std::vector<engine::Ref<TempEqpItem>>& out) {
            out.clear();
            if (!column) return;
            // The position in this list later picks the server slot. Children without a
            // TempEqpItem are left out and do not use up a position.
            for (int i = 0; i < column->transform()->childCount(); ++i)
                if (auto cell = column->transform()->GetChild(i)->gameObject()->GetComponent<TempEqpItem>()) out.push_back(cell);
        };
        collect(LeftEquip, leftEqps);
        collect(RightEquip, rightEqps);
    }
    if (!_effObj && EffParent) {
        engine::Ref<Pad_BuildEquip> self(this);
        // Loaded ahead of the first use. PlayOpenEqpSuccEff may have stored an effect of its own
        // by the time the callback runs, and in that case this one does not replace it.
        ForgeEffect::Load(EffParent, [self](engine::Ref<engine::GameObject> eff) {
            if (self && eff && !self->_effObj) self->_effObj = eff;
        });
    }
    ChangeEqpPosDataByIndex();
    SetEquipMentData();
}

// Puts every cell back to its empty look: no item, level 0, the slot's own background and a click
// that explains the empty slot. SetEquipMentData has to follow, since it gives the worn pieces
// back their icon and their real click.
void Pad_BuildEquip::ChangeEqpPosDataByIndex() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__ChangeEqpPosDataByIndex_Void__Delegate", this);
    if (!itemsCollected_) InitEquipItem();
    _equipBagitems.Clear();
    // The i-th cell of a column belongs to the i-th slot number of that column, and the shorter
    // list sets the limit. Six cells with five slot numbers leave the sixth cell out of the map,
    // so it is neither filled nor selectable.
    for (size_t i = 0; i < leftEqps.size() && i < leftEqpsPos.size(); ++i) _equipBagitems.Set(leftEqpsPos[i], leftEqps[i]);
    for (size_t i = 0; i < rightEqps.size() && i < rightEqpsPos.size(); ++i)
        _equipBagitems.Set(rightEqpsPos[i], rightEqps[i]);
    engine::Ref<Pad_BuildEquip> self(this);
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell) continue;
        if (engine::Ref<GuiBagItem> item = cell->ChildBagItem()) {
            item->SetValue(GuiBagItem::Value{}, false);
            item->SetEquipLevel(0, 0);
            item->SetBg("pos_" + std::to_string(pos), item->DefaultAtlas, false);
        }
        const int32_t p = pos;
        cell->SetOnClickAction([p](TempEqpItem&) {
            UIToolTipManager* tips = UIToolTipManager::Instance();
            if (tips) {
                tips->ShowDialogTip(Text("bagpage", "noEquip_" + std::to_string(p)), [] {
                    // The tip manager is fetched again because this runs later, when the dialog
                    // calls back, and the earlier pointer may no longer hold.
                    if (UIToolTipManager* t = UIToolTipManager::Instance()) t->SetToolTipsHide();
                }, nullptr, false, false);
            }
            ClickSound();
        });
        cell->SetLianHuaInfoObj(false);
    }
}

void Pad_BuildEquip::SetItemRed(const BuildEquipLeftRed* record, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetItemRed_BuildEquipLeftRed_Int32_Void__Delegate", this, record, pos);
    // Without a record the dot stays as it was; with a record that has no entry for this slot, the
    // dot is switched off.
    if (!record) return;
    const auto* cell = _equipBagitems.Find(pos);
    if (!cell || !*cell || !(*cell)->ChildBagItem()) return;
    const auto* entry = record->Items.Find(pos);
    (*cell)->ChildBagItem()->ShowRedPoint(entry && entry->CanRed());
}

void Pad_BuildEquip::SetBadge(TempEqpItem& cell, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetBadge_Object_Int32_Void__Delegate", this, &cell, pos);
    engine::Ref<GuiBagItem> item = cell.ChildBagItem();
    if (!item) return;
    auto* forge = Forge();
    const Com::Message::playerPosInfoMsg rec = forge ? forge->GetPosInfo(pos) : Com::Message::playerPosInfoMsg{};
    // Pages other than strengthen and level-up show 0. For a record with level 12 and stronglevel
    // 7, the badge is 12 on the level-up page, 7 on the strengthen page and 0 on inlay.
    int32_t level = 0;
    if (CurrentPage() == Page::EquipStronge) level = rec.stronglevel();
    if (CurrentPage() == Page::EquipUpLevel) level = rec.level();
    item->SetEquipLevel(level, CurrentToggleIndex);
}

// Picks what a click on a worn piece does, for the page open at this moment. The choice is stored
// in the cell, so it has to be made again after each tab change, which SetEquipMentData does.
void Pad_BuildEquip::SetCellClick(TempEqpItem& cell, int32_t pos, bool hasGHua) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetCellClick_Object_Int32_Boolean_Void__Delegate", this, &cell, pos,
                     hasGHua);
    engine::Ref<Pad_BuildEquip> self(this);
    // Tested before the missing gHua data, so a slot closed to recolouring gives the "not open"
    // tip even when its piece has none either.
    if (CurrentPage() == Page::EquipHuanCai && NoRecolour(pos)) {
        cell.SetOnClickAction([self](TempEqpItem& c) {
            if (self) self->OnClickNoOpen(engine::Ref<TempEqpItem>(&c));
        });
    } else if (CurrentPage() == Page::EquipHuanCai && !hasGHua) {
        cell.SetOnClickAction([self](TempEqpItem& c) {
            if (self) self->OnClickDontGHua(engine::Ref<TempEqpItem>(&c));
        });
    } else {
        cell.SetOnClickAction([self](TempEqpItem& c) {
            if (self) self->OnClickBagItem(engine::Ref<TempEqpItem>(&c));
        });
    }
}

void Pad_BuildEquip::SetEquipMentData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetEquipMentData_Void__Delegate", this);
    Pad_BuildEquipData* forge = Forge();
    const std::array<const BuildEquipLeftRed*, kPageCount> reds = PageReds(forge);
    // Protects the read of reds below, which would run past the array with an index outside 0 to
    // kPageCount - 1.
    const bool knownPage = CurrentToggleIndex >= 0 && CurrentToggleIndex < kPageCount;
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell) continue;
        if (knownPage) {
            cell->SetNoOpenShow(CurrentPage() == Page::EquipHuanCai && NoRecolour(pos));
            cell->SetLianHuaInfoObj(CurrentPage() == Page::EquipLianHua);
            SetItemRed(reds[size_t(CurrentToggleIndex)], pos);
        }
        // Every cell gets its slot's record, including slots with nothing worn. The steps after
        // the next check need a worn piece.
        cell->SetData(forge ? forge->GetPosInfo(pos) : Com::Message::playerPosInfoMsg{});
        const BagPacks::EquipRef eqp = WornAt(pos);
        // An empty slot keeps the look and the click that ChangeEqpPosDataByIndex gave it.
        if (!eqp) continue;
        engine::Ref<GuiBagItem> item = cell->ChildBagItem();
        if (!item) continue;
        // On the refine page a masked cell shows its slot background instead of the icon. The
        // continue skips SetValue and SetCellClick, so the worn piece is not handed to it in this
        // pass.
        if (CurrentPage() == Page::EquipLianHua && cell->MskState() != TempEqpItem::kNoMask) {
            if (item->IconSprite) item->IconSprite->gameObject()->SetActive(false);
            item->SetBg("pos_" + std::to_string(pos), item->DefaultAtlas, false);
            continue;
        }
        item->SetValue(BagItemPtr(eqp), false);
        SetCellClick(*cell, pos, !eqp->gHuaProMsg.empty());
        // Needed because the refine page may have hidden this icon in the masked branch above, and
        // leaving that page has to bring it back.
        if (item->IconSprite) item->IconSprite->gameObject()->SetActive(true);
        // The child item's own click is emptied; the action that SetCellClick put on the cell is
        // the one that selects it.
        item->SetOnClickAction({}, false);
        SetBadge(*cell, pos);
        item->SetCountLabel("");
        item->SetBg("物品框", item->DefaultAtlas, false);
    }
}

int32_t Pad_BuildEquip::SelectedSvrPos(const TempEqpItem& cell) {
    // This method has no instance, so the hook gets nullptr where the others pass this;
    // SelectLater does the same.
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquip__SelectedSvrPos_Object_Int32__Delegate", nullptr, &cell);
    const engine::Ref<GuiBagItem> item = cell.ChildBagItem();
    // Gives 0 when there is no configured item. SetCurrnItemPosData checks HoldsEquipment first
    // and so does not meet this case.
    if (!item || !item->bagItem() || !item->bagItem()->ItemConfig) return 0;
    return EquipConst::GetEquipSvrPosBySubType(item->bagItem()->ItemConfig->SUB_TYPE);
}

void Pad_BuildEquip::OnClickBagItem(engine::Ref<TempEqpItem> cell) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickBagItem_TempEqpItem_Void__Delegate", this, cell);
    // All highlights are cleared first, so at most one cell is left selected, whichever one was
    // chosen before.
    for (const auto& [pos, c] : _equipBagitems)
        if (c && c->ChildBagItem()) c->ChildBagItem()->SetSelect(false, "");
    // The cell may be empty: SetSelectFirstItem passes an empty Ref when nothing suits the page.
    // The selection is then cleared and SetCurrnItemPosData returns early, leaving the page's
    // contents as they were.
    _currnBagItem = cell;
    if (cell && HoldsEquipment(*cell)) cell->ChildBagItem()->SetSelect(true, "");
    SetCurrnItemPosData(true);
    ClickSound();
}

// The tip is the whole effect: _currnBagItem is untouched, so the page stays on the last selected
// piece. OnClickDontGHua works the same way with its own text.
void Pad_BuildEquip::OnClickNoOpen(engine::Ref<TempEqpItem> cell) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickNoOpen_TempEqpItem_Void__Delegate", this, cell);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text("buildequip", "noOpenTip"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                UIToolTipManager::TYPE_NONE, 0);
    ClickSound();
}

void Pad_BuildEquip::OnClickDontGHua(engine::Ref<TempEqpItem> cell) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnClickDontGHua_TempEqpItem_Void__Delegate", this, cell);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text("buildequip", "noGhuaTip"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                UIToolTipManager::TYPE_NONE, 0);
    ClickSound();
}

// Decides whether SetSelectFirstItem may pick a cell. Level-up, strengthen and inlay accept any
// worn piece; recolour also needs an allowed slot and gHua data, and refine needs the role level
// and an unmasked cell.
bool Pad_BuildEquip::CellSuitsPage(TempEqpItem& cell, int32_t pos) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquip__CellSuitsPage_Object_Int32_Boolean__Delegate", this, &cell, pos);
    if (!HoldsEquipment(cell)) return false;
    if (CurrentPage() == Page::EquipHuanCai) {
        const BagPacks::EquipRef eqp = WornAt(pos);
        return !NoRecolour(pos) && eqp && !eqp->gHuaProMsg.empty();
    }
    if (CurrentPage() == Page::EquipLianHua) {
        auto* forge = Forge();
        const RoleInfo* role = Role();
        const int32_t open = forge ? forge->GetOpenPosLevel(pos) : 0;
        // The opening level itself is enough: with an opening level of 60, role level 59 fails and
        // 60 passes. Without the data object the level counts as 0, but without a role the cell is
        // refused.
        return role && int32_t(role->level) >= open && cell.MskState() == TempEqpItem::kNoMask;
    }
    return true;
}

void Pad_BuildEquip::SetSelectFirstItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetSelectFirstItem_Void__Delegate", this);
    _currnBagItem = {};
    engine::Ref<TempEqpItem> first;
    // The first suitable cell in the order of _equipBagitems wins. The cells must already hold
    // their pieces, because CellSuitsPage refuses one without equipment.
    for (const auto& [pos, cell] : _equipBagitems)
        if (cell && CellSuitsPage(*cell, pos)) {
            first = cell;
            break;
        }
    OnClickBagItem(first);
}

void Pad_BuildEquip::SelectLater(engine::Ref<Pad_BuildEquip> self, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SelectLater_Object_Int32_Void__Delegate", nullptr, self, pos);
    if (!self) return;
    // The cell is looked up only now, by slot number, because _equipBagitems may have been rebuilt
    // during the delay. A slot that is no longer there is ignored.
    if (const auto* cell = self->_equipBagitems.Find(pos)) self->OnClickBagItem(*cell);
}

void Pad_BuildEquip::SelectEquip(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SelectEquip_Int32_Void__Delegate", this, pos);
    if (!_equipBagitems.ContainsKey(pos)) return;
    engine::Ref<Pad_BuildEquip> self(this);
    // Only the slot number is carried over the wait of kSelectDelayFrames, not the cell, so
    // SelectLater works on the map as it is when it runs.
    DelayAction(kSelectDelayFrames, [self, pos] { SelectLater(self, pos); });
}

void Pad_BuildEquip::SetCurrnItemPosData(bool isResettingState) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetCurrnItemPosData_Boolean_Void__Delegate", this, isResettingState);
    // Without a selected piece nothing is sent to the page, and the name line and the score are
    // not refreshed either.
    if (!_currnBagItem || !HoldsEquipment(*_currnBagItem)) return;
    // The slot is taken from the piece's SUB_TYPE rather than from the map key, and that number
    // then selects the record.
    const int32_t pos = SelectedSvrPos(*_currnBagItem);
    auto* forge = Forge();
    const Com::Message::playerPosInfoMsg rec = forge ? forge->GetPosInfo(pos) : Com::Message::playerPosInfoMsg{};
    engine::Ref<GuiBagItem> item = _currnBagItem->ChildBagItem();
    switch (CurrentPage()) {
        case Page::EquipUpLevel:
            if (UpgradeClass) UpgradeClass->SetCurrnEqpData(item, rec);
            // Redraws the badges of all worn pieces, not just the selected one, so level changes
            // in other slots show as well.
            SetEquipPosLevel();
            break;
        case Page::EquipStronge:
            if (StrengthenClass) StrengthenClass->SetCurrnEqpData(item, rec);
            SetEquipPosLevel();
            break;
        case Page::EquipInlay: if (InlayClass) InlayClass->SetCurrnEqpData(item, rec, isResettingState); break;
        case Page::EquipLianHua:
            if (LianHuaClass) LianHuaClass->SetCurrnEqpData(_currnBagItem, rec, isResettingState);
            break;
        case Page::EquipHuanCai:
            if (HuanCaiClass) HuanCaiClass->SetCurrnEqpData(_currnBagItem);
            break;
    }
    SetNameCarr();
}

void Pad_BuildEquip::SetEquipPosLevel() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetEquipPosLevel_Void__Delegate", this);
    for (const auto& [pos, cell] : _equipBagitems)
        if (cell && HoldsEquipment(*cell)) SetBadge(*cell, pos);
}

void Pad_BuildEquip::SetNameCarr() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetNameCarr_Void__Delegate", this);
    // Sets the highlight again, since this also runs after SetEquipMentData has given the cells
    // their items anew.
    if (_currnBagItem && HoldsEquipment(*_currnBagItem)) _currnBagItem->ChildBagItem()->SetSelect(true, "");
    // For level 50 and career 2 the line is "50", the level word, two spaces and the text under
    // the key carrer2. That key is spelled with the double r, so an entry spelled otherwise would
    // not be found.
    if (const RoleInfo* role = Role(); role && PlayerLv)
        PlayerLv->SetText(std::to_string(role->level) + Text("common", "level") + "  " +
                          Text("common", "carrer" + std::to_string(role->CAREER)));
    UpdateCurnToggleCompt();
}

void Pad_BuildEquip::UpdateCurnToggleCompt() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__UpdateCurnToggleCompt_Void__Delegate", this);
    auto* forge = Forge();
    const RoleInfo* role = Role();
    // Starts from the role's total and is replaced by the page's own sum on the first four pages.
    // Recolour has no sum and keeps the total, as does any page without the data object; without a
    // role the start is 0.
    int32_t score = role ? role->combpt : 0;
    if (forge) {
        switch (CurrentPage()) {
            case Page::EquipUpLevel: score = forge->GetAllBodyEqpUplevelCombpt(); break;
            case Page::EquipStronge: score = forge->GetAllBodyEqpStrengthenCombpt(); break;
            case Page::EquipInlay: score = forge->GetAllBodyEqpStoneCombpt(); break;
            case Page::EquipLianHua: score = forge->GetAllBodyEqpLianHuaCombpt(); break;
            default: break;
        }
    }
    if (RoleCombptLabel) RoleCombptLabel->SetText(UIUtility::GetHeadWord(score, "sq"));
}

// ---- pages ----

void Pad_BuildEquip::ShowPages(Page page) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__ShowPages_Object_Void__Delegate", this, page);
    const bool lateShow = page == Page::EquipLianHua || page == Page::EquipHuanCai;
    auto showPage = [this](Page p, bool on) {
        switch (p) {
            case Page::EquipUpLevel:
                if (UpgradeClass) UpgradeClass->SetActive(on);
                break;
            case Page::EquipStronge: if (StrengthenClass) StrengthenClass->SetActive(on); break;
            case Page::EquipInlay: if (InlayClass) InlayClass->SetActive(on); break;
            case Page::EquipLianHua:
                if (LianHuaClass) LianHuaClass->SetActive(on);
                break;
            case Page::EquipHuanCai:
                if (HuanCaiClass) HuanCaiClass->SetActive(on);
                break;
        }
    };
    // The refine and recolour pages are shown after the others are hidden; the first three before.
    if (!lateShow) showPage(page, true);
    for (int32_t i = 0; i < kPageCount; ++i)
        if (Page(i) != page) showPage(Page(i), false);
    if (lateShow) showPage(page, true);
    // Comes last, so the inlay page is already active and the others are hidden when its default
    // state is set.
    if (page == Page::EquipInlay) if (InlayClass) InlayClass->SetDefaultState();
}

void Pad_BuildEquip::OnToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnToggleChanged_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Continues only for a toggle that is on, so the tab being left does not start a second pass.
    if (!t || !t->value()) return;
    const std::string& name = t->gameObject()->name();
    for (const PageRow& row : kPages) {
        if (name != row.tab) continue;
        // The page is passed as an argument because CurrentToggleIndex still names the old tab
        // here; it changes at the end of the loop body.
        ShowPages(row.page);
        Show(CheckReward, row.chainBlock);
        Show(CommonDesObj, !row.chainBlock);
        if (!row.description.empty() && CommonDes) CommonDes->SetText(Text("buildequip", row.description));
        CurrentToggleIndex = int32_t(row.page);
    }
    ExtensionMethods::SetLabelColor(std::span<const engine::Ref<UIToggle>>(Toggles));
    // From here on everything reads the new CurrentToggleIndex. The cells are blanked, then
    // filled, and only then is a first cell chosen, since the choice looks at the filled cells. A
    // toggle name that is not in kPages leaves the index alone and redoes these steps for the old
    // page.
    ChangeEqpPosDataByIndex();
    SetEquipMentData();
    SetSelectFirstItem();
    SetLinkData();
    SetCurrnItemPosData(true);
    ClickSound();
}

void Pad_BuildEquip::SetLinkData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__SetLinkData_Void__Delegate", this);
    // Chain types in the table count from 1 while the tabs count from 0, so the inlay tab, index
    // 2, reads type 3.
    const int32_t type = CurrentToggleIndex + 1;
    const auto* table = LoadConfigManager::ChainContainer;
    const auto* rows = table ? table->dict.Find(type) : nullptr;
    // With no rows for this type the label and _curnTypeCof keep what they had.
    if (!rows || rows->size() == 0) return;
    _curnTypeCof.Clear();
    for (const auto& [level, row] : *rows) _curnTypeCof.Set(level, row);
    auto* forge = Forge();
    const Page page = CurrentPage();
    // Also guards the lambda below, which uses forge without a test and is called only when counts
    // is true.
    const bool counts = forge && (page == Page::EquipUpLevel || page == Page::EquipStronge || page == Page::EquipInlay);
    auto reached = [&](const T_base_equipment_chain_pro& row) {
        switch (page) {
            // Level-up and strengthen compare the number returned for this MIN_LEVEL with
            // _chainMaxNum. Inlay instead compares one overall stone level directly with
            // MIN_LEVEL.
            case Page::EquipUpLevel: return forge->GetEquipMentUpLevelNum(row.MIN_LEVEL) >= _chainMaxNum;
            case Page::EquipStronge: return forge->GetEquipMentStrengthenLevelNum(row.MIN_LEVEL) >= _chainMaxNum;
            default: return forge->EquipMentStoneAllLevel() >= row.MIN_LEVEL;
        }
    };
    // The stage shown is the first one missed, or the last when none is; refine and recolour
    // walk every stage and count none.
    int32_t n = 0;
    const T_base_equipment_chain_pro* shown = nullptr;
    // With stages 10, 20 and 30 where only 10 is reached, shown ends at 20 and n at 1, so the
    // label gets 20, 1 and 3. With all reached it gets 30, 3 and 3; on refine it gets 30, 0 and 3.
    // Stopping at the first miss relies on the rows coming in rising order.
    for (const auto& [level, row] : _curnTypeCof) {
        // Taken before the tests, so the row that ends the walk is the one shown. If that row is
        // null, the label is left alone.
        shown = row;
        if (!counts || !row) continue;
        if (!reached(*row)) break;
        ++n;
    }
    if (LinkNum && shown)
        LinkNum->SetText(common::StringFormat::Format(Text("buildequip", "linknum_" + std::to_string(CurrentToggleIndex)),
                                                      {shown->MIN_LEVEL, n, int32_t(_curnTypeCof.size())}));
}

// ---- red dots, effects, model ----

void Pad_BuildEquip::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__CheckThisRedPoint_Void__Delegate", this);
    Pad_BuildEquipData* forge = Forge();
    if (!forge) return;
    // Recomputes the records that PageReds points to, so it has to run before they are read.
    // Without the data object the method has already returned and the dots stay as they were.
    forge->CheckAllRedPoint();
    const std::array<const BuildEquipLeftRed*, kPageCount> reds = PageReds(forge);
    for (auto& [page, red] : _redObjs) {
        const int32_t i = int32_t(page);
        // A page without a record has its dot switched off, unlike SetItemRed, which leaves a
        // cell's dot alone in that case.
        if (red && i >= 0 && i < kPageCount) red->SetActive(reds[size_t(i)] && reds[size_t(i)]->CanRed());
    }
}

void Pad_BuildEquip::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__PlaySuccEff_Void__Delegate", this);
    switch (CurrentPage()) {
        case Page::EquipUpLevel:
            if (UpgradeClass) UpgradeClass->PlaySuccEff();
            break;
        case Page::EquipStronge: if (StrengthenClass) StrengthenClass->PlaySuccEff(); break;
        case Page::EquipInlay: if (InlayClass) InlayClass->PlaySuccEff(); break;
        case Page::EquipLianHua:
            if (LianHuaClass) LianHuaClass->PlaySuccEff();
            break;
        case Page::EquipHuanCai:
            if (HuanCaiClass) HuanCaiClass->PlaySuccEff();
            break;
    }
}

// One effect object serves all slots: it is moved under the cell in question and played again
// there. A slot without a cell is ignored.
void Pad_BuildEquip::PlayOpenEqpSuccEff(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__PlayOpenEqpSuccEff_Int32_Void__Delegate", this, pos);
    const auto* cell = _equipBagitems.Find(pos);
    if (!cell || !*cell) return;
    engine::Ref<engine::Transform> target = (*cell)->transform();
    // Shared by the direct path and the load callback. The timer id comes in by reference, so
    // Replay works on _addTimerId itself and OnDestroy can cancel it.
    auto place = [target](engine::Ref<engine::GameObject> eff, uint32_t& timerId) {
        // Switched off before the move, so it is not seen jumping from the previous cell. The
        // local position is then zeroed to put it at the new cell's origin.
        eff->SetActive(false);
        eff->transform()->SetParent(target, false);
        eff->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
        ForgeEffect::Replay(eff, timerId);
    };
    if (_effObj) {
        place(_effObj, _addTimerId);
        return;
    }
    if (!EffParent) return;
    engine::Ref<Pad_BuildEquip> self(this);
    // Reached when the load begun in InitEquipItem has not delivered an effect yet. The callback
    // stores the new one first, so later calls take the short path above.
    ForgeEffect::Load(EffParent, [self, place](engine::Ref<engine::GameObject> eff) {
        if (!self || !eff) return;
        self->_effObj = eff;
        place(eff, self->_addTimerId);
    });
}

void Pad_BuildEquip::AddModeToPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__AddModeToPanel_Void__Delegate", this);
    if (!PlayerMode || !BagPacksHooks::MainPlayerLook) return;
    const std::optional<BagPacksHooks::MainLook> look = BagPacksHooks::MainPlayerLook();
    // Without a look to copy, the model already on the panel stays as it is.
    if (!look) return;
    // A local copy, so clearing the weapon or glove style below changes this model and not the
    // look it came from.
    ModelEquipInfo info = look->styles;
    if (const RoleInfo* role = Role()) {
        info.Job = role->CAREER;
        info.Sex = int32_t(role->sex);
    }
    if (look->plotForbidsWeapon) info.RightWeaponStyle = 0;
    if (const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData"); glove && glove->HideSelfEffect()) info.GloveStyle = 0;
    PlayerMode->SpawnGuiCharModel(info, kModelScale, {}, 0, 0);
}

void Pad_BuildEquip::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquip__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    // The model is spawned by AddModeToPanel and may not be there yet, so the component is looked
    // up on a drag and not at set-up. With no child present the drag does nothing, and the next
    // one tries again.
    if (!_dragRotate && PlayerMode && PlayerMode->transform()->childCount() > 0) {
        engine::Ref<engine::GameObject> model = PlayerMode->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        // Added only when the model has no UIDragRotation of its own; once found or made it is
        // kept for later drags.
        if (!_dragRotate) _dragRotate = model->AddComponent<UIDragRotation>();
    }
    if (_dragRotate) _dragRotate->OnDragObject(delta);
}
