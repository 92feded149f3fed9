/*
 * Draws one pet's star step and sends the request to raise it. ShowPetInfo is the entry: it builds
 * the slots once through Init, stores the star info the pet returns, then passes it to SetStar,
 * SetNextStarLevel, SetAtts, SetItem and SetStarState. SetItem and SetSpItem fill the slots and
 * leave behind the needed, held and universal counts, which OnClickUpStar later turns into a
 * request. A click therefore works from the counts of the last drawing, and RefreshGoldAndItem
 * must run after the bag changes to renew them.
 */
#include "features/pet/panel/Pet_UpStar.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetGrowParts.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using P = Pet_UpStar;
CORV_TYPE(Pet_UpStar, PageBase, Field("FatherPad", &P::FatherPad), Field("TempBagitem", &P::TempBagitem),
          Field("ItemGrid", &P::ItemGrid), Field("MaxTexture", &P::MaxTexture), Field("CurLevelObj", &P::CurLevelObj),
          Field("NextLevelObj", &P::NextLevelObj), Field("StarLab", &P::StarLab), Field("CurStarLab", &P::CurStarLab),
          Field("NextStarLab", &P::NextStarLab), Field("AttControl", &P::AttControl), Field("NoAttLab", &P::NoAttLab),
          Field("Fixed_OrLab", &P::Fixed_OrLab), Field("Fixed_NeedMatirials", &P::Fixed_NeedMatirials),
          Field("UpStarBtn", &P::UpStarBtn), Field("Fixed_UpStarBtnLab", &P::Fixed_UpStarBtnLab),
          Method("OnClickUpStar", &P::OnClickUpStar));

using namespace pet::grow;

namespace {
// The colour tags are joined to strings with +, which std::string does not offer for a
// string_view, hence the copy.
std::string C(std::string_view tag) { return std::string(tag); }

void Reposition(const engine::Ref<UIGrid>& grid) {
    if (grid) grid->Reposition();
}

// The position is local, so it is measured from the object's parent and not from the screen.
void Place(const engine::Ref<engine::GameObject>& go, engine::Vector3 at) {
    if (go) go->transform()->SetLocalPosition(at);
}
}  // namespace

// Works on numbers alone and touches no page state. Own cost items are spent first and the
// universal item fills just the gap: need 5, have 3, universal held 4 gives 3 + 4 = 7, enough, so
// the result is 3 and 2. With 1 universal held the sum is 4 and the result is none.
std::optional<Pet_UpStar::StarCounts> Pet_UpStar::RequestCounts(int32_t need, int32_t have, int32_t universalId,
                                                                int32_t universalHeld) {
    CORV_HOTFIX_HOOK(std::optional<StarCounts>, "__Pet_UpStar__RequestCounts_Int32_Int32_Int32_Int32_StarCounts__Delegate",
                     nullptr, need, have, universalId, universalHeld);
    // Surplus stays in the bag: need 5 with 8 held sends 5 and no universal items.
    if (have >= need) return StarCounts{need, 0};
    if (universalId < 1 || have + universalHeld < need) return std::nullopt;
    return StarCounts{have, need - have};
}

void Pet_UpStar::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__Init_Void__Delegate", this);
    // ShowPetInfo calls this on every showing; the flag keeps a second run from cloning another
    // set of slots into the grid.
    if (!_first) return;
    _first = false;
    InitPage();
}

void Pet_UpStar::InitPage() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__InitPage_Void__Delegate", this);
    PageBase::InitPage();
    // Both lists get their full length here, so slot i and its label share an index and the other
    // methods can index them; an entry that could not be made stays null and is skipped later.
    _needItems.assign(kSlots, {});
    _needItemsNums.assign(kSlots, {});
    // A missing template or grid is logged but does not stop the page; the rest is still set up.
    if (!TempBagitem || !ItemGrid) engine::LogError("pet star page: the item template or grid is missing");
    for (size_t i = 0; i < kSlots; ++i) {
        _needItems[i] = MakeSlot(TempBagitem, ItemGrid ? ItemGrid->transform() : engine::Ref<engine::Transform>());
        if (_needItems[i]) _needItemsNums[i] = LastChildLabel(_needItems[i]->gameObject());
    }
    // The layout runs after the loop because the clones must be in the grid before it can arrange
    // them.
    Reposition(ItemGrid);
    UseGrowColors(AttControl);
    if (FatherPad && MaxTexture) FatherPad->LoadTextrue(kMaxTexture, MaxTexture, false);
    engine::Ref<Pet_UpStar> self(this);
    if (UpStarBtn)
        UIEventListener::Get(UpStarBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickUpStar();
        };
    SetText(Fixed_NeedMatirials, C(UIConst::Font_C25) + PetText("UpStarNeedItems"));
    SetText(Fixed_UpStarBtnLab, PetText("UpStar"));
    // The label starts blank; SetItem writes its text once a star step has a universal item.
    SetText(Fixed_OrLab, {});
}

// Without a pet the page falls back to star 0, no attributes and hidden slots. With one, the parts
// are drawn from a single star record, so they agree with each other.
void Pet_UpStar::ShowPetInfo(PlayerPetPtr info) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__ShowPetInfo_PlayerPetInfo_Void__Delegate", this, info);
    Init();
    if (!IsShow()) ShowPage(true);
    _info = info;
    if (!info) {
        SetStarState(false);
        // With no star info OnClickUpStar returns early, so counts left from the former pet cannot
        // be sent.
        _selectTransformPet.reset();
        SetStar(0);
        // The text "0" is passed because an empty text would select the caption for the highest
        // star.
        SetNextStarLevel("0");
        SetAtts(nullptr, nullptr);
        for (const engine::Ref<GuiBagItem>& slot : _needItems)
            if (slot) slot->gameObject()->SetActive(false);
        return;
    }
    // The page owns this record until the next showing; the click and the item refresh both read
    // it.
    _selectTransformPet = info->GetSelectPetStarInfo();
    if (!_selectTransformPet) return;
    const PetUpStarInfo& s = *_selectTransformPet;
    SetStar(s.CurStar);
    // At the highest star there is no next number, and the empty string tells SetNextStarLevel so.
    SetNextStarLevel(s.IsMax ? std::string() : std::to_string(s.NextStar));
    SetAtts(&s.CurAtt, s.NextAtt ? &*s.NextAtt : nullptr);
    SetItem(&s);
    SetStarState(s.IsMax);
}

void Pet_UpStar::SetStar(int32_t curStar) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__SetStar_Int32_Void__Delegate", this, curStar);
    SetText(StarLab, std::to_string(curStar));
    SetText(CurStarLab, C(UIConst::Font_C8) + DebugTrace::Printf(PetText("StarAtt"), std::to_string(curStar)));
}

// An empty text means the highest star is reached; any other text is put into the star caption.
void Pet_UpStar::SetNextStarLevel(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__SetNextStarLevel_String_Void__Delegate", this, text);
    SetText(NextStarLab, C(UIConst::Font_C8) + (text.empty() ? PetText("IsMaxStarLevel")
                                                             : DebugTrace::Printf(PetText("StarAtt"), text)));
}

// At the highest star the next column, the button and the costs vanish and the maximum picture
// appears. The remaining parts move right to fill the space: the attributes from x -29 to 64.3,
// the current star from 9.3 to 114.
void Pet_UpStar::SetStarState(bool isMax) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__SetStarState_Boolean_Void__Delegate", this, isMax);
    if (AttControl) Place(AttControl->gameObject(), isMax ? kAttPosMax : kAttPos);
    Place(CurLevelObj, isMax ? kCurLevelPosMax : kCurLevelPos);
    SetActive(UpStarBtn, !isMax);
    if (ItemGrid) ItemGrid->gameObject()->SetActive(!isMax);
    SetActive(NextLevelObj, !isMax);
    if (MaxTexture) MaxTexture->gameObject()->SetActive(isMax);
}

void Pet_UpStar::SetAtts(const pet::AttMap* cur, const pet::AttMap* next) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__SetAtts_Dictionary_Dictionary_Void__Delegate", this, cur, next);
    ShowAtts(AttControl, NoAttLab, cur, next);
}

// The cost items take the first slots and the universal item the one right after: two cost items
// fill slots 0 and 1, and the universal item goes to slot 2.
void Pet_UpStar::SetItem(const PetUpStarInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__SetItem_PetUpStarInfo_Void__Delegate", this, info);
    // A step without cost items asks for none: nothing of the pet drawn before is kept.
    _comMatrialsCnt = 0;
    _needCnt = 0;
    _matrialsCnt = 0;
    notEnoughItemId = 0;
    if (!info || !info->CostItemInfos) {
        Reposition(ItemGrid);
        return;
    }
    // Must come before the universal slot is set up: it hides the slots past the cost items, and
    // that slot is one of them.
    SetSpItem(info->CostItemInfos);
    const size_t extra = info->CostItemInfos->size();
    if (extra < _needItems.size() && _needItems[extra]) {
        const engine::Ref<GuiBagItem> slot = _needItems[extra];
        const bool hasUniversal = info->CostComItemTpid > 0;
        slot->gameObject()->SetActive(hasUniversal);
        if (Fixed_OrLab) Fixed_OrLab->gameObject()->SetActive(hasUniversal);
        if (hasUniversal) {
            const int32_t held = HeldCount(info->CostComItemTpid);
            slot->SetIntValue(info->CostComItemTpid);
            slot->SetCountLabel(UIUtility::GetSuitBagItemNum(held));
            slot->SetClickEffect(false);
            if (Fixed_OrLab) {
                // The one "or" label is moved under the universal slot, wherever that falls for
                // this star, and set to its left by kOrLabPos.
                Fixed_OrLab->transform()->SetParent(slot->transform(), false);
                Fixed_OrLab->transform()->SetLocalPosition(kOrLabPos);
                Fixed_OrLab->SetText(C(UIConst::Font_C2) + PetText("Or"));
            }
            SetText(_needItemsNums[extra], C(UIConst::Font_C2) +
                                               common::GameTexts::Language("ItemName",
                                                                           std::to_string(info->CostComItemTpid)) +
                                               "\n" + PetText("comItemTip"));
            // Stored just when the slot is shown; otherwise it stays 0 and the universal item
            // cannot cover a shortage.
            _comMatrialsCnt = held;
        }
    } else if (info->CostComItemTpid > 0) {
        // Three cost items fill all kSlots slots, so a universal item would have no place; it is
        // logged and not counted.
        engine::LogErrorF("pet star page: {} cost items leave no slot for the universal item {}", extra,
                          info->CostComItemTpid);
    }
    Reposition(ItemGrid);
}

// Fills slot i from cost item i and hides the slots left over; a null list hides them all. Items
// beyond the last slot are not drawn.
void Pet_UpStar::SetSpItem(const pet::ItemList& items) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__SetSpItem_BaseItemInfo_arr__Void__Delegate", this, items);
    notEnoughItemId = 0;
    const size_t count = items ? items->size() : 0;
    for (size_t i = 0; i < _needItems.size(); ++i) {
        const engine::Ref<GuiBagItem> slot = _needItems[i];
        if (!slot) continue;
        const BaseItemInfo* item = i < count ? (*items)[i].get() : nullptr;
        slot->gameObject()->SetActive(item != nullptr);
        if (!item) continue;
        const int32_t need = int32_t(item->cnt);
        const int32_t held = HeldCount(int32_t(item->tpid));
        slot->SetIntValue(int32_t(item->tpid));
        const bool shortOf = held < need;
        // The first short item is kept, and OnClickUpStar names it in the message.
        if (shortOf && notEnoughItemId == 0) notEnoughItemId = int32_t(item->tpid);
        SetText(_needItemsNums[i], C(shortOf ? UIConst::Font_C17 : UIConst::Font_C7) +
                                       common::StringFormat::Format("{0}/{1}", held, need));
        // The click effect is on for short items only.
        slot->SetClickEffect(shortOf);
        // Each filled slot overwrites these two, so after the loop they belong to the last cost
        // item drawn, and that is the item whose gap the universal item may fill.
        _needCnt = need;
        _matrialsCnt = held;
    }
}

void Pet_UpStar::OnClickUpStar() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__OnClickUpStar_Void__Delegate", this);
    PlayClick();
    if (!_selectTransformPet) return;
    const auto counts =
        RequestCounts(_needCnt, _matrialsCnt, _selectTransformPet->CostComItemTpid, _comMatrialsCnt);
    // No result implies that the last cost item is short, so SetSpItem has set notEnoughItemId by
    // then.
    if (!counts) {
        MiddleMessage(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                                   UIUtility::GetItemNameByItemId(notEnoughItemId)));
        return;
    }
    CServicesPet::SendPetUpStarMsg(_selectTransformPet->Id, 1, counts->cost, counts->universal);
}

// Redraws the costs and recounts what is held; star, attributes and layout stay, as they come from
// the unchanged star record.
void Pet_UpStar::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpStar__RefreshGoldAndItem_Void__Delegate", this);
    if (_selectTransformPet) SetItem(_selectTransformPet.get());
}
