/*
 * Draws the rune slots, bag grid, page masks and suit caption from the shared gauntlet data, and
 * turns clicks into server requests. UpdateData is the full redraw, and a tab change enters one
 * step lower at UpdateUpSuit; both end in the bag grid and the suit caption. Equipping and
 * removing take two calls each: the first remembers a bag id or a slot position in a member, the
 * second sends it. The handlers here don't change rune data after sending, so a new state shows
 * only on a later redraw. Missing data or references mostly give an empty display instead of an
 * early stop.
 */
#include "features/glove/panel/Glove_Rune.h"

#include <string>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "features/glove/panel/GlovePageTools.h"
#include "features/glove/panel/Glove_Rune_Suit.h"
#include "features/glove/panel/Glove_Rune_Wish.h"
#include "features/glove/panel/Pad_Glove.h"
#include "features/glove/CServicesGlove.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using GR = Glove_Rune;

// Fields and methods are bound here by their string names, so renaming one means changing its
// string and whatever refers to it. Working state such as CurPage, _runeList and the two
// remembered ids is left out, as are the click handlers that Awake connects in code.
CORV_TYPE(Glove_Rune, engine::Behaviour, Field("Parent", &GR::Parent), Field("Reds", &GR::Reds), Field("Model", &GR::Model),
          Field("SuitMask", &GR::SuitMask), Field("SuitTog", &GR::SuitTog), Field("CurRunes", &GR::CurRunes),
          Field("BagSv", &GR::BagSv), Field("BagGrid", &GR::BagGrid), Field("tempBagitem", &GR::tempBagitem),
          Field("EquipPanel", &GR::EquipPanel), Field("EquipMask", &GR::EquipMask), Field("EquipRunes", &GR::EquipRunes),
          Field("RuneWish", &GR::RuneWish), Field("RuneWishBtnLab", &GR::RuneWishBtnLab), Field("RuneSuit", &GR::RuneSuit),
          Field("RuneSuitLab", &GR::RuneSuitLab), Field("RuneTipPanel", &GR::RuneTipPanel),
          Field("RuneTipMask", &GR::RuneTipMask), Field("SuitLab", &GR::SuitLab), Field("EquipDesLab", &GR::EquipDesLab),
          Field("RuneTip", &GR::RuneTip), Method("OnChangeSuit", &GR::OnChangeSuit),
          Method("OnClickRuneWish", &GR::OnClickRuneWish), Method("OnClickRuneSuit", &GR::OnClickRuneSuit),
          Method("OnClickRuneTips", &GR::OnClickRuneTips), Method("UpdateData", &GR::UpdateData),
          Method("UpdateRed", &GR::UpdateRed), Method("SetTog", &GR::SetTog), Method("ShowEquipPanel", &GR::ShowEquipPanel),
          Method("UnEquipRune", &GR::UnEquipRune), Method("RuneComposeFinish", &GR::RuneComposeFinish));

namespace {

using Kit = GlovePageKit;
using glovepage::SetShown;

// Lower limit of the grid: Awake makes this many cells, and UpdateBagItems adds more when needed
// but removes none.
constexpr int kFirstBagCells = 30;

std::string Text(std::string_view key) { return Kit::Text("glove_rune", key); }
// Slots, masks and tabs carry their number as the object's name, so renaming those objects in the
// template changes which slot or page they stand for. A null object gives 0.
int32_t Number(const Ref<engine::GameObject>& go) { return go ? ExtensionMethods::ToInt(go->name()) : 0; }
// Assigning onClick replaces a handler set earlier on the same mask. A missing mask is skipped.
void HideOnClick(const Ref<engine::GameObject>& mask, const Ref<engine::GameObject>& panel) {
    if (!mask) return;
    UIEventListener::Get(mask)->onClick = [panel](Ref<engine::GameObject>) { SetShown(panel, false); };
}

}  // namespace

int32_t Glove_Rune::Glove() const {
    CORV_HOTFIX_HOOK(int32_t, "__Glove_Rune__Glove_Int32__Delegate", this);
    return Parent ? Parent->CurSelectGlove : 0;
}
// Slots count from 1 and run on across pages: with six slots a page, slot 3 of page 2 is (2 - 1) *
// 6 + 3 = 9.
int32_t Glove_Rune::SlotPosition(int32_t slot) const {
    CORV_HOTFIX_HOOK(int32_t, "__Glove_Rune__SlotPosition_Int32_Int32__Delegate", this, slot);
    return (CurPage - 1) * Pad_GloveData::kSlotsPerPage + slot;
}
// The sub-page's active state is the only record of whether it is open; the caption, the bag
// clicks and RuneComposeFinish all depend on it.
bool Glove_Rune::WishShown() const {
    CORV_HOTFIX_HOOK(bool, "__Glove_Rune__WishShown_Boolean__Delegate", this);
    return RuneWish && RuneWish->gameObject()->activeSelf();
}

void Glove_Rune::UpdateWishCaption() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateWishCaption_Void__Delegate", this);
    Kit::SetText(RuneWishBtnLab, Text(WishShown() ? "RuneWishBtnLab2" : "RuneWishBtnLab"));
}

// Clones the template cell under the grid and records it in _runeList. An empty result means
// nothing was added to the list, which callers growing the list must check.
Ref<GuiBagItem> Glove_Rune::NewBagCell() {
    CORV_HOTFIX_HOOK(Ref<GuiBagItem>, "__Glove_Rune__NewBagCell_GuiBagItem__Delegate", this);
    if (!tempBagitem || !BagGrid) return {};
    Ref<engine::GameObject> go = UITools::AddChild(BagGrid->gameObject(), tempBagitem->gameObject());
    Ref<GuiBagItem> cell = go ? go->GetComponent<GuiBagItem>() : Ref<GuiBagItem>();
    if (cell) _runeList.push_back(cell);
    return cell;
}

void Glove_Rune::Awake() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__Awake_Void__Delegate", this);
    for (size_t i = 0; i < SuitLab.size(); ++i) Kit::SetText(SuitLab[i], Text("SuitLab" + std::to_string(i)));
    UpdateWishCaption();
    Kit::SetText(EquipDesLab, Text("EquipDesLab"));
    Kit::SetText(RuneTip, Text("RuneTip"));
    HideOnClick(EquipMask, EquipPanel);
    HideOnClick(RuneTipMask, RuneTipPanel);
    // The handlers hold a reference to the page and test it before use, since a click may arrive
    // when the page object is gone.
    Ref<Glove_Rune> self(this);
    for (const auto& cell : EquipRunes)
        if (cell)
            cell->SetOnClickAction([self](GuiBagItem& c) {
                if (self) self->OnClickEquipRune(c);
            }, true);
    for (const auto& cell : CurRunes)
        if (cell)
            cell->SetOnClickAction([self](GuiBagItem& c) {
                if (self) self->OnClickSlot(c);
            }, true);
    for (const auto& mask : SuitMask)
        if (mask)
            UIEventListener::Get(mask)->onClick = [self](Ref<engine::GameObject> go) {
                if (self) self->OnClickMask(Number(go));
            };
    // Cells start out empty, so the grid shows its blank places before any rune is listed.
    for (int i = 0; i < kFirstBagCells; ++i)
        if (Ref<GuiBagItem> cell = NewBagCell()) cell->SetIntValue(0);
}

void Glove_Rune::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnEnable_Void__Delegate", this);
    UpdateData();
    UpdateModel();
    UpdateRuneSuit();
}

void Glove_Rune::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateData_Void__Delegate", this);
    UpdateSuitMask();
    UpdateUpSuit(-1);
    if (RuneSuit && RuneSuit->gameObject()->activeSelf()) RuneSuit->UpdateData();
}

void Glove_Rune::UpdateSuitMask() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateSuitMask_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    const int32_t opened = data ? data->GetRunePageNum(Glove()) : 1;
    // Mask i covers page i + 1. With two pages opened, masks 0 and 1 are hidden and mask 2 onward
    // stay up. Without data, page 1 alone counts as open.
    for (size_t i = 0; i < SuitMask.size(); ++i) SetShown(SuitMask[i], opened < int32_t(i) + 1);
}

// Fills the slots of the page and their copies in the equip panel from the same ids, so both show
// the same runes. The copies are matched by index, and slots beyond the end of EquipRunes have
// none.
void Glove_Rune::UpdateUpSuit(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateUpSuit_Int32_Void__Delegate", this, page);
    if (page < 0) page = CurPage;
    const Pad_GloveData* data = Kit::Data();
    for (size_t j = 0; j < CurRunes.size(); ++j) {
        const int32_t id = data ? data->GetRuneData(Glove(), page, int32_t(j) + 1) : 0;
        if (CurRunes[j]) {
            CurRunes[j]->SetIntValue(id);
            // The item is read after SetIntValue so that the mark lands on the rune now in the
            // cell.
            if (CurRunes[j]->bagItem()) CurRunes[j]->bagItem()->posType = PositionType::Rune;
        }
        if (j < EquipRunes.size() && EquipRunes[j]) EquipRunes[j]->SetIntValue(id);
    }
    UpdateBagItems(nullptr);
    UpdateRuneSuit();
}

// The list is borrowed for this call only, but its items are shared: listing them also sets their
// posType to Bag.
void Glove_Rune::UpdateBagItems(const std::vector<BagItemPtr>* list) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateBagItems_List_Void__Delegate", this, list);
    Pad_GloveData* data = Kit::Data();
    if (!list && data) list = &data->GetBagRunes();
    const size_t count = list ? list->size() : 0;
    // Stopping on a failed cell matters: _runeList would not grow and the loop would never end.
    // Runes beyond the last cell are then not shown.
    while (_runeList.size() < count)
        if (!NewBagCell()) break;
    // Stays empty while the synthesis page is hidden. It is handed to every existing cell on each
    // refresh, so opening or closing that page takes effect on clicks only after this method runs
    // again.
    std::function<void(GuiBagItem&)> click;
    if (WishShown()) {
        Ref<Glove_Rune_Wish> wish = RuneWish;
        click = [wish](GuiBagItem& cell) {
            if (wish) wish->OnClickBagItem(cell);
        };
    }
    // Walks the cells, not the runes, so leftovers from a longer list are blanked. With 12 runes
    // and 30 cells, cells 0 to 11 are filled and 12 to 29 are set to 0.
    for (size_t i = 0; i < _runeList.size(); ++i) {
        const Ref<GuiBagItem>& cell = _runeList[i];
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        if (i < count && (*list)[i]) {
            (*list)[i]->posType = PositionType::Bag;
            cell->SetBagItemValue((*list)[i]);
        } else {
            cell->SetIntValue(0);
        }
        cell->SetOnClickAction(click, true);
    }
    if (BagGrid) BagGrid->Reposition();
    // The scroll reset is deferred through the panel, after the grid has been laid out; without a
    // parent the scroll position is left alone.
    if (Parent) {
        Ref<UIScrollView> sv = BagSv;
        Parent->DelayAction(3, [sv] {
            if (sv) sv->ResetPosition();
        });
    }
}

void Glove_Rune::UpdateRuneSuit() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateRuneSuit_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    const int32_t suit = data ? data->GetCurEquipSuit(Glove(), CurPage) : 0;
    // A suit number below 1 means no suit and has its own text; suit 3 reads the key "suit3".
    Kit::SetText(RuneSuitLab, suit < 1 ? Text("runeyu") : Text("suit" + std::to_string(suit)));
}

void Glove_Rune::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateRed_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    if (!data) return;
    const auto it = data->PageRed.find(Glove());
    // With no entry for this gauntlet the marks keep their last state; they are not cleared.
    if (it == data->PageRed.end()) return;
    for (size_t i = 0; i < Reds.size() && i < it->second.size(); ++i) SetShown(Reds[i], it->second[i]);
}

// The index counts from 0 while CurPage counts from 1, so index 1 selects the second tab. An index
// outside the list turns every tab off.
void Glove_Rune::SetTog(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__SetTog_Int32_Void__Delegate", this, index);
    for (size_t i = 0; i < SuitTog.size(); ++i)
        if (SuitTog[i]) SuitTog[i]->Set(int32_t(i) == index, true);
}

void Glove_Rune::OnChangeSuit() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnChangeSuit_Void__Delegate", this);
    const UIToggle* t = UIToggle::current;
    // Switching tabs also notifies the one being turned off, so only the toggle now on, and of
    // this page's group, goes further.
    if (!t || !t->value() || t->group != kTabGroup) return;
    // CurPage must be set before UpdateUpSuit(-1), which resolves -1 to it.
    CurPage = ExtensionMethods::ToInt(t->gameObject()->name());
    UpdateUpSuit(-1);
    for (size_t i = 0; i < SuitLab.size(); ++i)
        if (SuitLab[i]) UIUtility::ChangeFontStyle(*SuitLab[i], int32_t(i) + 1 == CurPage ? "m18" : "m19");
    Kit::PlayClick();
}

void Glove_Rune::ShowEquipPanel(int32_t bagid) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__ShowEquipPanel_Int32_Void__Delegate", this, bagid);
    SetShown(EquipPanel, true);
    // Kept until a slot in the equip panel is clicked; OnClickEquipRune sends it with the chosen
    // position.
    _curRuneBagId = bagid;
}

void Glove_Rune::OnClickEquipRune(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnClickEquipRune_GuiBagItem_Void__Delegate", this, &cell);
    // An occupied slot is sent like an empty one: the server swaps or refuses.
    CServicesGlove::SendQuantaoInlay(Glove(), _curRuneBagId, SlotPosition(ExtensionMethods::ToInt(cell.gameObject()->name())));
    // The panel closes at once, without waiting for the server's answer.
    SetShown(EquipPanel, false);
    Kit::PlayClick();
}

void Glove_Rune::OnClickSlot(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnClickSlot_GuiBagItem_Void__Delegate", this, &cell);
    const BagItemPtr& item = cell.bagItem();
    if (!item || !item->ItemConfig) return;
    // Stored before the tip opens, because UnEquipRune takes no argument and relies on it.
    // Clicking an empty slot returns earlier and leaves the former position in place.
    _curUnEquipPos = SlotPosition(ExtensionMethods::ToInt(cell.gameObject()->name()));
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(item, true);
}

void Glove_Rune::UnEquipRune() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UnEquipRune_Void__Delegate", this);
    CServicesGlove::SendQuantaoUnInlay(Glove(), _curUnEquipPos);
}

void Glove_Rune::RuneComposeFinish() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__RuneComposeFinish_Void__Delegate", this);
    // A finish while the synthesis page is hidden has nothing to start again.
    if (WishShown()) RuneWish->ComposeFinish();
}

void Glove_Rune::OnClickMask(int32_t number) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnClickMask_Int32_Void__Delegate", this, number);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The gauntlet is fixed when the dialog opens, so a later change of selection doesn't redirect
    // the request. The mask's number picks the dialog text and is not sent.
    const int32_t g = Glove();
    tips->ShowDialogTip(Text("openpage" + std::to_string(number)), [g] { CServicesGlove::SendQuantaoOpenPage(g); }, [] {},
                        false, false);
}

void Glove_Rune::UpdateModel() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__UpdateModel_Void__Delegate", this);
    // Cleared first so that model ids of a gauntlet worn earlier don't stay on the character. Ids
    // of 0 or less are left out, and without data the character is drawn with no gauntlet entries.
    _equip.Clear();
    const Pad_GloveData* data = Kit::Data();
    if (data) {
        // The worn gauntlet at its forge level, not the one chosen in the panel.
        for (int32_t id : {data->GetEquipLeftModelID(-1, -1), data->GetEquipRightModelID(-1, -1)})
            if (id > 0) _equip.Set(id, 1);
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const ModelEquipInfo look =
        UIUtility::GetModelEquipInfo(role ? int32_t(role->sex) : 0, role ? int32_t(role->CAREER) : 0, &_equip);
    if (Model) Model->SpawnGuiCharModel(look, 200, {}, 0, 0);
}

void Glove_Rune::OnClickRuneWish() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnClickRuneWish_Void__Delegate", this);
    if (RuneWish) RuneWish->Show(!WishShown());
    if (Parent) {
        Ref<Glove_Rune> self(this);
        // The caption is worked out when the delayed call runs, from the state the sub-page has by
        // then. Without a parent it isn't refreshed here.
        Parent->DelayAction(3, [self] {
            if (self) self->UpdateWishCaption();
        });
    }
    Kit::PlayClick();
}

void Glove_Rune::OnClickRuneSuit() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnClickRuneSuit_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    if (RuneSuit) RuneSuit->Show(data ? data->GetCurEquipSuit(Glove(), CurPage) : 0);
    Kit::PlayClick();
}

void Glove_Rune::OnClickRuneTips() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune__OnClickRuneTips_Void__Delegate", this);
    SetShown(RuneTipPanel, true);
    Kit::PlayClick();
}
