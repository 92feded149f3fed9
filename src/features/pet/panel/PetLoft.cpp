/*
 * Draws the pet home from one record: ShowPage or Refresh reads it into _curInfo, SetLeftPet
 * spreads its pets over the boxes, and OnClickSelectPet then updates highlight, attributes and
 * portraits. Box i, portrait i and HomePets[i] belong together by index. _selectBoxItem is the box
 * last chosen, holding a pet or a plus sign, and both removal and Refresh depend on it. Placing,
 * removing and levelling up only send a request, so the page shows the outcome once Refresh runs.
 * InitGameObject has to come before any filling, because it collects the widgets that the other
 * methods walk through.
 */
#include "features/pet/panel/PetLoft.h"

#include <string>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/pet/BoxItem.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/panel/LoftPet.h"
#include "features/pet/panel/PetLoftRules.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

// The strings are the names under which fields and click methods are registered. They have to stay
// in step with whatever refers to them by name, even when a C++ member is renamed.
CORV_TYPE(PetLoft, PageBase, engine::Field("LeftPetTransform", &PetLoft::LeftPetTransform),
          engine::Field("TextureBg", &PetLoft::TextureBg), engine::Field("MiddleTip", &PetLoft::MiddleTip),
          engine::Field("CurTip", &PetLoft::CurTip), engine::Field("NextTip", &PetLoft::NextTip),
          engine::Field("CurAtt", &PetLoft::CurAtt), engine::Field("NextAtt", &PetLoft::NextAtt),
          engine::Field("UpGradeBtn", &PetLoft::UpGradeBtn), engine::Field("BottomTip", &PetLoft::BottomTip),
          engine::Field("PetTextureGrid", &PetLoft::PetTextureGrid),
          engine::Field("PetBagPanel", &PetLoft::PetBagPanel), engine::Field("PetBagList", &PetLoft::PetBagList),
          engine::Field("BagPanelTitle", &PetLoft::BagPanelTitle), engine::Field("CloseBagBtn", &PetLoft::CloseBagBtn),
          engine::Field("PutOffBtn", &PetLoft::PutOffBtn), engine::Field("UpLoftPanel", &PetLoft::UpLoftPanel),
          engine::Field("CloseUpGradeBtn", &PetLoft::CloseUpGradeBtn),
          engine::Field("UpGradeLoftBtn", &PetLoft::UpGradeLoftBtn),
          engine::Field("UpGradeTitleLab", &PetLoft::UpGradeTitleLab),
          engine::Field("LoftLevelLab", &PetLoft::LoftLevelLab),
          engine::Field("LoftLevelToNextLab", &PetLoft::LoftLevelToNextLab),
          engine::Field("NeedIteGrid", &PetLoft::NeedIteGrid), engine::Field("NeedPetNumLab", &PetLoft::NeedPetNumLab),
          engine::Field("NextPerLab", &PetLoft::NextPerLab), engine::Method("OnClickPutOff", &PetLoft::OnClickPutOff),
          engine::Method("OnClickUpLoft", &PetLoft::OnClickUpLoft),
          engine::Method("OnClickCloseUpLoft", &PetLoft::OnClickCloseUpLoft),
          engine::Method("OnClickCloseBag", &PetLoft::OnClickCloseBag),
          engine::Method("OnClickUpLoftLevel", &PetLoft::OnClickUpLoftLevel));

namespace {

std::string Text(std::string_view key) { return common::GameTexts::Language("Pet", key); }

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// Overload for a plain game object, which is switched directly instead of through gameObject().
// For such a reference the compiler prefers it to the template.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The label of a button: its first label among its children.
engine::Ref<UILabel> LabelOf(const engine::Ref<UIButton>& btn) {
    if (!btn) return {};
    const std::vector<engine::Ref<UILabel>> labels = btn->gameObject()->GetComponentsInChildren<UILabel>(true);
    // A button without a label gives an empty reference, as does an absent button. SetLabel
    // ignores it, so InitLanguage can chain the two calls without tests.
    return labels.empty() ? engine::Ref<UILabel>() : labels.front();
}

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

// Taking the handler as a member pointer lets one helper serve all five buttons. The page
// reference is tested again at the moment of the tap, not only when binding.
void Bind(const engine::Ref<UIButton>& btn, PetLoft* page, void (PetLoft::*op)(), const char* key) {
    if (!btn) return;
    engine::Ref<PetLoft> self(page);
    EventDelegate::Add(btn->onClick, EventDelegate(
                                         [self, op] {
                                             if (self) (self.get()->*op)();
                                         },
                                         page, key));
}

}  // namespace

// Defaulted here and not in the header, which only forward-declares the widget and record types
// that the members refer to.
PetLoft::PetLoft() = default;
PetLoft::~PetLoft() = default;

// Each list is replaced, not appended to, so running this twice does not double the widgets. An
// absent container leaves its list empty, and the loops over it then do nothing.
void PetLoft::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__InitGameObject_Void__Delegate", this);
    _leftGuiBagitems.clear();
    _leftGrid = {};
    if (LeftPetTransform) {
        _leftGuiBagitems = LeftPetTransform->gameObject()->GetComponentsInChildren<BoxItem>(true);
        _leftGrid = LeftPetTransform->gameObject()->GetComponent<UIGrid>();
    }
    _needItems = NeedIteGrid ? NeedIteGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true)
                             : std::vector<engine::Ref<GuiBagItem>>{};
    _petObjs = PetTextureGrid ? PetTextureGrid->gameObject()->GetComponentsInChildren<LoftPet>(true)
                              : std::vector<engine::Ref<LoftPet>>{};
    _petBagitems = PetBagList ? PetBagList->gameObject()->GetComponentsInChildren<GuiBagItem>(true)
                              : std::vector<engine::Ref<GuiBagItem>>{};
    // A portrait that already has a page keeps it; only empty ones are pointed at this page.
    for (const engine::Ref<LoftPet>& slot : _petObjs)
        if (slot && !slot->Loft) slot->Loft = engine::Ref<PetLoft>(this);
    // Set last, once the lists are in place; ShowPage runs InitPage for as long as this is false.
    _ready = true;
}

// Sets the fixed captions only. Labels that contain levels or counts are composed in
// OnClickUpLoft, when the home record is known.
void PetLoft::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__InitLanguage_Void__Delegate", this);
    SetLabel(MiddleTip, Text("LoftMiddleTip"));
    SetLabel(CurTip, Text("CurInheritAtt"));
    SetLabel(NextTip, Text("AllInheritAtt"));
    SetLabel(BottomTip, Text("BottomTip"));
    SetLabel(LabelOf(UpGradeBtn), Text("LoftBtnLab"));
    SetLabel(UpGradeTitleLab, Text("LoftUpGradeTitel"));
    SetLabel(LoftLevelLab, Text("LoftLevelTip"));
    SetLabel(LabelOf(UpGradeLoftBtn), Text("LoftUpGrade"));
    SetLabel(BagPanelTitle, Text("PetBag"));
    SetLabel(LabelOf(PutOffBtn), Text("LoftPutOff"));
}

void PetLoft::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Bind(UpGradeBtn, this, &PetLoft::OnClickUpLoft, "uploft");
    Bind(CloseUpGradeBtn, this, &PetLoft::OnClickCloseUpLoft, "closeuploft");
    Bind(UpGradeLoftBtn, this, &PetLoft::OnClickUpLoftLevel, "uploftlevel");
    Bind(PutOffBtn, this, &PetLoft::OnClickPutOff, "putoff");
    Bind(CloseBagBtn, this, &PetLoft::OnClickCloseBag, "closebag");
}

// Overwrites _curInfo even when the read fails, so it may be null afterwards and callers test it
// before drawing.
void PetLoft::ReadHome() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__ReadHome_Void__Delegate", this);
    _curInfo = PetLoftRules::ReadHome("pet home page");
}

void PetLoft::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Hiding stops here and leaves _curInfo and the selection in place; they are reset at the next
    // showing.
    if (!isShow) return;
    // A holder that shows the page without its set-up gets it here once.
    if (!_ready) InitPage();
    // Every showing starts over with both overlays closed and no selection. Refresh differs in
    // that it tries to keep the selected box.
    Show(UpLoftPanel, false);
    Show(PetBagPanel, false);
    _selectBoxItem = {};
    _curInfo.reset();
    ReadHome();
    if (!_curInfo) {
        // No home row: an empty page rather than a half-drawn one.
        SetLeftPet({}, 0);
        SetInfo(nullptr, nullptr);
        Show(PutOffBtn, false);
        return;
    }
    SetLeftPet(_curInfo->HomePets, _curInfo->OpenPetBoxCount);
    // SetInfo needs both a home and a pet, so the null pet clears the attributes and portraits of
    // an empty home. Otherwise the first box is chosen, which SetLeftPet has just given
    // HomePets[0].
    if (_curInfo->HomePets.empty()) SetInfo(_curInfo.get(), nullptr);
    else if (!_leftGuiBagitems.empty()) OnClickSelectPet(_leftGuiBagitems.front());
}

void PetLoft::Refresh() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__Refresh_Void__Delegate", this);
    // Only the level-up panel is closed here. The bag closes further down, because each path ends
    // in SetInfo and so in SetPetTexture, which switches the bag off.
    Show(UpLoftPanel, false);
    ReadHome();
    if (_curInfo) SetLeftPet(_curInfo->HomePets, _curInfo->OpenPetBoxCount);
    else SetLeftPet({}, 0);
    // The selection is a box, not a pet, so it follows the position. With two pets, a tap on the
    // plus box 2 stores that box; if the new record has a third pet, SetLeftPet puts it into box 2
    // and it becomes the selected one. This test therefore has to come after SetLeftPet.
    if (_selectBoxItem && _selectBoxItem->PlayerPet) {
        OnClickSelectPet(_selectBoxItem);
        return;
    }
    // The selected box holds no pet now, for example after the last pet in the row was taken out,
    // so the first box takes over if it has one.
    if (!_leftGuiBagitems.empty() && _leftGuiBagitems.front() && _leftGuiBagitems.front()->PlayerPet) {
        OnClickSelectPet(_leftGuiBagitems.front());
        return;
    }
    SetInfo(nullptr, nullptr);
    Show(PutOffBtn, false);
}

// Gives each box one of three states. With six boxes, two pets and openCount 4, boxes 0 and 1 show
// pets, 2 and 3 show a plus that opens the bag, and 4 and 5 are hidden and cleared.
void PetLoft::SetLeftPet(const std::vector<PlayerPetPtr>& petInfos, int32_t openCount) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__SetLeftPet_List_Int32_Void__Delegate", this, petInfos, openCount);
    engine::Ref<PetLoft> self(this);
    for (size_t i = 0; i < _leftGuiBagitems.size(); ++i) {
        const engine::Ref<BoxItem>& box = _leftGuiBagitems[i];
        if (!box) continue;
        const int32_t at = int32_t(i);
        box->gameObject()->SetActive(at < openCount);
        // The index is stored as the object's name; OnClickSelectPet parses it back to find the
        // matching portrait.
        box->gameObject()->SetName(std::to_string(i));
        if (i < petInfos.size()) {
            box->Init(BoxItem::ShapeEnum::SQUARE);
            box->SetValue(petInfos[i]);
            // Assigned, not added, so when a plus box turns into a pet box, or the reverse, the
            // former action is replaced.
            box->OnClickAciton = [self](engine::Ref<BoxItem> b) {
                if (self) self->OnClickSelectPet(b);
            };
        } else if (at < openCount) {
            box->Init(BoxItem::ShapeEnum::SQUARE);
            box->SetIcon(PetLoftRules::kPlusSprite, PetLoftRules::kCommonAtlas, false, PetLoftRules::kPlusSide);
            box->OnClickAciton = [self](engine::Ref<BoxItem> b) {
                if (self) self->OnClickOpenPetBag(b);
            };
        } else {
            // A hidden box keeps no pet of an earlier fill, so no later choice lands on it.
            box->Clear();
        }
    }
    // Runs after the loop, when it is settled which boxes are active.
    if (_leftGrid) _leftGrid->Reposition();
}

// The common path for a tapped box, a tapped portrait, the first showing and Refresh. A box
// without a pet is ignored and the former selection stays.
void PetLoft::OnClickSelectPet(engine::Ref<BoxItem> box) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickSelectPet_BoxItem_Void__Delegate", this, box);
    if (!box || !box->PlayerPet) return;
    _selectBoxItem = box;
    Show(PutOffBtn, true);
    const PlayerPetPtr pet = box->PlayerPet;
    SetSelectIcon(pet->Id);
    SetInfo(_curInfo.get(), pet);
    // A box named "2" gives portrait 2; a name that is not a number moves nothing. This step comes
    // last because SetInfo first has to activate and fill the portraits.
    const std::optional<int32_t> index = common::NumberFormat::ParseInt32(box->gameObject()->name());
    if (index) MoveTexturePos(*index);
}

// Compares ids, so one pass marks the chosen box and unmarks the others that hold pets. Boxes
// without a pet are left alone.
void PetLoft::SetSelectIcon(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__SetSelectIcon_Int32_Void__Delegate", this, id);
    for (const engine::Ref<BoxItem>& box : _leftGuiBagitems)
        if (box && box->PlayerPet) box->SetSelect(box->PlayerPet->Id == id);
}

// Draws only when both home and pet are given; if either is null, the attributes are blanked and
// the portraits hidden. Every selection refills all the portraits, not just the chosen one.
void PetLoft::SetInfo(const PetLoftAllInfo* homeInfo, const PlayerPetPtr& petInfo) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__SetInfo_PetLoftAllInfo_PlayerPetInfo_Void__Delegate", this, homeInfo, petInfo);
    if (homeInfo && petInfo) {
        SetPetTexture(&homeInfo->HomePets);
        for (const PetLoftInfo& loft : homeInfo->AttsInfos) {
            // The pet's own attributes are found by id, not by position, so AttsInfos need not be
            // in the order of HomePets.
            if (loft.Id != petInfo->Id) continue;
            SetAtt(&loft.HasAtt, CurAtt);
            break;
        }
        SetAtt(&homeInfo->AllAtt, NextAtt);
        return;
    }
    SetAtt(nullptr, CurAtt);
    SetAtt(nullptr, NextAtt);
    SetPetTexture(nullptr);
}

void PetLoft::SetAtt(const pet::AttMap* atts, const std::vector<engine::Ref<UILabel>>& labels) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__SetAtt_Dictionary_UILabel_arr__Void__Delegate", this, atts, labels);
    const size_t count = atts ? atts->Count() : 0;
    // Blanks the labels left over from a longer list. With three attributes and five labels,
    // labels 3 and 4 are emptied here and 0 to 2 are written below; with null attributes all five
    // are emptied.
    for (size_t i = count; i < labels.size(); ++i) SetLabel(labels[i], std::string());
    if (!atts) return;
    if (count > labels.size()) engine::LogWarningF("pet home page: {} attributes for {} labels", count, labels.size());
    size_t i = 0;
    for (const auto& [id, value] : *atts) {
        // Attributes beyond the last label are dropped after the warning above: of seven
        // attributes for five labels, the first five in the map's order are shown.
        if (i >= labels.size()) break;
        SetLabel(labels[i++], common::StringFormat::Format("{0}: +{1}", UIUtility::GetAttName(id),
                                                           common::NumberFormat::ToString(value)));
    }
}

// Takes a pointer so that null can mean no home; null and an empty list both hide all the
// portraits.
void PetLoft::SetPetTexture(const std::vector<PlayerPetPtr>* petInfos) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__SetPetTexture_List_Void__Delegate", this, petInfos);
    if (petInfos && !petInfos->empty()) {
        if (petInfos->size() > _petObjs.size())
            engine::LogWarningF("pet home page: {} pets for {} portraits", petInfos->size(), _petObjs.size());
        for (size_t a = 0; a < _petObjs.size(); ++a) {
            const engine::Ref<LoftPet>& slot = _petObjs[a];
            if (!slot) continue;
            const bool shown = a < petInfos->size();
            slot->gameObject()->SetActive(shown);
            slot->gameObject()->SetName(std::to_string(a));
            // Cleared before the hidden slots are skipped, so an unused portrait does not keep the
            // name of an earlier pet.
            slot->SetPetName(std::string());
            if (!shown) continue;
            slot->SetTexture(kPortrait);
            // A null entry still takes up a portrait, with an empty name, so the portraits after
            // it keep the same index as their boxes.
            slot->SetPetName((*petInfos)[a] ? (*petInfos)[a]->GetPetName() : std::string());
            // Alternates by position: slots 0, 2 and 4 pass true, slots 1 and 3 pass false.
            slot->SetTexturePos(a % 2 == 0);
        }
    } else {
        for (const engine::Ref<LoftPet>& slot : _petObjs) Show(slot, false);
    }
    // Because every selection passes through here, choosing a pet also closes an open bag.
    if (PetBagPanel && PetBagPanel->activeSelf()) PetBagPanel->SetActive(false);
    if (PetTextureGrid) PetTextureGrid->Reposition();
}

void PetLoft::MoveTexturePos(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__MoveTexturePos_Int32_Void__Delegate", this, index);
    // An index outside the portraits is ignored, which happens when the home has more pets than
    // there are portraits.
    if (index >= 0 && size_t(index) < _petObjs.size() && _petObjs[index]) _petObjs[index]->OnClickCenter();
}

void PetLoft::OnClickSelectPetTexture(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickSelectPetTexture_Int32_Void__Delegate", this, index);
    // The portrait's index is used for the box as well, so it is checked against both the pets and
    // the boxes before the box is read.
    if (!_curInfo || index < 0 || size_t(index) >= _curInfo->HomePets.size()) return;
    if (size_t(index) >= _leftGuiBagitems.size()) return;
    const engine::Ref<BoxItem>& box = _leftGuiBagitems[index];
    if (box && box->PlayerPet) OnClickSelectPet(box);
}

void PetLoft::OnClickOpenPetBag(engine::Ref<BoxItem> box) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickOpenPetBag_BoxItem_Void__Delegate", this, box);
    ShowPetBag(true);
    // Remembers the plus box so that Refresh can select it once it holds the placed pet. It has no
    // pet to remove, hence the hidden put-off button.
    _selectBoxItem = box;
    Show(PutOffBtn, false);
}

void PetLoft::ShowPetBag(bool show) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__ShowPetBag_Boolean_Void__Delegate", this, show);
    Show(PetBagPanel, show);
    if (!show) return;
    // The list is built again at each opening, so it follows the bag's present contents.
    const std::vector<BagItemPtr> items = GetShowBagItems();
    engine::Ref<PetLoft> self(this);
    PetLoftRules::FillBagCells(_petBagitems, items, [self](GuiBagItem& c) {
        if (self) self->OnClickSelectBagItem(c);
    });
}

std::vector<BagItemPtr> PetLoft::GetShowBagItems() {
    // The method is static, so the hook gets nullptr in place of an instance.
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__PetLoft__GetShowBagItems_List__Delegate", nullptr);
    return PetLoftRules::ShowBagItems();
}

void PetLoft::OnClickSelectBagItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickSelectBagItem_GuiBagItem_Void__Delegate", this, &cell);
    const BagItemPtr& item = cell.bagItem();
    // FillBagCells leaves surplus cells visible but empty, and a tap on one of those ends here.
    if (!item || !item->ItemConfig) return;
    // The first argument is the operation: 1 places the pet, and OnClickPutOff sends 2 to take it
    // out.
    CServicesPet::SendPutIntoHomeMsg(1, item->PetId, item->PlayerBackpackID);
}

void PetLoft::OnClickPutOff() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickPutOff_Void__Delegate", this);
    // A plus box can be the selected one, so a selection alone is not enough; it has to hold a
    // pet.
    if (!_selectBoxItem || !_curInfo || !_selectBoxItem->PlayerPet) return;
    const PlayerPetPtr& pet = _selectBoxItem->PlayerPet;
    CServicesPet::SendPutIntoHomeMsg(2, pet->Id, pet->PlayerBackpackID);
}

void PetLoft::OnClickUpLoft() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickUpLoft_Void__Delegate", this);
    Show(UpLoftPanel, true);
    if (!_curInfo) return;
    SetLabel(LoftLevelToNextLab,
             common::StringFormat::Format("{0}          {1}", std::to_string(_curInfo->CurLevel),
                                          std::to_string(_curInfo->NextLevel)));
    SetNeedItem(_needItems, _curInfo->CostItem, NeedIteGrid);
    const int32_t n = int32_t(_curInfo->HomePets.size());
    const int32_t k = _curInfo->NeedPetCount;
    // Red while pets are lacking, blue once there are enough: 2 of 3 gives [E74444]2/3, and 3 of 3
    // gives [2E5B90]3/3.
    const std::string colour = n < k ? "[E74444]" : "[2E5B90]";
    const std::string count = common::StringFormat::Format("{0}{1}/{2}", colour, std::to_string(n), std::to_string(k));
    // In the label's markup a bracketed hex value starts a colour and [-] ends it, so caption and
    // count each need their own closing tag. Without the first, the count's colour would be nested
    // inside the caption's.
    SetLabel(NeedPetNumLab, common::StringFormat::Format("{0}[-]{1}[-]", "[2E5B90]" + Text("NeedLoftNum"), count));
    SetLabel(NextPerLab, Text("NextPetPer") + _curInfo->NextPerStr);
}

// Cell i shows cost i. Cells beyond the cost list are hidden, costs beyond the cells are not
// drawn, and a null list hides every cell.
void PetLoft::SetNeedItem(const std::vector<engine::Ref<GuiBagItem>>& cells, const pet::ItemList& items,
                          engine::Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__SetNeedItem_GuiBagItem_arr__BaseItemInfo_arr__UIGrid_Void__Delegate", this,
                     cells, &items, grid);
    if (!items) {
        for (const engine::Ref<GuiBagItem>& cell : cells) Show(cell, false);
        return;
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = cells[i];
        if (!cell) continue;
        const bool shown = i < items->size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        const BaseItemInfo* item = (*items)[i].get();
        if (!item) {
            // A cost group that held no (item, count) pair: an empty cell.
            cell->SetValue(GuiBagItem::Value{}, false);
            continue;
        }
        cell->SetValue(GuiBagItem::Value(int32_t(item->tpid)), false);
        const int32_t owned = BagPacks::Instance().GetItemCount(int32_t(item->tpid));
        const int32_t needed = int32_t(item->cnt);
        // Shows owned against needed, so 5 owned of 10 reads 5/10, after the colour that GetColor
        // picks for that pair.
        cell->SetSpecialNum(common::StringFormat::Format("{0}{1}/{2}", UIUtility::GetColor(owned, needed),
                                                         std::to_string(owned), std::to_string(needed)),
                            false, true, true);
    }
    if (grid) grid->Reposition();
}

void PetLoft::OnClickUpLoftLevel() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickUpLoftLevel_Void__Delegate", this);
    if (!_curInfo) return;
    // The conditions are tested here before sending. Whichever of them fails, the player sees the
    // same tip, and no request goes out.
    if (PetLoftRules::CanUpgrade(*_curInfo)) {
        CServicesPet::SendUpPetHomeMsg(_curInfo->HomeId);
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text("CanNotUp"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void PetLoft::OnClickCloseUpLoft() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickCloseUpLoft_Void__Delegate", this);
    Show(UpLoftPanel, false);
}

void PetLoft::OnClickCloseBag() {
    CORV_HOTFIX_HOOK(void, "__PetLoft__OnClickCloseBag_Void__Delegate", this);
    // Only hides the panel; _selectBoxItem still points to the box whose tap opened the bag.
    Show(PetBagPanel, false);
}

void PetLoft::PutHomePetRes(int32_t id, bool put) {
    CORV_HOTFIX_HOOK(void, "__PetLoft__PutHomePetRes_Int32_Boolean_Void__Delegate", this, id, put);
}
