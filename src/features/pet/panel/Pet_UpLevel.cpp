/*
 * Draws a pet's level or aptitude upgrade and turns button clicks into server requests.
 * ShowPetInfo runs the set-up on first use, stores the pet in _info and its upgrade record in
 * _selectTransformPet, and picks the matching item slots; the click handlers and
 * RefreshGoldAndItem later work from those two. The handlers do not write to the record, so
 * changed levels or experience appear with another ShowPetInfo. The price calculations are static
 * and get their rows and numbers as arguments.
 */
#include "features/pet/panel/Pet_UpLevel.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_zz.h"
#include "config/tables/T_base_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetGrowParts.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using L = Pet_UpLevel;
// The four registered click handlers are also bound to their buttons in InitPage. OnClickUseItem
// and OnClickLink are not registered by name and are reached through closures.
CORV_TYPE(Pet_UpLevel, PageBase, Field("FatherPad", &L::FatherPad), Field("CurLevel", &L::CurLevel),
          Field("ExpSlider", &L::ExpSlider), Field("ExpLab", &L::ExpLab), Field("PetTitle", &L::PetTitle),
          Field("Fixed_ExpTipLab", &L::Fixed_ExpTipLab), Field("UpLevelBtn", &L::UpLevelBtn),
          Field("UpLevelYbBtn", &L::UpLevelYbBtn), Field("UpLevelYbMaxBtn", &L::UpLevelYbMaxBtn),
          Field("UpGradeBtn", &L::UpGradeBtn), Field("Fixed_UpLevelBtnLab", &L::Fixed_UpLevelBtnLab),
          Field("Fixed_UpLevelYbBtnLab", &L::Fixed_UpLevelYbBtnLab),
          Field("Fixed_UpLevelYbMaxBtnLab", &L::Fixed_UpLevelYbMaxBtnLab),
          Field("Fixed_UpGradeBtnLab", &L::Fixed_UpGradeBtnLab), Field("Btns", &L::Btns), Field("Normal", &L::Normal),
          Field("Special", &L::Special), Field("MaxTexture", &L::MaxTexture), Field("SpecialLab", &L::SpecialLab),
          Field("SpecialLab2", &L::SpecialLab2), Field("NoAttLab", &L::NoAttLab), Field("AttControl", &L::AttControl),
          Field("ExpItemGrid", &L::ExpItemGrid), Field("GradeGrid", &L::GradeGrid),
          Field("HasDownItem", &L::HasDownItem), Field("TempItem", &L::TempItem), Field("Pos", &L::Pos),
          Field("GradeObj", &L::GradeObj), Field("GradeName", &L::GradeName), Field("GradeCnt", &L::GradeCnt),
          Field("LinkCnt", &L::LinkCnt), Method("OnClickOneKey", &L::OnClickOneKey),
          Method("OnClickUpGradeLevel", &L::OnClickUpGradeLevel), Method("OnClickUpGradeMax", &L::OnClickUpGradeMax),
          Method("OnClickTranfer", &L::OnClickTranfer));

using namespace pet::grow;

namespace {
// Makes a std::string of a text constant so that + can join it to the text that follows.
std::string C(std::string_view tag) { return std::string(tag); }

// Without a role the level counts as 0, so AtRoleCap then depends on the full bar alone for a pet
// of level 0 or more.
int32_t RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int32_t(role->level) : 0;
}

// Reads a template list that may be shorter than the slot count: with two entries, index 2 gives
// an empty value instead of reading past the end.
template <class V>
typename V::value_type At(const V& list, size_t i) {
    return i < list.size() ? list[i] : typename V::value_type();
}

void Place(const engine::Ref<AttUiControl>& control, engine::Vector3 at) {
    if (control) control->gameObject()->transform()->SetLocalPosition(at);
}

// The closure tests its reference again at click time, and an unset button is skipped.
void Bind(const engine::Ref<engine::GameObject>& button, engine::Ref<Pet_UpLevel> self, void (Pet_UpLevel::*act)()) {
    if (!button) return;
    UIEventListener::Get(button)->onClick = [self, act](engine::Ref<engine::GameObject>) {
        if (self) (self.get()->*act)();
    };
}

// The level rows of the table in file order.
std::vector<const T_base_pet_level*> LevelRows() {
    // The pointers refer to rows inside the loaded table and own nothing, so use the result at
    // once and do not keep it across a reload of the table.
    std::vector<const T_base_pet_level*> rows;
    if (const auto* table = LoadConfigManager::PetLevelContainer)
        for (const T_base_pet_level& r : table->list) rows.push_back(&r);
    return rows;
}

bool InShopPage(int32_t page, int32_t itemId) {
    const auto* shops = LoadConfigManager::ShopContainer;
    if (!shops) return false;
    const auto* items = shops->ShopItemIDList.Find(page);
    return items && items->Find(itemId);
}
}  // namespace

// ---- pure calcs ----

int32_t Pet_UpLevel::OneLevelExp(const T_base_pet_level* cur, const T_base_pet_level* next, int32_t curExp) {
    // The need to reach a level stands in that level's own row, so the next row is the one that
    // counts. With a need of 500 and 120 held, 380 is missing. With 650 held, the result is -150
    // inside one aptitude gate but 0 across a gate.
    CORV_HOTFIX_HOOK(int32_t, "__Pet_UpLevel__OneLevelExp_T_base_pet_level_T_base_pet_level_Int32_Int32__Delegate", nullptr,
                     cur, next, curExp);
    if (!cur || !next) return 0;
    if (cur->NEED_PET_ZZ == next->NEED_PET_ZZ) return next->NEED_EXP - curExp;
    return curExp < next->NEED_EXP ? next->NEED_EXP - curExp : 0;
}

int32_t Pet_UpLevel::MaxLevelExp(const std::vector<const T_base_pet_level*>& rows, int32_t baseId, int32_t petLevel,
                                 int32_t roleLevel, int32_t curExp) {
    // The walk relies on a species' rows standing in ascending level order, because it ends at the
    // first row above the role's level. A pet level without a row gives 0.
    CORV_HOTFIX_HOOK(int32_t, "__Pet_UpLevel__MaxLevelExp_T_base_pet_level_arr__Int32_Int32_Int32_Int32_Int32__Delegate",
                     nullptr, rows, baseId, petLevel, roleLevel, curExp);
    const T_base_pet_level* cur = nullptr;
    for (const T_base_pet_level* r : rows)
        if (r && r->PET_BASE_ID == baseId && r->LEVEL == petLevel) { cur = r; break; }
    if (!cur) return 0;
    // The sum is kept in 64 bits so that adding many rows cannot overflow before the final
    // narrowing.
    int64_t sum = 0;
    int32_t last = petLevel;
    bool capped = false;
    for (const T_base_pet_level* r : rows) {
        if (!r || r->PET_BASE_ID != baseId || r->LEVEL <= petLevel || r->NEED_PET_ZZ != cur->NEED_PET_ZZ) continue;
        // Added before the role check on purpose of the count: a pet at the role's level can still
        // fill its bar, which takes the next row's need. For pet level 10, role level 12 and needs
        // of 100, 200 and 300 for levels 11 to 13, the sum is 600; with 50 held, 550 is missing.
        sum += r->NEED_EXP;
        if (r->LEVEL > roleLevel) { capped = true; break; }
        last = r->LEVEL;
    }
    // The walk ended without passing the role's level, so the row after the last counted level is
    // added whatever its gate. If levels 19 and 20 were the last in the gate, this adds the need
    // of level 21; when no such row exists, nothing is added.
    if (!capped)
        for (const T_base_pet_level* r : rows)
            if (r && r->PET_BASE_ID == baseId && r->LEVEL == last + 1) { sum += r->NEED_EXP; break; }
    return static_cast<int32_t>(sum - curExp);
}

int32_t Pet_UpLevel::CostOf(int32_t exp, int32_t rate) {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_UpLevel__CostOf_Int32_Int32_Int32__Delegate", nullptr, exp, rate);
    // Whole numbers throughout: a division in floating point first rounds exact costs one too high
    // (70 at 100 is 7, not 8). Truncation is the ceiling for a negative product.
    const int64_t product = int64_t(exp) * rate;
    // Adding 999 before dividing rounds up: 71 at 100 is 7100, then 8099 / 1000 gives 8. The
    // product is formed in 64 bits, and the clamp keeps the narrowing below in range.
    const int64_t cost = product >= 0 ? (product + 999) / 1000 : product / 1000;
    return static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
}

std::string Pet_UpLevel::SliderText(int32_t cur, int32_t max) {
    CORV_HOTFIX_HOOK(std::string, "__Pet_UpLevel__SliderText_Int32_Int32_String__Delegate", nullptr, cur, max);
    if (cur == 0 && max == 0) return "max";
    return std::to_string(cur) + "/" + std::to_string(max);
}

// ---- set-up ----

void Pet_UpLevel::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__Init_Void__Delegate", this);
    if (!_first) return;
    // The flag drops before the set-up starts, so a call to Init during it returns at once.
    // ShowPetInfo calls Init each time and relies on this.
    _first = false;
    InitPage();
}

void Pet_UpLevel::InitPage() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__InitPage_Void__Delegate", this);
    PageBase::InitPage();
    // The three lists get their full size first, so one index stands for the same slot in all of
    // them and a slot that could not be made stays an empty reference.
    _expMatrialItems.assign(kSlots, {});
    _expMatrialNumLabs.assign(kSlots, {});
    _gradeItems.assign(kSlots, {});
    // A missing template is logged but does not stop the set-up; the drawing methods skip empty
    // slots.
    if (!HasDownItem || !ExpItemGrid) engine::LogError("pet level page: the experience item template or grid is missing");
    for (size_t i = 0; i < kSlots; ++i) {
        _expMatrialItems[i] = MakeSlot(HasDownItem, ExpItemGrid ? ExpItemGrid->transform() : engine::Ref<engine::Transform>());
        // The amount label is the last child of the slot, so the order of children in the item
        // template matters here.
        if (_expMatrialItems[i]) _expMatrialNumLabs[i] = LastChildLabel(_expMatrialItems[i]->gameObject());
        _gradeItems[i] = MakeSlot(TempItem, At(Pos, i));
    }
    if (Pos.size() < kSlots) engine::LogErrorF("pet level page: {} aptitude positions for {} slots", Pos.size(), kSlots);
    UseGrowColors(AttControl);
    if (FatherPad && MaxTexture) FatherPad->LoadTextrue(kMaxTexture, MaxTexture, false);
    engine::Ref<Pet_UpLevel> self(this);
    Bind(UpGradeBtn, self, &Pet_UpLevel::OnClickTranfer);
    Bind(UpLevelYbMaxBtn, self, &Pet_UpLevel::OnClickUpGradeMax);
    Bind(UpLevelYbBtn, self, &Pet_UpLevel::OnClickUpGradeLevel);
    Bind(UpLevelBtn, self, &Pet_UpLevel::OnClickOneKey);
    // Each link label remembers its own index, which OnClickLink uses to find the item in the
    // current record. The closures therefore stay valid when another pet is shown.
    for (size_t i = 0; i < LinkCnt.size(); ++i)
        if (LinkCnt[i])
            UIEventListener::Get(LinkCnt[i]->gameObject())->onClick = [self, i](engine::Ref<engine::GameObject>) {
                if (self) self->OnClickLink(int32_t(i));
            };
    SetText(Fixed_ExpTipLab, C(UIConst::Font_C2) + PetText("UseUpGradeItem"));
    SetText(Fixed_UpLevelYbMaxBtnLab, PetText("YbUpLevelMax"));
    SetText(Fixed_UpLevelYbBtnLab, PetText("YbUpLevel"));
    SetText(Fixed_UpLevelBtnLab, PetText("OneKeyUse"));
    SetText(Fixed_UpGradeBtnLab, PetText("Transform"));
}

// ---- drawing ----

void Pet_UpLevel::ShowModes(bool levelMode) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__ShowModes_Boolean_Void__Delegate", this, levelMode);
    // The two objects are switched as a pair, so exactly one mode is meant to be visible after
    // each call.
    SetActive(Normal, levelMode);
    SetActive(Special, !levelMode);
}

void Pet_UpLevel::ShowPetInfo(PlayerPetPtr info) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__ShowPetInfo_PlayerPetInfo_Void__Delegate", this, info);
    // Set-up must come before any drawing, since the slots do not exist until InitPage has run.
    Init();
    if (!IsShow()) ShowPage(true);
    // The empty state drops both the pet and its record, which makes the click handlers return
    // early. A bar of 0 out of 1 is used because 0 out of 0 would show as full.
    if (!info) {
        _info.reset();
        _selectTransformPet.reset();
        ShowModes(true);
        SetText(CurLevel, C(UIConst::Font_C8) + PetText("NoPet"));
        SetSlider(0, 1);
        SetAtts(nullptr, nullptr);
        SetNeedItem(std::nullopt);
        return;
    }
    _info = info;
    _selectTransformPet = info->GetSelectUpGradeInfo();
    // Without an upgrade record the page keeps what it last drew; the handlers see the empty
    // record and do nothing.
    if (!_selectTransformPet) return;
    const PetUpGradeInfo& s = *_selectTransformPet;
    // These pointers look into the stored record and hold only until _selectTransformPet is
    // replaced.
    const pet::AttMap* cur = s.CurAtt ? &*s.CurAtt : nullptr;
    const pet::AttMap* next = s.NextAtt ? &*s.NextAtt : nullptr;
    // A finished pet has nothing left to pay for, so the buttons, the tip, the items and the
    // aptitude text go away and the finished picture appears. Everything switched here is switched
    // back below, because the next pet shown may not be finished.
    if (s.IsMax) {
        SetTitle(PetText("PetAtt"));
        Place(AttControl, kAttPosMax);
        ShowModes(true);
        SetLevel(s.PetLevel);
        SetSlider(s.CurExp, s.MaxExp);
        SetNeedItem(std::nullopt);
        SetAtts(cur, next);
        if (Fixed_ExpTipLab) Fixed_ExpTipLab->gameObject()->SetActive(false);
        if (MaxTexture) MaxTexture->gameObject()->SetActive(true);
        SetActive(Btns, false);
        SetSpecialDesc(false);
        return;
    }
    SetActive(Btns, true);
    Place(AttControl, kAttPos);
    if (MaxTexture) MaxTexture->gameObject()->SetActive(false);
    if (Fixed_ExpTipLab) Fixed_ExpTipLab->gameObject()->SetActive(true);
    ShowModes(s.IsUpLevel);
    SetSpecialDesc(true);
    SetLevel(s.PetLevel);
    SetSlider(s.CurExp, s.MaxExp);
    if (s.IsUpLevel) {
        SetTitle(PetText("PetAtt"));
        SetNeedItem(s.UpLevelCostItemInfos);
        SetAtts(cur, next);
    } else {
        // Aptitude mode leaves the attributes undrawn and fills the cost slots instead.
        SetTitle(PetText("CostItem"));
        SetConstBag(s.UpGradeCostItemInfos);
    }
}

void Pet_UpLevel::SetLevel(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__SetLevel_Int32_Void__Delegate", this, level);
    // The second text is chosen when the pet stands exactly at the role's level; a pet above it
    // gets the normal one.
    const char* key = level == RoleLevel() ? "CurPetLevel2" : "CurPetLevel";
    SetText(CurLevel, C(UIConst::Font_C8) + DebugTrace::Printf(PetText(key), std::to_string(level)));
}

void Pet_UpLevel::SetTitle(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__SetTitle_String_Void__Delegate", this, text);
    SetText(PetTitle, C(UIConst::Font_C25) + text);
}

void Pet_UpLevel::SetSlider(int32_t cur, int32_t max) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__SetSlider_Int32_Int32_Void__Delegate", this, cur, max);
    // 0 out of 0 marks the top level and fills the bar. A zero maximum with other values gives an
    // empty bar, which avoids a division by zero; 30 out of 120 gives 0.25.
    const float value = (cur == 0 && max == 0) ? 1.0f : (max != 0 ? float(cur) / float(max) : 0.0f);
    if (ExpSlider) ExpSlider->SetValue(value);
    SetText(ExpLab, SliderText(cur, max));
}

void Pet_UpLevel::SetAtts(const pet::AttMap* cur, const pet::AttMap* next) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__SetAtts_Dictionary_Dictionary_Void__Delegate", this, cur, next);
    ShowAtts(AttControl, NoAttLab, cur, next);
}

void Pet_UpLevel::SetNeedItem(const pet::ItemList& items) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__SetNeedItem_BaseItemInfo_arr__Void__Delegate", this, items);
    // No list counts as an empty one, so passing nullopt hides all slots.
    const size_t count = items ? items->size() : 0;
    engine::Ref<Pet_UpLevel> self(this);
    for (size_t i = 0; i < _expMatrialItems.size(); ++i) {
        const engine::Ref<GuiBagItem> slot = _expMatrialItems[i];
        if (!slot) continue;
        // Slots beyond the list and null items are treated alike: hidden and left without further
        // drawing. With two items, the third slot goes dark.
        const BaseItemInfo* item = i < count ? (*items)[i].get() : nullptr;
        slot->gameObject()->SetActive(item != nullptr);
        if (!item) continue;
        const int32_t id = int32_t(item->tpid);
        slot->SetIntValue(id);
        slot->SetCountLabel(UIUtility::GetSuitBagItemNum(HeldCount(id)));
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
        // The label shows the item's effect value from its table row, or 0 when the item has no
        // row.
        SetText(_expMatrialNumLabs[i], C(UIConst::Font_C2) + std::to_string(row ? row->EFFECT_VALUE : 0));
        auto use = [self](GuiBagItem& cell) {
            if (self) self->OnClickUseItem(cell);
        };
        // Click and press share one action, so both ways of touching a slot end in OnClickUseItem.
        slot->SetOnClickAction(use, true);
        slot->SetPressAction(use);
    }
}

void Pet_UpLevel::SetConstBag(const pet::ItemList& items) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__SetConstBag_BaseItemInfo_arr__Void__Delegate", this, items);
    const size_t count = items ? items->size() : 0;
    for (size_t i = 0; i < _gradeItems.size(); ++i) {
        const BaseItemInfo* item = i < count ? (*items)[i].get() : nullptr;
        const engine::Ref<GuiBagItem> slot = _gradeItems[i];
        // The texts are cleared even when the slot itself could not be made, since the name and
        // count labels are separate template objects.
        if (!item) {
            SetText(At(GradeName, i), {});
            SetText(At(GradeCnt, i), {});
        }
        if (slot) slot->gameObject()->SetActive(item != nullptr);
        SetActive(At(GradeObj, i), item != nullptr);
        if (!item) {
            if (slot) slot->ResetBagItem(false);
            continue;
        }
        const int32_t id = int32_t(item->tpid);
        const int32_t need = int32_t(item->cnt);
        const int32_t held = HeldCount(id);
        if (slot) {
            slot->SetIntValue(id);
            // The click effect is on while too few are held: 2 of 5 turns it on, 5 of 5 turns it
            // off.
            slot->SetClickEffect(held < need);
        }
        SetText(At(GradeName, i), C(UIConst::Font_C2) + common::GameTexts::Language("ItemName", std::to_string(id)));
        SetText(At(GradeCnt, i),
                common::StringFormat::Format("{0}{1}/{2}", UIUtility::GetColor(held, need), held, need));
        // Shop type 0 is checked second, so its text wins when both list the item.
        if (InShopPage(1, id)) SetText(At(LinkCnt, i), "[008000] " + PetText("UseBndTyBuy"));
        if (InShopPage(0, id)) SetText(At(LinkCnt, i), "[008000] " + PetText("UseBndTyBuy2"));
    }
    // Runs after the loop because the entries shown have only then been decided.
    if (GradeGrid) GradeGrid->Reposition();
}

void Pet_UpLevel::OnClickLink(int32_t slot) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__OnClickLink_Int32_Void__Delegate", this, slot);
    // The index was fixed at set-up while the record changes with each pet, so it is checked
    // against the current list. An item that no shop sells, reported as shop id 0, opens nothing.
    if (!_selectTransformPet || !_selectTransformPet->UpGradeCostItemInfos) return;
    const auto& items = *_selectTransformPet->UpGradeCostItemInfos;
    if (slot < 0 || size_t(slot) >= items.size() || !items[size_t(slot)]) return;
    const int32_t id = int32_t(items[size_t(slot)]->tpid);
    if (Pad_ShoppingMallData::GetShopIDByItemID(id) == 0) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyAttrTipPad(true, id, true, nullptr);
}

void Pet_UpLevel::SetSpecialDesc(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__SetSpecialDesc_Boolean_Void__Delegate", this, show);
    const T_base_pet_zz* cur = nullptr;
    const T_base_pet_zz* max = nullptr;
    // A row is looked up only with both pet and record present, so a non-null cur below also
    // guarantees that _info can be read.
    if (show && _info && _selectTransformPet) GetShowData(_info->PetBaseId, _info->ZzLevel, cur, max);
    if (!cur) {
        SetText(SpecialLab, {});
        SetText(SpecialLab2, {});
        return;
    }
    const std::string key = std::to_string(GetMapType(cur));
    const std::string map = DebugTrace::Printf(common::GameTexts::Language("PetHelp", "MapDesc"),
                                               common::GameTexts::Language("PetHelpInstance", key));
    const int32_t zz = _info->ZzLevel;
    // The bonus text covers the step from the current aptitude level to the next, for instance
    // from 3 to 4.
    const std::string add = PetData::GetHelpPetAttBaseAndAdd(_info->PetBaseId, zz, zz + 1);
    const std::string text = map + add;
    // An empty string counts as blank too. The unsigned char parameter matters because isspace is
    // undefined for negative char values.
    const bool blank = std::all_of(add.begin(), add.end(), [](unsigned char c) { return std::isspace(c); });
    const std::string next = std::to_string(zz + 1);
    if (blank) {
        SetText(SpecialLab, C(UIConst::Font_C2) + PetText("PetSpeicalAtt") +
                                common::GameTexts::Language("PetHelp", "NotOpen"));
        SetText(SpecialLab2, {});
        return;
    }
    SetText(SpecialLab2, C(UIConst::Font_C2) + DebugTrace::Printf(PetText("ActiveZzLevel2"), next) + text);
    SetText(SpecialLab, C(UIConst::Font_C2) + PetText("PetSpeicalAtt") + text +
                            DebugTrace::Printf(PetText("ActiveZzLevel"), next));
}

void Pet_UpLevel::GetShowData(int32_t petBaseId, int32_t zzLevel, const T_base_pet_zz*& cur,
                              const T_base_pet_zz*& max) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__GetShowData_Int32_Int32_Object_Object_Void__Delegate", nullptr, petBaseId,
                     zzLevel, &cur, &max);
    // Both results are cleared first, so a missing table or an unknown species leaves them null.
    cur = nullptr;
    max = nullptr;
    const auto* table = LoadConfigManager::PetZzContainer;
    if (!table) return;
    for (const T_base_pet_zz& row : table->list) {
        if (row.PET_BASE_ID != petBaseId) continue;
        // Overwritten on each row of the species, so the last one in the table stays; the same
        // holds for cur when a level occurs twice.
        max = &row;
        if (row.ZZ_LEVEL == zzLevel) cur = &row;
    }
}

int32_t Pet_UpLevel::GetMapType(const T_base_pet_zz* row) {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_UpLevel__GetMapType_T_base_pet_zz_Int32__Delegate", nullptr, row);
    const auto* help = LoadConfigManager::PetHelpContainer;
    if (!row || !help) return 0;
    for (const T_base_pet_help& h : help->list)
        if (h.SUB_TYPE == row->HELP_SUBTYPE) return h.TYPE;
    return 0;
}

// ---- requests ----

bool Pet_UpLevel::AtRoleCap() const {
    CORV_HOTFIX_HOOK(bool, "__Pet_UpLevel__AtRoleCap_Boolean__Delegate", this);
    // Reads the record without a test, so callers must have checked _selectTransformPet first. At
    // role level 30, a pet of level 30 with 400 of 500 may still gain experience; with 500 of 500
    // it may not.
    const PetUpGradeInfo& s = *_selectTransformPet;
    return s.PetLevel >= RoleLevel() && s.CurExp >= s.MaxExp;
}

void Pet_UpLevel::OnClickUseItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__OnClickUseItem_GuiBagItem_Void__Delegate", this, &cell);
    if (!_selectTransformPet || !cell.bagItem()) return;
    const int32_t id = cell.bagItem()->ItemId;
    // One click spends a single item. With none held, the item's tooltip opens and nothing is
    // sent.
    if (HeldCount(id) > 0) {
        CServicesPet::SendUpGradeLevelMsg(_selectTransformPet->Id, 1, id, 1);
        PlaySuccess();
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPad(true, BagItem::Create(BagItemType::Generic, id), true);
}

void Pet_UpLevel::OnClickOneKey() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__OnClickOneKey_Void__Delegate", this);
    if (!_selectTransformPet) return;
    // The cap is tested before the mode, so a capped pet gets the message even while it waits for
    // an aptitude upgrade.
    if (AtRoleCap()) {
        MiddleMessage(PetText("UpGradeError"));
        return;
    }
    const PetUpGradeInfo& s = *_selectTransformPet;
    if (!s.IsUpLevel) return;
    bool sent = false;
    if (s.UpLevelCostItemInfos)
        for (const auto& item : *s.UpLevelCostItemInfos) {
            if (!item) continue;
            // Each held kind goes out as its own request with the full held amount: 3 of one and 5
            // of another make two requests, and kinds with none held are skipped.
            const int32_t held = HeldCount(int32_t(item->tpid));
            if (held <= 0) continue;
            CServicesPet::SendUpGradeLevelMsg(s.Id, 1, int32_t(item->tpid), held);
            PlaySuccess();
            sent = true;
        }
    if (!sent) {
        MiddleMessage(PetText("NotHaveItem"));
        PlayClick();
    }
}

void Pet_UpLevel::OnClickUpGradeLevel() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__OnClickUpGradeLevel_Void__Delegate", this);
    if (!_selectTransformPet || !_info) return;
    if (_selectTransformPet->IsMax) {
        PlayClick();
        return;
    }
    // The rows are found by the pet's own level, while the held experience comes from the upgrade
    // record; both are set together in ShowPetInfo.
    const T_base_pet_level* r = PetData::GetPetLevelData(_info->PetBaseId, _info->Level);
    if (r && AtRoleCap()) {
        MiddleMessage(PetText("UpGradeError"));
        return;
    }
    const T_base_pet_level* n = r ? PetData::GetPetLevelData(_info->PetBaseId, _info->Level + 1) : nullptr;
    const int32_t exp = OneLevelExp(r, n, _selectTransformPet->CurExp);
    const int32_t cost = CostOf(exp, LoadConfigManager::GetCommonConstant(kYbRateConstant));
    // The id is copied for the dialog, so confirming acts on the pet whose price was shown even if
    // another one has been selected meanwhile.
    const int32_t id = _selectTransformPet->Id;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(DebugTrace::Printf(PetText("UpGradeLevelByYb"), std::to_string(cost)), [id] {
            // Mode 2 asks for one level; the item slots use mode 1 with an item and a count, and
            // the button for the maximum uses mode 3. No price is sent along.
            CServicesPet::SendUpGradeLevelMsg(id, 2, 0, 0);
            PlaySuccess();
        }, nullptr);
    PlayClick();
}

void Pet_UpLevel::OnClickUpGradeMax() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__OnClickUpGradeMax_Void__Delegate", this);
    if (!_selectTransformPet || !_info) return;
    if (_selectTransformPet->IsMax) {
        PlayClick();
        return;
    }
    if (AtRoleCap()) {
        MiddleMessage(PetText("UpGradeError"));
        return;
    }
    const int32_t exp =
        MaxLevelExp(LevelRows(), _info->PetBaseId, _info->Level, RoleLevel(), _selectTransformPet->CurExp);
    const int32_t cost = CostOf(exp, LoadConfigManager::GetCommonConstant(kYbRateConstant));
    // Copied for the same reason as in OnClickUpGradeLevel: the dialog may outlive the current
    // selection.
    const int32_t id = _selectTransformPet->Id;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(DebugTrace::Printf(PetText("UpGradeMaxByYb"), std::to_string(cost)), [id] {
            CServicesPet::SendUpGradeLevelMsg(id, 3, 0, 0);
            PlaySuccess();
        }, nullptr);
    PlayClick();
}

void Pet_UpLevel::OnClickTranfer() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__OnClickTranfer_Void__Delegate", this);
    // Valid only while the pet waits at an aptitude gate, the opposite of the condition in
    // OnClickOneKey.
    if (!_selectTransformPet || _selectTransformPet->IsUpLevel) return;
    CServicesPet::SendPetZzMsg(_selectTransformPet->Id, 1);
    PlayClick();
}

// Redraws from the stored record without fetching it again; what changes is the held counts, which
// the slot methods read anew. The experience bar, the attributes and the title are left as they
// are.
void Pet_UpLevel::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pet_UpLevel__RefreshGoldAndItem_Void__Delegate", this);
    if (!_selectTransformPet) return;
    const PetUpGradeInfo& s = *_selectTransformPet;
    // A finished pet has no costs, so its slots are hidden just as in ShowPetInfo.
    if (s.IsMax) {
        ShowModes(true);
        SetLevel(s.PetLevel);
        SetNeedItem(std::nullopt);
        return;
    }
    ShowModes(s.IsUpLevel);
    if (s.IsUpLevel)
        SetNeedItem(s.UpLevelCostItemInfos);
    else
        SetConstBag(s.UpGradeCostItemInfos);
}
