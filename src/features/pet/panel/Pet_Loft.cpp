/*
 * Runs the loft page: boxes for the pets placed in the home on the right, an entry per placed pet
 * on the left, and a middle area that shows either the attributes or the pet bag. SetLoft is the
 * entry point; it reads the home into _curInfo, and the fills, red dots and click handlers then
 * work from that. Boxes and entries are pools that grow and are refilled, never shrunk, so a
 * refill must also reset or hide what an earlier one left. A choice on either side is matched to
 * the other by pet id. Placing a pet only sends a request, and upgrades go through UpLevelPanel.
 */
#include "features/pet/panel/Pet_Loft.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/BoxItem.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/panel/PetLoftRules.h"
#include "features/pet/panel/Pet_Loft_Control.h"
#include "features/pet/panel/Pet_Loft_UpLevel.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(Pet_Loft, PageBase, engine::Field("UpLevelPanel", &Pet_Loft::UpLevelPanel),
          engine::Field("HelpBtn", &Pet_Loft::HelpBtn), engine::Field("UplevelBtn", &Pet_Loft::UplevelBtn),
          engine::Field("UpLevelLab", &Pet_Loft::UpLevelLab), engine::Field("HomePetCount", &Pet_Loft::HomePetCount),
          engine::Field("TempLeftItem", &Pet_Loft::TempLeftItem), engine::Field("TempBoxItem", &Pet_Loft::TempBoxItem),
          engine::Field("TempBagitem", &Pet_Loft::TempBagitem), engine::Field("BagPanel", &Pet_Loft::BagPanel),
          engine::Field("AttPanel", &Pet_Loft::AttPanel), engine::Field("NoPetObj", &Pet_Loft::NoPetObj),
          engine::Field("NoPetLab", &Pet_Loft::NoPetLab),
          engine::Field("BoxItemSelectObj", &Pet_Loft::BoxItemSelectObj),
          engine::Field("LeftSelectObj", &Pet_Loft::LeftSelectObj),
          engine::Field("LeftScrollView", &Pet_Loft::LeftScrollView), engine::Field("LeftGrid", &Pet_Loft::LeftGrid),
          engine::Field("RightScrollView", &Pet_Loft::RightScrollView),
          engine::Field("RightGrid", &Pet_Loft::RightGrid), engine::Field("BagGrid", &Pet_Loft::BagGrid),
          engine::Field("Fixed_CurPetAt", &Pet_Loft::Fixed_CurPetAt),
          engine::Field("Fixed_AllPetAt", &Pet_Loft::Fixed_AllPetAt),
          engine::Field("CurAttIcons", &Pet_Loft::CurAttIcons), engine::Field("CurAttlab", &Pet_Loft::CurAttlab),
          engine::Field("AllAttIcons", &Pet_Loft::AllAttIcons), engine::Field("AllAttlab", &Pet_Loft::AllAttlab),
          engine::Field("Fixed_Tip", &Pet_Loft::Fixed_Tip), engine::Field("Fixed_Tip2", &Pet_Loft::Fixed_Tip2),
          engine::Field("Fixed_BagTitle", &Pet_Loft::Fixed_BagTitle), engine::Field("UpLoftRed", &Pet_Loft::UpLoftRed),
          engine::Method("OnClickUpLevel", &Pet_Loft::OnClickUpLevel),
          engine::Method("OnClickHelpTip", &Pet_Loft::OnClickHelpTip));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// For a GameObject reference overload resolution prefers this plain function to the template, so
// the object itself is switched rather than reached through gameObject().
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Grey(const engine::Ref<UISprite>& sp, bool grey) {
    if (sp) sp->SetGray(grey);
}

// A copy of an object template under parent, named after its index and shown.
engine::Ref<engine::GameObject> MakeCopy(const engine::Ref<engine::GameObject>& temp, const engine::Ref<UIGrid>& grid,
                                         size_t index) {
    // The empty result tells the caller that no copy was made; the growing loops rely on it to
    // stop.
    if (!temp || !grid) return {};
    engine::Ref<engine::GameObject> go = UIUtility::InstantiateShown(temp, grid->transform());
    if (go) go->SetName(std::to_string(index));
    return go;
}

// Counts what is switched on, so the greyed locked box is included along with the open ones.
int32_t ActiveCount(const std::vector<engine::Ref<BoxItem>>& boxes) {
    int32_t n = 0;
    for (const engine::Ref<BoxItem>& b : boxes) n += b && b->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace

Pet_Loft::Pet_Loft() = default;
Pet_Loft::~Pet_Loft() = default;

// Turns a zero-based index into a scroll position from 0 to 1. With count 20 and window 5, index 3
// has 16 items after it and gives 4/20 = 0.2; index 15 has only 4 after it and gives 1. With count
// 3 and window 5, index 1 gives 0, as the list needs no scrolling.
float Pet_Loft::ScrollAmount(int32_t index, int32_t count, int32_t window) {
    CORV_HOTFIX_HOOK(float, "__Pet_Loft__ScrollAmount_Int32_Int32_Int32_Single__Delegate", nullptr, index, count,
                     window);
    // The count test also keeps the division below from dividing by zero.
    if (index < 0 || count <= 0) return 0.0f;
    if (count >= window && count - index - 1 >= window) return float(index + 1) / float(count);
    if (index + 1 >= window) return 1.0f;
    return 0.0f;
}

// Builds the pools, fixed texts and button handlers once. SetLoft calls it before each fill, and
// calls after the first return at once.
void Pet_Loft::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__Init_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    // The bag cells are made only here and the page never adds more; a copy that fails is skipped,
    // so the list can be shorter than kBagSlots.
    for (size_t i = 0; i < size_t(kBagSlots); ++i)
        if (engine::Ref<engine::GameObject> go = MakeCopy(TempBagitem, BagGrid, i))
            _bagItems.push_back(go->GetComponent<GuiBagItem>());
    // These are starting sizes; SetRightPet and SetLeftPet ask for more when a home needs them.
    GrowBoxes(kBoxSlots);
    GrowLeft(kLeftEntries);
    if (BagGrid) BagGrid->Reposition();
    SetLabel(Fixed_BagTitle, Text("Pet", "PetBag"));
    SetLabel(Fixed_CurPetAt, std::string(UIConst::Font_C25) + Text("Pet", "CurInheritAtt"));
    SetLabel(Fixed_AllPetAt, std::string(UIConst::Font_C25) + Text("Pet", "AllInheritAtt"));
    SetLabel(UpLevelLab, Text("Pet", "Loft"));
    SetLabel(Fixed_Tip2, std::string());
    SetLabel(NoPetLab, Text("Pet", "NoPetTip"));
    engine::Ref<Pet_Loft> self(this);
    if (UplevelBtn)
        EventDelegate::Set(UplevelBtn->onClick, EventDelegate(
                                                    [self] {
                                                        if (self) self->OnClickUpLevel();
                                                    },
                                                    this, "uplevel"));
    if (HelpBtn)
        EventDelegate::Set(HelpBtn->onClick, EventDelegate(
                                                 [self] {
                                                     if (self) self->OnClickHelpTip();
                                                 },
                                                 this, "help"));
    // The upgrade panel gets its way back to this page here, before any click can open it.
    if (UpLevelPanel) UpLevelPanel->Father = self;
}

// The count is the total wanted, not the number to add: with 12 boxes, a count of 15 makes 3 more
// and a count of 10 makes none.
void Pet_Loft::GrowBoxes(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__GrowBoxes_Int32_Void__Delegate", this, count);
    if (!TempBoxItem || !RightGrid) {
        // Logged only while there are no boxes at all; later calls with boxes present return
        // quietly and keep the ones they have.
        if (_petItems.empty()) engine::LogError("pet loft: no box template or box grid");
        return;
    }
    // A failed copy must end the loop: the size would not change and the condition would stay true
    // forever.
    while (int32_t(_petItems.size()) < count)
        if (engine::Ref<engine::GameObject> go = MakeCopy(TempBoxItem, RightGrid, _petItems.size()))
            _petItems.push_back(go->GetComponent<BoxItem>());
        else break;
    RightGrid->Reposition();
}

// Works like GrowBoxes, with the count again meaning the total, and also links each new entry back
// to this page.
void Pet_Loft::GrowLeft(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__GrowLeft_Int32_Void__Delegate", this, count);
    if (!TempLeftItem || !LeftGrid) {
        if (_leftControls.empty()) engine::LogError("pet loft: no entry template or entry grid");
        return;
    }
    engine::Ref<Pet_Loft> self(this);
    while (int32_t(_leftControls.size()) < count) {
        engine::Ref<engine::GameObject> go = MakeCopy(TempLeftItem, LeftGrid, _leftControls.size());
        if (!go) break;
        engine::Ref<Pet_Loft_Control> entry = go->GetComponent<Pet_Loft_Control>();
        if (entry) entry->Father = self;
        // Pushed even when the component was not found, so the size still rises and the loop ends.
        // Code that walks the list therefore has to test each entry for null.
        _leftControls.push_back(entry);
    }
    LeftGrid->Reposition();
}

// Resets the page when no home could be read. An open count of 0 hides all boxes, and passing true
// for the maximum keeps the locked box from being shown.
void Pet_Loft::ShowEmpty() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__ShowEmpty_Void__Delegate", this);
    SetRightPet({}, 0, true);
    SetLeftPet({});
    SetInfo(nullptr, nullptr);
    SetLabel(Fixed_Tip, std::string());
    SetLabel(HomePetCount, std::string());
    Show(UpLoftRed, false);
}

void Pet_Loft::SetLoft(bool reset) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetLoft_Boolean_Void__Delegate", this, reset);
    Init();
    ShowPage(true);
    // The old choice is dropped first, since the boxes are about to be filled with other pets;
    // selecting the first pet below sets it again.
    _selectBoxItem = {};
    // Must be read before the fills: SetLeftPet takes the rate from _curInfo, and both red dots
    // depend on it too.
    _curInfo = PetLoftRules::ReadHome("pet loft");
    if (!_curInfo) {
        ShowEmpty();
        return;
    }
    // A second owner keeps the home alive until this fill ends, even if _curInfo is replaced on
    // the way.
    const std::shared_ptr<PetLoftAllInfo> home = _curInfo;
    SetRightPet(home->HomePets, home->OpenPetBoxCount, home->IsMax);
    std::string tip = DebugTrace::Printf(Text("Pet", "LoftMiddleTip3"), home->Rate) + "\n\n";
    // The line about the next level is added only while there is one.
    if (!home->IsMax) tip += DebugTrace::Printf(Text("Pet", "LoftMiddleTip4"), home->NextPerStr);
    SetLabel(Fixed_Tip, tip);
    SetLeftPet(home->HomePets);
    // Boxes are filled by index, so the front box holds the first placed pet. Choosing it through
    // the click handler marks both sides and shows the attributes, and also plays the click sound.
    // An empty home goes to the no-pet state instead.
    if (home->HomePets.empty()) SetInfo(home.get(), nullptr);
    else if (!_petItems.empty()) OnClickSelectPet(_petItems.front());
    // Has to follow SetRightPet, which decides which box is the locked one that carries the dot.
    CheckLocalLoftOpenRed();
    // Pets placed over boxes open: 3 pets in 5 open boxes reads 3/5.
    SetLabel(HomePetCount, std::to_string(home->HomePets.size()) + "/" + std::to_string(home->OpenPetBoxCount));
}

// Lays the boxes out in order: pets, open empty boxes, one locked box, then hidden ones. With 3
// pets, 5 open boxes and a home below its maximum, boxes 0 to 2 hold pets, 3 and 4 show a plus
// that opens the bag, box 5 is grey and opens the upgrade panel, and the rest are hidden.
void Pet_Loft::SetRightPet(const std::vector<PlayerPetPtr>& petInfos, int32_t openCount, bool isMax) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetRightPet_List_Int32_Boolean_Void__Delegate", this, petInfos, openCount,
                     isMax);
    if (int32_t(_petItems.size()) < openCount) GrowBoxes(openCount + 1);
    // The marker may sit on a box whose pet is about to change; SetRightSelectIcon shows it again
    // once a pet is chosen.
    Show(BoxItemSelectObj, false);
    engine::Ref<Pet_Loft> self(this);
    for (size_t i = 0; i < _petItems.size(); ++i) {
        const engine::Ref<BoxItem>& box = _petItems[i];
        if (!box) continue;
        const int32_t at = int32_t(i);
        box->gameObject()->SetActive(at < openCount);
        box->gameObject()->SetName(std::to_string(i));
        if (at >= openCount) {
            // A hidden box keeps no pet of an earlier fill, so no later choice lands on it.
            box->Clear();
            continue;
        }
        box->Init(BoxItem::ShapeEnum::OTHER);
        // Undoes the grey of an earlier fill: when the open count goes from 5 to 6, box 5 turns
        // from the locked box into a normal one.
        Grey(box->Bg, false);
        Grey(box->Icon, false);
        if (i < petInfos.size()) {
            box->SetValue(petInfos[i]);
            box->OnClickAciton = [self](engine::Ref<BoxItem> b) {
                if (self) self->OnClickSelectPet(b);
            };
        } else {
            box->SetIcon(PetLoftRules::kPlusSprite, PetLoftRules::kCommonAtlas, false, PetLoftRules::kPlusSide);
            box->OnClickAciton = [self](engine::Ref<BoxItem> b) {
                if (self) self->OnClickOpenPetBag(b);
            };
        }
    }
    // The sign is tested before the cast, because a negative count would turn into a huge size_t.
    // The index test keeps the access inside the pool.
    if (!isMax && openCount >= 0 && size_t(openCount) < _petItems.size() && _petItems[openCount]) {
        const engine::Ref<BoxItem>& grey = _petItems[openCount];
        grey->gameObject()->SetActive(true);
        grey->Init(BoxItem::ShapeEnum::OTHER);
        grey->SetIcon(PetLoftRules::kPlusSprite, PetLoftRules::kCommonAtlas, false, PetLoftRules::kPlusSide);
        Grey(grey->Bg, true);
        Grey(grey->Icon, true);
        // Replaces whatever handler the box had from an earlier fill, so a box that once held a
        // pet now leads to the upgrade panel.
        grey->OnClickAciton = [self](engine::Ref<BoxItem> b) {
            if (self) self->OnClickGreyPetBag(b);
        };
        // When the lock moves on, say from box 5 to box 6, the dot must leave the old box. The new
        // box gets its own from CheckLocalLoftOpenRed.
        if (_greyBoxItem && _greyBoxItem != grey) _greyBoxItem->SetRed(false);
        _greyBoxItem = grey;
    } else if (_greyBoxItem) {
        // No locked box now (the home reached its top): its dot goes with it.
        _greyBoxItem->SetRed(false);
        _greyBoxItem = {};
    }
    if (RightGrid) RightGrid->Reposition();
}

void Pet_Loft::SetLeftPet(const std::vector<PlayerPetPtr>& petInfos) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetLeftPet_List_Void__Delegate", this, petInfos);
    if (_leftControls.size() < petInfos.size()) GrowLeft(int32_t(petInfos.size()));
    // Taken from _curInfo and not from the arguments, so the home must be stored before this call;
    // without a home the rate is 0.
    const int32_t rate = _curInfo ? _curInfo->RateValue : 0;
    for (size_t i = 0; i < _leftControls.size(); ++i) {
        const engine::Ref<Pet_Loft_Control>& entry = _leftControls[i];
        if (!entry) continue;
        const bool shown = i < petInfos.size();
        entry->gameObject()->SetActive(shown);
        entry->gameObject()->SetName(std::to_string(i));
        // Hidden entries are not cleared and keep the pet of an earlier fill, which is why
        // SetSelectLeftControl also tests that an entry is active.
        if (shown) entry->SetInfo(petInfos[i], rate);
    }
    if (LeftGrid) LeftGrid->Reposition();
}

// The pet is only tested for null and decides between the empty state and the attributes; the
// values themselves come from the home, so they stay the same whichever placed pet is chosen.
void Pet_Loft::SetInfo(const PetLoftAllInfo* homeInfo, const PlayerPetPtr& petInfo) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetInfo_PetLoftAllInfo_PlayerPetInfo_Void__Delegate", this, homeInfo, petInfo);
    if (!homeInfo || !petInfo) {
        Show(BagPanel, false);
        Show(NoPetObj, true);
        for (const engine::Ref<UISprite>& icon : CurAttIcons) Show(icon, false);
        for (const engine::Ref<UISprite>& icon : AllAttIcons) Show(icon, false);
        // The attribute panel stays on in the empty state with its icon rows hidden, and the bag
        // is closed.
        Show(AttPanel, true);
        return;
    }
    Show(NoPetObj, false);
    SetAttObj(true);
    SetAtt(&homeInfo->AllAtt, CurAttIcons, CurAttlab);
    SetAtt(&homeInfo->AllAttRate, AllAttIcons, AllAttlab);
}

// The attribute panel and the bag share one switch, so showing one hides the other; ShowPetBag
// does the same from the bag's side.
void Pet_Loft::SetAttObj(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetAttObj_Boolean_Void__Delegate", this, show);
    Show(AttPanel, show);
    Show(BagPanel, !show);
}

// Fills one row per attribute and hides the icons of the remaining rows. With 4 attributes and 6
// rows, rows 0 to 3 are filled and 4 and 5 hidden; a null map hides them all. Attributes beyond
// the last row are logged and left out.
void Pet_Loft::SetAtt(const pet::AttMap* att, const std::vector<engine::Ref<UISprite>>& attIcon,
                      const std::vector<engine::Ref<UILabel>>& attLab) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetAtt_Dictionary_UISprite_arr__UILabel_arr__Void__Delegate", this, att,
                     attIcon, attLab);
    const size_t count = att ? att->Count() : 0;
    if (count > attIcon.size()) engine::LogWarningF("pet loft: {} attributes for {} rows", count, attIcon.size());
    size_t i = 0;
    if (att)
        for (const auto& [id, value] : *att) {
            if (i >= attIcon.size()) break;
            if (attIcon[i]) {
                Show(attIcon[i], true);
                attIcon[i]->SetSpriteName(UIUtility::GetAttIconName(id));
            }
            // Rounded and then cast to an integer, so that to_string prints no decimals. The
            // number follows the name directly, with no sign or space added here.
            if (i < attLab.size())
                SetLabel(attLab[i], std::string(UIConst::Font_C2) + UIUtility::GetAttName(id) +
                                        std::to_string(int64_t(common::NumberFormat::Round(double(value)))));
            ++i;
        }
    // Carries on from the row where the fill stopped, so no icon from a longer earlier list
    // remains.
    for (; i < attIcon.size(); ++i) Show(attIcon[i], false);
}

void Pet_Loft::ShowPetBag(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__ShowPetBag_Boolean_Void__Delegate", this, show);
    Show(BagPanel, show);
    Show(AttPanel, !show);
    // Closing only switches the panels; the cells are filled on each opening, so the list is read
    // anew every time.
    if (!show) return;
    const std::vector<BagItemPtr> items = GetShowBagItems();
    engine::Ref<Pet_Loft> self(this);
    PetLoftRules::FillBagCells(_bagItems, items, [self](GuiBagItem& c) {
        if (self) self->OnClickSelectBagItem(c);
    });
}

std::vector<BagItemPtr> Pet_Loft::GetShowBagItems() {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__Pet_Loft__GetShowBagItems_List__Delegate", nullptr);
    return PetLoftRules::ShowBagItems();
}

// The dot on the locked box means fewer boxes are open than could be, for example 3 open where 5
// are allowed. Without PetData that dot is left as it is, while the upgrade dot is still worked
// out from the home.
void Pet_Loft::CheckLocalLoftOpenRed() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__CheckLocalLoftOpenRed_Void__Delegate", this);
    PetData* data = PetData::Get();
    if (data) RefreshOpenBoxRed(data->GetCurOpenedCount() < data->GetCanOpenedCount());
    Show(UpLoftRed, _curInfo && PetLoftRules::CanUpgrade(*_curInfo));
}

void Pet_Loft::RefreshOpenBoxRed(bool flag) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__RefreshOpenBoxRed_Boolean_Void__Delegate", this, flag);
    // A home at its maximum has no locked box, so there is nothing to put the dot on.
    if (!_curInfo || !_greyBoxItem) return;
    _greyBoxItem->SetRed(flag);
}

// Moves the marker to the box holding the pet with this id and, if asked, scrolls to it. The first
// match ends the search; with no match, marker and scroll position stay where they were.
void Pet_Loft::SetRightSelectIcon(int32_t id, bool setSecrollView) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetRightSelectIcon_Int32_Boolean_Void__Delegate", this, id, setSecrollView);
    for (size_t i = 0; i < _petItems.size(); ++i) {
        const engine::Ref<BoxItem>& box = _petItems[i];
        if (!box || !box->PlayerPet || box->PlayerPet->Id != id) continue;
        if (BoxItemSelectObj) {
            BoxItemSelectObj->SetActive(true);
            box->SetSelectPos(BoxItemSelectObj);
        }
        if (setSecrollView && RightScrollView)
            RightScrollView->SetDragAmount(0, ScrollAmount(int32_t(i), ActiveCount(_petItems), kRightWindow), false);
        return;
    }
}

void Pet_Loft::SetSelectLeftControl(int32_t id, bool setSecrollView) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__SetSelectLeftControl_Int32_Boolean_Void__Delegate", this, id, setSecrollView);
    // One entry is shown per placed pet, so the number of pets serves as the length of the list
    // for scrolling.
    const int32_t shown = _curInfo ? int32_t(_curInfo->HomePets.size()) : 0;
    for (size_t i = 0; i < _leftControls.size(); ++i) {
        const engine::Ref<Pet_Loft_Control>& entry = _leftControls[i];
        if (!entry || !entry->info || entry->info->Id != id || !entry->gameObject()->activeSelf()) continue;
        entry->SetSelectPos(LeftSelectObj);
        if (setSecrollView && LeftScrollView)
            LeftScrollView->SetDragAmount(0, ScrollAmount(int32_t(i), shown, kLeftWindow), false);
        return;
    }
}

// Only the left list is scrolled, because the box just clicked is already in view. A box without a
// pet changes nothing but still gives the click sound.
void Pet_Loft::OnClickSelectPet(engine::Ref<BoxItem> box) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__OnClickSelectPet_BoxItem_Void__Delegate", this, box);
    if (box && box->PlayerPet) {
        _selectBoxItem = box;
        // Holds the pet by its own shared pointer, so it stays valid through the calls below even
        // if the box is refilled.
        const PlayerPetPtr pet = box->PlayerPet;
        SetRightSelectIcon(pet->Id, false);
        SetSelectLeftControl(pet->Id, true);
        SetInfo(_curInfo.get(), pet);
    }
    ClickSound();
}

// Opened from an empty box, which becomes the selected box while the bag is shown.
void Pet_Loft::OnClickOpenPetBag(engine::Ref<BoxItem> box) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__OnClickOpenPetBag_BoxItem_Void__Delegate", this, box);
    ClickSound();
    ShowPetBag(true);
    _selectBoxItem = box;
}

void Pet_Loft::OnClickGreyPetBag(engine::Ref<BoxItem> box) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__OnClickGreyPetBag_BoxItem_Void__Delegate", this, box);
    // Needs no test for the maximum, since SetRightPet gives out this handler only while the home
    // can still rise. The flag tells the panel apart from the upgrade button, which passes false.
    if (UpLevelPanel) UpLevelPanel->SetInfo(_curInfo, true);
    ClickSound();
}

// The mirror of OnClickSelectPet: the choice comes from the left list, so here the boxes are
// scrolled and the left list stays put. An id that no box holds is ignored.
void Pet_Loft::OnClickSelectLeftControl(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__OnClickSelectLeftControl_Int32_Void__Delegate", this, id);
    for (const engine::Ref<BoxItem>& box : _petItems) {
        if (!box || !box->PlayerPet || box->PlayerPet->Id != id) continue;
        _selectBoxItem = box;
        SetRightSelectIcon(id, true);
        SetSelectLeftControl(id, false);
        SetInfo(_curInfo.get(), box->PlayerPet);
        return;
    }
}

// Cells without an item or its config are ignored. Otherwise only the request is sent; the boxes
// and _curInfo do not change here, and the page shows the pet once SetLoft runs on a home that
// contains it.
void Pet_Loft::OnClickSelectBagItem(GuiBagItem& item) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__OnClickSelectBagItem_GuiBagItem_Void__Delegate", this, &item);
    const BagItemPtr& bag = item.bagItem();
    if (!bag || !bag->ItemConfig) return;
    CServicesPet::SendPutIntoHomeMsg(1, bag->PetId, bag->PlayerBackpackID);
}

void Pet_Loft::OnClickUpLevel() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__OnClickUpLevel_Void__Delegate", this);
    if (!_curInfo) {
        engine::LogError("pet loft: no home to upgrade");
        return;
    }
    // At the maximum the player gets a message and the panel stays closed, as there is no next
    // level to show.
    if (_curInfo->IsMax) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(Text("MountPanel", "IsMax"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE,
                                    0);
        return;
    }
    if (UpLevelPanel) UpLevelPanel->SetInfo(_curInfo, false);
    ClickSound();
}

void Pet_Loft::OnClickHelpTip() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft__OnClickHelpTip_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(Text("Pet", "LoftHelpTip"), false, engine::Vector3::zero());
}
