/*
 * Runs the signet page: a bag grid, the worn signets in their slots, the power and ShengYuan
 * figures, and the way into the strengthen, breakdown and ShengHun views. InitPage builds once and
 * has MapSlots turn the found cells, open-level labels and glows into maps keyed by slot position;
 * the later methods reach a slot through those maps, so building must come first. ShowPad then
 * redraws from BagPacks and the shared pad data, while OnSignetBagChanged and OnPutOnEquipment
 * redraw just what a change touches. One success effect, kept in _effObj, is moved from slot to
 * slot.
 */
#include "features/holysuit/panel/signet/FuYin.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/ShengHunPanle.h"
#include "features/holysuit/panel/SuitPageSteps.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/holysuit/panel/SzToggleContainer.h"
#include "features/holysuit/panel/signet/FenJiePanle.h"
#include "features/holysuit/panel/signet/FuYinStrengthen.h"
#include "features/holysuit/panel/signet/FuYinSuitList.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/StrengthColorParticlesUIBasicSprite.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using Tavik::Util::FrameTimerHeap;

// The registered fields are not assigned in this file, so they may be unset and are tested before
// use. The methods that open the breakdown and ShengHun views are bound to no button here and are
// known by their registered names.
CORV_TYPE(FuYin, PageBase, Field("LeftEquip", &FuYin::LeftEquip), Field("CentreEquip", &FuYin::CentreEquip),
          Field("LeftEqpOpenLabTs", &FuYin::LeftEqpOpenLabTs), Field("CentreOpenLabTs", &FuYin::CentreOpenLabTs),
          Field("BagItemsTs", &FuYin::BagItemsTs), Field("TempItem", &FuYin::TempItem),
          Field("StrengthenRedObj", &FuYin::StrengthenRedObj), Field("ShengHunRedObj", &FuYin::ShengHunRedObj),
          Field("FenJieRedObj", &FuYin::FenJieRedObj), Field("MainEquip", &FuYin::MainEquip),
          Field("EquipShow", &FuYin::EquipShow), Field("AllProTip", &FuYin::AllProTip),
          Field("Strengthen", &FuYin::Strengthen), Field("FenJie", &FuYin::FenJie), Field("ShengHun", &FuYin::ShengHun),
          Field("ZhanLiLab", &FuYin::ZhanLiLab), Field("ShenYuanNum", &FuYin::ShenYuanNum),
          Field("HelpObj", &FuYin::HelpObj),
          Field("ScrollView", &FuYin::ScrollView), Field("TextDes", &FuYin::TextDes),
          Field("TextSuitDes", &FuYin::TextSuitDes), Method("OnClickOpenStrengthen", &FuYin::OnClickOpenStrengthen),
          Method("OnCloseStrengthen", &FuYin::OnCloseStrengthen), Method("OnClickOpenFenJie", &FuYin::OnClickOpenFenJie),
          Method("OnClickOpenShenghun", &FuYin::OnClickOpenShenghun), Method("OnClickHelp", &FuYin::OnClickHelp),
          Method("OnClickOpenFashion", &FuYin::OnClickOpenFashion));

namespace {

// May give null. The callers below then show 0 or switch the red dots off.
Pad_ShengZhuangData* SetData() { return PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData"); }

// PlayUISound is a replaceable callback and may be unset, in which case the click is silent.
void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// A missing item and an item without its table row both give null, so callers can treat the two
// alike.
const T_base_item* Row(const BagItemPtr& item) { return item ? item->ItemConfig : nullptr; }

int32_t Quality(const BagItemPtr& item) {
    const T_base_item* row = Row(item);
    return row ? row->QUALITY : 0;
}

// The slot a signet goes into, by its SUB_TYPE (0 for anything that is no signet).
int32_t SlotOf(const BagItemPtr& item) {
    const T_base_item* row = Row(item);
    return row ? EquipConst::GetSuitEquipSvrPosBySubType(row->SUB_TYPE) : 0;
}

// Looks at direct children only and keeps their order, in which MapSlots passes them on beside a
// table of positions. A child without the component is skipped and leaves no gap, so the entries
// after it move up by one.
template <class T>
std::vector<engine::Ref<T>> ChildComponents(const engine::Ref<engine::GameObject>& root) {
    std::vector<engine::Ref<T>> out;
    if (!root) return out;
    engine::Ref<engine::Transform> t = root->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Ref<T> c = t->GetChild(i)->gameObject()->GetComponent<T>()) out.push_back(c);
    return out;
}

// Searches the whole subtree, unlike ChildComponents. The root is dropped because its entry would
// take a place in the list and shift the ones after it against the position table.
template <class T>
std::vector<engine::Ref<T>> Descendants(const engine::Ref<engine::GameObject>& root) {
    if (!root) return {};
    std::vector<engine::Ref<T>> out = root->GetComponentsInChildren<T>(true);
    // The root itself is no slot's entry.
    std::erase_if(out, [&](const engine::Ref<T>& c) { return c->gameObject().get() == root.get(); });
    return out;
}

// Tells the left slots from the centre ones; ApplyGlow has a different rule for each group.
bool IsLeftPos(int32_t pos) {
    const auto& left = Pad_ShengZhuangData::LeftSignetEqpsPosInt;
    return std::find(left.begin(), left.end(), pos) != left.end();
}

}  // namespace

// ---- building ----

void FuYin::InitPage() {
    CORV_HOTFIX_HOOK(void, "__FuYin__InitPage_Void__Delegate", this);
    // Built once: the panel builds it when it is made, and the first show's load would again
    // (a second success effect and second bindings).
    if (_built) return;
    // Set before the work starts, so a call that arrives while the page is still building returns
    // as well.
    _built = true;
    PageBase::InitPage();
    engine::Ref<FuYin> self(this);
    if (HelpObj) UIEventListener::Get(HelpObj)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickHelp();
    };
    // The key follows the index, so entry 3 reads "DesText3" even if an earlier entry is null. The
    // suit texts below use the same keys in another group.
    for (size_t i = 0; i < TextDes.size(); ++i)
        if (TextDes[i]) TextDes[i]->SetText(common::GameTexts::Language("FuYin", "DesText" + std::to_string(i)));
    for (size_t i = 0; i < TextSuitDes.size(); ++i)
        if (TextSuitDes[i])
            TextSuitDes[i]->SetText(common::GameTexts::Language("FuYinShow", "DesText" + std::to_string(i)));
    // The effect may arrive after this method has returned; until then _effObj is empty and
    // PlaySuccEff has to load one itself.
    ForgeEffect::Load(transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (self && eff) self->_effObj = eff;
    });
    _redObjs = {{ForgeEnum::Strengthen, StrengthenRedObj},
                {ForgeEnum::ShengHun, ShengHunRedObj},
                {ForgeEnum::FenJie, FenJieRedObj}};
    // Emptied before InitEquipItem, whose MapSlots call fills them again.
    _equipBagitems.Clear();
    _equipOpenLevels.Clear();
    InitOpenPosLevelData();
    InitEquipItem();
    if (EquipShow)
        if (engine::Ref<FuYinSuitList> suits = EquipShow->GetComponent<FuYinSuitList>()) suits->InitSuitData();
    // Springs the scroll view's panel back to its origin, so the page starts unscrolled.
    if (ScrollView) SpringPanel::Begin(ScrollView->gameObject(), engine::Vector3::zero(), 6.0f);
}

// Reads the open levels as "position,level" entries split by ';'. "1,80;2,90;" gives level 80 for
// position 1 and 90 for position 2, and the trailing ';' adds nothing. Without the setting the map
// stays empty, and UpdateEquipMentData locks no slot.
void FuYin::InitOpenPosLevelData() {
    CORV_HOTFIX_HOOK(void, "__FuYin__InitOpenPosLevelData_Void__Delegate", this);
    if (!config::GeneralValues::Has("fuyinlevel")) return;
    const std::string text = config::GeneralValues::GetStringValue("fuyinlevel");
    // The views below point into text, which therefore has to outlive the loop.
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        // The last entry has no ';', so npos needs its own case: npos + 1 wraps to 0, and
        // substr(0) would return the same rest again without end.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (entry.empty()) continue;
        const size_t comma = entry.find(',');
        const auto pos = common::NumberFormat::ParseInt32(entry.substr(0, comma));
        // The same wrap applies here: without the test an entry "7" would be read as position 7
        // with level 7. It is logged and skipped instead.
        const auto level = comma == std::string_view::npos ? std::nullopt
                                                           : common::NumberFormat::ParseInt32(entry.substr(comma + 1));
        if (!pos || !level) {
            engine::LogErrorF("signet page: open level entry \"{}\" of fuyinlevel is no position and level, skipped",
                              entry);
            continue;
        }
        // The first entry for a position wins: "1,80;1,90" keeps 80.
        _tempOpenOpesLv.TryAdd(*pos, *level);
    }
}

// The lists are searched only while empty, so a repeated call keeps what was found and retries
// what was not. Labels and glows come from the same two roots and differ only in component type.
void FuYin::InitEquipItem() {
    CORV_HOTFIX_HOOK(void, "__FuYin__InitEquipItem_Void__Delegate", this);
    if (leftEqps.empty()) leftEqps = ChildComponents<GuiBagItem>(LeftEquip);
    if (centreEqps.empty()) centreEqps = ChildComponents<GuiBagItem>(CentreEquip);
    if (leftEqpOpenLevles.empty()) leftEqpOpenLevles = Descendants<UILabel>(LeftEqpOpenLabTs);
    if (centrEqpOpenLevles.empty()) centrEqpOpenLevles = Descendants<UILabel>(CentreOpenLabTs);
    if (leftEqpEffs.empty()) leftEqpEffs = Descendants<StrengthColorParticlesUIBasicSprite>(LeftEqpOpenLabTs);
    if (centrEqpEffs.empty()) centrEqpEffs = Descendants<StrengthColorParticlesUIBasicSprite>(CentreOpenLabTs);
    MapSlots();
}

// Joins the left and centre lists into one map per kind, all keyed by slot position, so that later
// code needs one number to reach a slot's cell, label and glow.
void FuYin::MapSlots() {
    CORV_HOTFIX_HOOK(void, "__FuYin__MapSlots_Void__Delegate", this);
    const auto& left = Pad_ShengZhuangData::LeftSignetEqpsPosInt;
    const auto& centre = Pad_ShengZhuangData::CnterSignetEqpsPos;
    SuitPageSteps::MapByPosition(_equipEffs, centrEqpEffs, centre);
    SuitPageSteps::MapByPosition(_equipEffs, leftEqpEffs, left);
    SuitPageSteps::MapByPosition(_equipOpenLevels, leftEqpOpenLevles, left);
    SuitPageSteps::MapByPosition(_equipOpenLevels, centrEqpOpenLevles, centre);
    SuitPageSteps::MapByPosition(_equipBagitems, leftEqps, left);
    SuitPageSteps::MapByPosition(_equipBagitems, centreEqps, centre);
    // Running the rest again would load a second glow into each slot and clear signets already
    // shown.
    if (_slotsBound) return;
    // The glows and the empty-slot dialogs are set up once; a second call only rebinds.
    _slotsBound = true;
    for (const auto& [pos, eff] : _equipEffs) {
        if (!eff) continue;
        // The effect is loaded under the glow object, which then stays hidden until ApplyGlow
        // switches it on for a worn signet.
        DownLoadEffect(kGlowEffect, eff->transform(), engine::Vector3(60, 60, 60));
        eff->gameObject()->SetActive(false);
    }
    for (const auto& [pos, cell] : _equipBagitems)
        if (cell) ClearSlot(pos, *cell);
}

// Puts a slot into its empty state, where a tap opens the empty-slot dialog. ShowWornSignet is the
// opposite step and replaces that tap action.
void FuYin::ClearSlot(int32_t pos, GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__FuYin__ClearSlot_Int32_GuiBagItem_Void__Delegate", this, pos, &cell);
    cell.SetValue(GuiBagItem::Value{}, false);
    cell.SetBg("", cell.DefaultAtlas, false);
    const int32_t p = pos;
    // The action keeps just the slot number and no reference to the page.
    cell.SetOnClickAction([p](GuiBagItem&) { SuitPageSteps::EmptySlotDialog(p); }, true);
}

// Compares filled slots with the worn pack by slot, not by item: if slot 3 shows a signet and no
// worn one maps to 3, it is cleared. A signet swapped for another of the same slot counts as still
// worn and is left for UpdateEquipMentData or OnPutOnEquipment to redraw.
bool FuYin::ClearTakenOffSlots() {
    CORV_HOTFIX_HOOK(bool, "__FuYin__ClearTakenOffSlots_Boolean__Delegate", this);
    const BagPacks::EquipPack& worn = BagPacks::Instance().SignetEquipmentPackIndexs;
    bool cleared = false;
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell || !cell->bagItem()) continue;
        bool stillWorn = false;
        for (const auto& [bagId, signet] : worn) stillWorn = stillWorn || (signet && SlotOf(signet) == pos);
        if (stillWorn) continue;
        // Its signet went back to the bag: the slot is empty again, its tip and glow with it.
        ClearSlot(pos, *cell);
        cell->SetQualSprite("", "");
        if (const engine::Ref<StrengthColorParticlesUIBasicSprite>* eff = _equipEffs.Find(pos); eff && *eff)
            (*eff)->gameObject()->SetActive(false);
        cleared = true;
    }
    // Tells OnSignetBagChanged whether the power figure needs a refresh; UpdateEquipMentData
    // ignores it because it refreshes the figure anyway.
    return cleared;
}

void FuYin::OnSignetBagChanged() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnSignetBagChanged_Void__Delegate", this);
    UpdateBagItems();
    // The power figure depends on the worn signets, so a change inside the bag alone does not
    // touch it.
    if (ClearTakenOffSlots()) SetComptData();
}

// ---- showing ----

void FuYin::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FuYin__ShowPad_Boolean_Void__Delegate", this, isShow);
    ShowPage(isShow);
    if (!isShow) {
        // Hiding stops here after putting the effect away; the redraws below are for showing only.
        ForgeEffect::Hide(_effObj);
        return;
    }
    // The redraws read the current packs, so changes made while the page was hidden show up now.
    // They need the maps built by InitPage; with empty maps the slot loops would do nothing.
    UpdateBagItems();
    UpdateEquipMentData();
    SetShenYuanNum();
}

// Makes one more cell for UpdateBagItems. Without a template or parent it logs and returns an
// empty reference, as it also does when the copy has no GuiBagItem.
engine::Ref<GuiBagItem> FuYin::CreateItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__FuYin__CreateItem_Transform_GuiBagItem__Delegate", this, parent);
    if (!TempItem || !parent) {
        engine::LogError("signet page: no bag cell template or grid, no cell made");
        return {};
    }
    // Shown like the cells of the template, so that the grid always shows whole rows.
    engine::Ref<engine::GameObject> go = UIUtility::InstantiateShown(TempItem, parent);
    return go ? go->GetComponent<GuiBagItem>() : engine::Ref<GuiBagItem>();
}

void FuYin::UpdateBagItems() {
    CORV_HOTFIX_HOOK(void, "__FuYin__UpdateBagItems_Void__Delegate", this);
    // The ranked list is replaced even when there is no grid to draw it in.
    _bagItems = SuitPageSteps::RankedBag(BagPacks::Instance().SignetBagItemPackIndexs);
    if (!BagItemsTs) return;
    engine::Ref<engine::Transform> grid = BagItemsTs->transform();
    // Collected from the grid on each call, so cells made by earlier calls are found and used
    // again.
    std::vector<engine::Ref<GuiBagItem>> cells = ChildComponents<GuiBagItem>(BagItemsTs->gameObject());
    SuitPageSteps::FillBag(
        *this, cells, _bagItems, {lineMax, pakgMax}, [this, grid] { return CreateItem(grid); },
        [](GuiBagItem& cell, const BagItemPtr& item) {
            // A cell that already shows an item takes the new one without being cleared first:
            // clearing hides and shows its parts again, which a 300-signet grid cannot afford on
            // every change (the item's own show sets every part this page uses).
            if (Row(cell.bagItem()) && Row(item))
                cell.SetBagItemValue(item);
            else
                cell.SetValue(item, false);
            // Set after either branch, so a reused cell gets the sprite of its new item's quality
            // and not the old one's.
            cell.SetQualSprite(UIUtility::GetItemQualFuYinColorName(Quality(item)), "");
            cell.SetBg(kBagCellBg, cell.DefaultAtlas, false);
        },
        [](GuiBagItem& cell) {
            cell.SetValue(GuiBagItem::Value{}, false);
            cell.SetBg(kBagCellBg, cell.DefaultAtlas, false);
        });
    // Comes last because the fill may have added cells that still need a place in the grid.
    BagItemsTs->Reposition();
}

void FuYin::UpdateEquipMentData() {
    CORV_HOTFIX_HOOK(void, "__FuYin__UpdateEquipMentData_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the level counts as 0, which locks slots whose open level is above 0.
    const uint32_t level = role ? role->level_() : 0u;
    const BagPacks::EquipPack& worn = BagPacks::Instance().SignetEquipmentPackIndexs;
    // Has to precede the loop: the loop only fills slots, and ClearSlot resets the background,
    // which would wipe a lock background set earlier.
    ClearTakenOffSlots();
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell) continue;
        if (const int32_t* open = _tempOpenOpesLv.Find(pos)) {
            // With open level 80, a role of level 79 finds the slot locked and one of level 80
            // finds it open. The sign test keeps a negative level from locking: cast to unsigned,
            // -1 becomes 4294967295, which is above practically any role level.
            const bool locked = *open >= 0 && level < uint32_t(*open);
            cell->SetBg(locked ? kLockedSlotBg : "", cell->DefaultAtlas, false);
            if (const engine::Ref<UILabel>* lab = _equipOpenLevels.Find(pos); lab && *lab)
                (*lab)->SetText(locked ? common::StringFormat::Format(
                                             common::GameTexts::Language("textmsg", "text37"), *open)
                                       : std::string());
        }
        for (const auto& [bagId, signet] : worn) {
            // Runs after the lock step, so a signet worn in a locked slot replaces the lock
            // background while the open-level text stays. If two worn signets map to one slot, the
            // later one is shown.
            if (signet && SlotOf(signet) == pos) ShowWornSignet(*cell, pos, signet);
        }
    }
    SetComptData();
}

// Shared by the full redraw and by OnPutOnEquipment, so a worn signet looks the same either way.
void FuYin::ShowWornSignet(GuiBagItem& cell, int32_t pos, const BagItemPtr& eqp) {
    CORV_HOTFIX_HOOK(void, "__FuYin__ShowWornSignet_GuiBagItem_Int32_BagItem_Void__Delegate", this, &cell, pos, eqp);
    cell.SetValue(eqp, false);
    // Takes the place of the empty-slot dialog that ClearSlot had set.
    cell.SetOnClickAction(nullptr, true);
    cell.SetBg("", cell.DefaultAtlas, false);
    cell.SetQualSprite(UIUtility::GetItemQualFuYinColorName(Quality(eqp)), "");
    ApplyGlow(pos, eqp);
}

// A centre slot glows for whatever signet it holds; a left slot glows at exactly kLeftGlowQuality,
// neither below nor above. A null signet leaves the glow as it was, so switching it off for an
// emptied slot is up to ClearTakenOffSlots.
void FuYin::ApplyGlow(int32_t pos, const BagItemPtr& eqp) {
    CORV_HOTFIX_HOOK(void, "__FuYin__ApplyGlow_Int32_BagItem_Void__Delegate", this, pos, eqp);
    const engine::Ref<StrengthColorParticlesUIBasicSprite>* eff = _equipEffs.Find(pos);
    if (!eff || !*eff || !eqp) return;
    (*eff)->gameObject()->SetActive(IsLeftPos(pos) ? Quality(eqp) == kLeftGlowQuality : true);
}

// Shows the amount held in the pad data, not the yield of the selection in the breakdown view.
void FuYin::SetShenYuanNum() {
    CORV_HOTFIX_HOOK(void, "__FuYin__SetShenYuanNum_Void__Delegate", this);
    const Pad_ShengZhuangData* data = SetData();
    if (ShenYuanNum) ShenYuanNum->SetText(std::to_string(data ? data->ShengYuanNum : 0));
}

void FuYin::SetComptData() {
    CORV_HOTFIX_HOOK(void, "__FuYin__SetComptData_Void__Delegate", this);
    Pad_ShengZhuangData* data = SetData();
    if (ZhanLiLab)
        ZhanLiLab->SetText(common::GameTexts::Language("common", "Power") +
                           std::to_string(data ? data->GetSignetAllEqpScore() : 0));
}

// Redraws just the slot that changed and plays the success effect there. An unknown position skips
// that part, but the power figure and the bag grid are still refreshed, since putting on a signet
// changes both.
void FuYin::OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnPutOnEquipment_BagItem_Int32_Void__Delegate", this, eqp, pos);
    if (const engine::Ref<GuiBagItem>* found = _equipBagitems.Find(pos); found && *found) {
        GuiBagItem* cell = found->get();
        ShowWornSignet(*cell, pos, eqp);
        cell->SetBnd(false, false);
        PlaySuccEff(cell->transform());
    }
    SetComptData();
    UpdateBagItems();
}

void FuYin::OnClickItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnClickItem_GuiBagItem_Void__Delegate", this, &cell);
    SuitPageSteps::OnClickItem(_equipBagitems, cell);
}

// ---- sub-pages ----

void FuYin::OnClickOpenStrengthen() {
    // With nothing worn there is nothing to strengthen: a tip appears and the main view stays.
    // Otherwise the main view gives way to the strengthen view until OnCloseStrengthen swaps them
    // back.
    CORV_HOTFIX_HOOK(void, "__FuYin__OnClickOpenStrengthen_Void__Delegate", this);
    if (BagPacks::Instance().SignetEquipmentPackIndexs.Count() == 0) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("ShengZhuangStrengthen", "noequiptips"),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    } else {
        if (MainEquip) MainEquip->SetActive(false);
        ForgeEffect::Hide(_effObj);
        if (Strengthen) Strengthen->ShowPad(true);
    }
    ClickSound();
}

void FuYin::OpenStrengthen(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__FuYin__OpenStrengthen_Int32_Void__Delegate", this, pos);
    // The view is opened before the slot is selected in it.
    OnClickOpenStrengthen();
    if (Strengthen) Strengthen->SelectEquip(pos);
}

void FuYin::OnCloseStrengthen() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnCloseStrengthen_Void__Delegate", this);
    // Reverses the swap made on opening. The success effect stays hidden until its next replay.
    if (Strengthen) Strengthen->ShowPad(false);
    if (MainEquip) MainEquip->SetActive(true);
    ClickSound();
}

void FuYin::OnClickOpenFenJie() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnClickOpenFenJie_Void__Delegate", this);
    // Opens over the page without hiding MainEquip; the view restores the saved options and
    // selects its items afresh.
    if (FenJie) FenJie->ShowPad(true);
}

void FuYin::OnClickOpenShenghun() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnClickOpenShenghun_Void__Delegate", this);
    OpenShengHun();
}

void FuYin::OpenShengHun() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OpenShengHun_Void__Delegate", this);
    if (ShengHun) ShengHun->ShowPad(true);
}

void FuYin::UpdateFenJieBagData() {
    CORV_HOTFIX_HOOK(void, "__FuYin__UpdateFenJieBagData_Void__Delegate", this);
    // Rebuilds the breakdown selection from the current bag, so items the player had tapped out
    // are selected again if they pass the limits.
    if (FenJie) FenJie->UpdateBagData();
}

void FuYin::UpdateShengHunData() {
    CORV_HOTFIX_HOOK(void, "__FuYin__UpdateShengHunData_Void__Delegate", this);
    if (ShengHun) ShengHun->UpdateShengHunData();
}

void FuYin::UpdateItemNum() {
    CORV_HOTFIX_HOOK(void, "__FuYin__UpdateItemNum_Void__Delegate", this);
    if (ShengHun) ShengHun->UpdateItemNum();
}

void FuYin::UpdateCurnSuitData() {
    CORV_HOTFIX_HOOK(void, "__FuYin__UpdateCurnSuitData_Void__Delegate", this);
    if (EquipShow)
        if (engine::Ref<FuYinSuitList> suits = EquipShow->GetComponent<FuYinSuitList>()) suits->UpdateCurnSuitData();
}

void FuYin::PlayStrengthenSuccEff() {
    CORV_HOTFIX_HOOK(void, "__FuYin__PlayStrengthenSuccEff_Void__Delegate", this);
    if (Strengthen) Strengthen->PlaySuccEff();
}

// ---- effects ----

void FuYin::PlaySuccEff(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(void, "__FuYin__PlaySuccEff_Transform_Void__Delegate", this, parent);
    if (!parent) return;
    if (!_effObj) {
        engine::Ref<FuYin> self(this);
        ForgeEffect::Load(parent, [self, parent](engine::Ref<engine::GameObject> eff) {
            if (self && eff) self->ReplayEffAt(eff, parent);
        });
        return;
    }
    ReplayEffAt(_effObj, parent);
}

// The one success effect moves under the cell, hidden, and shows again after the delay.
void FuYin::ReplayEffAt(engine::Ref<engine::GameObject> eff, engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(void, "__FuYin__ReplayEffAt_GameObject_Object_Void__Delegate", this, eff, parent);
    // Kept so that the next PlaySuccEff moves this object and does not load another.
    _effObj = eff;
    // Switched off before the move, so the effect does not appear in the new slot ahead of its
    // delayed start.
    eff->SetActive(false);
    eff->transform()->SetParent(parent, false);
    eff->transform()->SetLocalPosition(engine::Vector3::zero());
    // The replay works with addTimerId, the same id OnDestroy uses to cancel it.
    ForgeEffect::Replay(eff, addTimerId);
}

void FuYin::DisableEffObj() {
    CORV_HOTFIX_HOOK(void, "__FuYin__DisableEffObj_Void__Delegate", this);
    ForgeEffect::Hide(_effObj);
}

int32_t FuYin::DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> parent,
                              engine::Vector3 scale) {
    CORV_HOTFIX_HOOK(int32_t, "__FuYin__DownLoadEffect_String_Transform_Vector3_Int32__Delegate", this, effectName,
                     parent, scale);
    return UIUtility::DownLoadEffect(effectName, std::move(parent), scale);
}

// ---- help, link, red dots ----

void FuYin::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnClickHelp_Void__Delegate", this);
    helpTip = common::GameTexts::Language("helptips", "FuYinHelp");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, false, engine::Vector3::zero());
    ClickSound();
}

void FuYin::OnClickOpenFashion() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnClickOpenFashion_Void__Delegate", this);
    SuitPageSteps::OpenFashionLink(kFashionLink, "signet page");
}

// Without pad data the flags are false and the dots go dark. The suit list refreshes its own dots
// afterwards.
void FuYin::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__FuYin__CheckThisRedPoint_Void__Delegate", this);
    const Pad_ShengZhuangData* data = SetData();
    // Indexed below by the numeric value of ForgeEnum, so the order here must match that enum:
    // strengthen, ShengHun, breakdown. A new key in _redObjs needs its flag at the matching place,
    // or the lookup reads past the array.
    const bool flags[] = {data && data->checkSignetEqpStrengthen, data && data->checkShengHun,
                          data && data->checkSignetBagOut};
    for (const auto& [key, obj] : _redObjs)
        if (obj) obj->SetActive(flags[size_t(key)]);
    if (EquipShow)
        if (engine::Ref<FuYinSuitList> suits = EquipShow->GetComponent<FuYinSuitList>()) suits->UpdateRed();
}

void FuYin::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnDestroy_Void__Delegate", this);
    PageBase::OnDestroy();
    // Cancels a replay that is still waiting, so its timer does not fire for a page that is gone.
    ForgeEffect::Cancel(addTimerId);
}
