/*
 * Shows the wash page of one chosen pet and sends its wash and save requests. ShowPage fills the
 * left boxes and selects the first visible one; a tap, Refresh and RefreshWash also lead through
 * OnClickSelectPet to SetInfo, which redraws the details. SetInfo has GetPetWashInfo join the
 * pet's record with the table rows of its kind, then hands the parts to the small setters. On the
 * way the setters and SetInfo leave _canWash, _canSave and the two combat scores behind, and the
 * button handlers decide from these, so their order inside SetInfo matters.
 */
#include "features/pet/panel/PetWash.h"

#include <algorithm>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_recombine.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/pet/BoxItem.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/PetWashChild.h"
#include "features/pet/panel/PetWashInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// OnClickSave and OnClickWash are registered under the same strings InitUiEvents gives to
// EventDelegate; a rename has to change both.
CORV_TYPE(PetWash, PageBase, Field("LeftPetTransform", &PetWash::LeftPetTransform), Field("Bg", &PetWash::Bg),
          Field("PetNameLab", &PetWash::PetNameLab), Field("WashLevelLab", &PetWash::WashLevelLab),
          Field("ExpSlider", &PetWash::ExpSlider), Field("ExpLab", &PetWash::ExpLab),
          Field("CurEffectLab", &PetWash::CurEffectLab), Field("CurCombptLab", &PetWash::CurCombptLab),
          Field("LeftAttBg", &PetWash::LeftAttBg), Field("CurWashAttChildren", &PetWash::CurWashAttChildren),
          Field("WashEffectLab", &PetWash::WashEffectLab), Field("WashCompbt", &PetWash::WashCompbt),
          Field("WashAttLabs", &PetWash::WashAttLabs), Field("NeedMatrialsLab", &PetWash::NeedMatrialsLab),
          Field("NeedItemTransform", &PetWash::NeedItemTransform), Field("NoPetItem", &PetWash::NoPetItem),
          Field("SaveBtn", &PetWash::SaveBtn), Field("WashBtn", &PetWash::WashBtn), Field("AttGrid", &PetWash::AttGrid),
          Method("OnClickSave", &PetWash::OnClickSave), Method("OnClickWash", &PetWash::OnClickWash));

namespace {

// Both requests go through SendWashPet, and this first argument alone tells a wash from a save.
constexpr int32_t kWash = 1, kSave = 2;

std::string Text(std::string_view key) { return common::GameTexts::Language("Pet", key); }

void SetLab(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Without a tooltip manager sure is never run, so an action that needs a confirmation is dropped
// rather than done unasked.
void Ask(const std::string& text, std::function<void()> sure) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(text, std::move(sure), nullptr);
}

// Looks only at the button's first child: a label placed elsewhere under the button is not found
// and keeps its text.
void ButtonLabel(const engine::Ref<UIButton>& btn, const std::string& text) {
    if (!btn || btn->transform()->childCount() == 0) return;
    SetLab(btn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>(), text);
}

// Reads a table's cost text. An empty text and "0" both mean no cost, and null entries or ones
// without a positive tpid are left out, so an empty result can stand for "free". The items are
// copied, so the caller owns them.
std::vector<BaseItemInfo> Items(const std::string& text) {
    std::vector<BaseItemInfo> out;
    if (text.empty() || text == "0") return out;
    if (auto items = UIUtility::GetItemByString(text))
        for (const auto& item : *items)
            if (item && item->tpid > 0) out.push_back(*item);
    return out;
}

// The wash rows of a kind in file order.
std::vector<const T_base_pet_recombine*> KindRows(int32_t baseId) {
    // The pointers lead into the table's own list, so they are for use within a call and not for
    // keeping.
    std::vector<const T_base_pet_recombine*> rows;
    const T_base_pet_recombineContainer* table = LoadConfigManager::PetRecombineContainer;
    if (!table) return rows;
    for (const T_base_pet_recombine& row : table->list)
        if (row.BASE_PET_ID == baseId) rows.push_back(&row);
    return rows;
}

// The row of a wash level: the first of that level, else the last below it, else the first.
const T_base_pet_recombine* LevelRow(const std::vector<const T_base_pet_recombine*>& rows, int32_t level) {
    // With rows of levels 1, 2 and 4, level 4 returns its own row, level 3 falls back to the row
    // of level 2, and level 0 takes the first row. Null comes back only when the kind has no rows.
    const T_base_pet_recombine* below = nullptr;
    for (const T_base_pet_recombine* row : rows) {
        if (row->REC_LEVEL == level) return row;
        // The >= lets a later row replace an earlier one of the same level, which makes the
        // fallback the last such row in file order.
        if (row->REC_LEVEL < level && (!below || row->REC_LEVEL >= below->REC_LEVEL)) below = row;
    }
    return below ? below : (rows.empty() ? nullptr : rows.front());
}

// Turns the message values into the id and value pairs GetCpmbpt works on. Both the current and
// the pending attributes are scored here, so the two numbers can be compared.
int32_t Combpt(const std::vector<Com::Message::recProValue>& values) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    pairs.reserve(values.size());
    for (const auto& v : values) pairs.emplace_back(v.id(), v.value());
    return UIUtility::GetCpmbpt(&pairs);
}

}  // namespace

void PetWash::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__PetWash__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    if (LeftPetTransform) {
        // Inactive boxes are collected too, since SetLeftPet switches them off and on. The grid,
        // in contrast, is looked up on the transform's own object, not among its children.
        _leftBoxitems = LeftPetTransform->gameObject()->GetComponentsInChildren<BoxItem>(true);
        _leftGrid = LeftPetTransform->gameObject()->GetComponent<UIGrid>();
    }
    if (NeedItemTransform) {
        _needItems = NeedItemTransform->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
        _needItemGrid = NeedItemTransform->gameObject()->GetComponent<UIGrid>();
    }
    // The rows are named by their index, "0" for the first, which is the same index SetCurAtt
    // fills them by.
    for (size_t i = 0; i < CurWashAttChildren.size(); ++i)
        if (CurWashAttChildren[i]) CurWashAttChildren[i]->gameObject()->SetName(std::to_string(i));
    // Tells ShowPage that the parts were found and InitPage need not run again.
    _ready = true;
}

void PetWash::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PetWash__InitLanguage_Void__Delegate", this);
    SetLab(CurEffectLab, Text("CurEffect"));
    SetLab(WashEffectLab, Text("WashEffect"));
    SetLab(NeedMatrialsLab, Text("WashNeedItem"));
    ButtonLabel(SaveBtn, Text("WashSave"));
    ButtonLabel(WashBtn, Text("WashBtn"));
}

void PetWash::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PetWash__InitUiEvents_Void__Delegate", this);
    const engine::Ref<engine::Behaviour> self(this);
    if (SaveBtn) EventDelegate::Set(SaveBtn->onClick, EventDelegate(self, "OnClickSave"));
    if (WashBtn) EventDelegate::Set(WashBtn->onClick, EventDelegate(self, "OnClickWash"));
}

void PetWash::Enable() {
    CORV_HOTFIX_HOOK(void, "__PetWash__Enable_Void__Delegate", this);
    PageBase::Enable();
}

void PetWash::Disable() {
    CORV_HOTFIX_HOOK(void, "__PetWash__Disable_Void__Delegate", this);
    PageBase::Disable();
}

// Ends in one of two states: a selected pet drawn by OnClickSelectPet, or the empty page set by
// the lines after the loop.
void PetWash::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PetWash__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // A holder that shows the page without its set-up gets it here once.
    if (!_ready) InitPage();
    // Missing pet data gives an empty list, so it is shown the same way as having no suitable pet.
    PetData* data = PetData::Get();
    const std::vector<std::shared_ptr<PlayerPetInfo>> pets =
        data ? data->GetSuitPet(false) : std::vector<std::shared_ptr<PlayerPetInfo>>{};
    SetLeftPet(pets);
    // SetLeftPet has just set which boxes are active, so the first active one holds the first pet
    // that could be shown. If there are pets but no box to hold them, control falls through to the
    // empty page.
    if (!pets.empty()) {
        for (const engine::Ref<BoxItem>& box : _leftBoxitems)
            if (box && box->gameObject()->activeSelf()) {
                OnClickSelectPet(box);
                return;
            }
    }
    // The former pet and its scores are dropped first, so that a tap on a button cannot act on a
    // pet the page no longer shows.
    _selectPet = nullptr;
    _canSave = false;
    _curCombpt = _washCombpt = _costYb = 0;
    SetPetName(Text("NoPet"));
    SetWashLevel(0);
    SetWashExp(0, 0);
    SetCombpt(0, CurCombptLab);
    SetCombpt(0, WashCompbt);
    // A null list hides the attribute rows but leaves the height of their background alone.
    SetCurAtt(nullptr, 0);
    SetWashAtt(nullptr, WashAttLabs, {});
    // A null cost turns _canWash on; on the empty page it is the missing _selectPet that makes
    // OnClickWash refuse.
    SetItem(nullptr);
    SetWashBtn(false);
}

void PetWash::Refresh(std::shared_ptr<PlayerPetInfo> info) {
    CORV_HOTFIX_HOOK(void, "__PetWash__Refresh_PlayerPetInfo_Void__Delegate", this, info);
    // News of a pet other than the selected one is ignored here. The left box of that other pet is
    // not updated either.
    if (!info || !_selectPet || info->Id != _selectPet->Id) return;
    // Lock toggles are reset before the redraw. RefreshWash skips this step, which is the only
    // difference between the two.
    for (const engine::Ref<PetWashChild>& row : CurWashAttChildren)
        if (row && row->SelectId > 0) row->ResetLockTog();
    Reselect(info);
}

void PetWash::RefreshWash(std::shared_ptr<PlayerPetInfo> info) {
    CORV_HOTFIX_HOOK(void, "__PetWash__RefreshWash_PlayerPetInfo_Void__Delegate", this, info);
    if (!info || !_selectPet || info->Id != _selectPet->Id) return;
    Reselect(info);
}

// Finds the box by the pet's Id and not by the pointer, because info may be a new record of the
// same pet. Nothing changes if no box holds that pet.
void PetWash::Reselect(const std::shared_ptr<PlayerPetInfo>& info) {
    CORV_HOTFIX_HOOK(void, "__PetWash__Reselect_Object_Void__Delegate", this, info);
    for (const engine::Ref<BoxItem>& box : _leftBoxitems) {
        if (!box || !box->PlayerPet || box->PlayerPet->Id != info->Id) continue;
        // Comes before the selection because OnClickSelectPet takes the pet from the box and would
        // otherwise draw the old record.
        box->SetValue(info);
        OnClickSelectPet(box);
        return;
    }
}

// Pet j goes to box j; boxes past the list are hidden and pets past the last box are not shown.
// The "no pet" label is set in both cases, as an empty text is what clears an earlier message.
void PetWash::SetLeftPet(const std::vector<std::shared_ptr<PlayerPetInfo>>& items) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetLeftPet_List_Void__Delegate", this, items);
    SetLab(NoPetItem, items.empty() ? Text("NoSuitPet") : std::string());
    const engine::Ref<PetWash> self(this);
    for (size_t j = 0; j < _leftBoxitems.size(); ++j) {
        const engine::Ref<BoxItem>& box = _leftBoxitems[j];
        if (!box) continue;
        const bool on = j < items.size();
        box->gameObject()->SetActive(on);
        if (!on) continue;
        box->Init(BoxItem::ShapeEnum::SQUARE);
        box->SetValue(items[j]);
        // The callback holds a Ref to the page and tests it before the call, instead of keeping a
        // bare this in the box.
        box->OnClickAciton = [self](engine::Ref<BoxItem> go) {
            if (self) self->OnClickSelectPet(go);
        };
    }
    if (_leftGrid) _leftGrid->Reposition();
}

void PetWash::OnClickSelectPet(engine::Ref<BoxItem> go) {
    CORV_HOTFIX_HOOK(void, "__PetWash__OnClickSelectPet_BoxItem_Void__Delegate", this, go);
    if (!go) return;
    // The mark is set by comparing object names, so the boxes need distinct names for just one of
    // them to be marked.
    const std::string& name = go->gameObject()->name();
    for (const engine::Ref<BoxItem>& box : _leftBoxitems)
        if (box) box->SetSelect(box->gameObject()->name() == name);
    // Stored even when the box has no pet: SetInfo then gets null, clears the scores and turns
    // both flags off, and the handlers refuse.
    _selectPet = go->PlayerPet;
    SetInfo(_selectPet);
}

void PetWash::SetPetName(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetPetName_String_Void__Delegate", this, txt);
    SetLab(PetNameLab, txt);
}

void PetWash::SetWashLevel(int level) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetWashLevel_Int32_Void__Delegate", this, level);
    SetLab(WashLevelLab, Text("WashLevel") + ": " + std::to_string(level));
}

void PetWash::SetWashExp(int cur, int max) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetWashExp_Int32_Int32_Void__Delegate", this, cur, max);
    // A max of 0, as on the empty page, gives an empty bar instead of a division by zero.
    // Otherwise 30 of 120 sets 0.25 and the label reads "30/120".
    if (ExpSlider) ExpSlider->SetValue(max == 0 ? 0.0f : float(cur) / float(max));
    SetLab(ExpLab, std::to_string(cur) + "/" + std::to_string(max));
}

// The label is passed in because the current and the pending score share this format.
void PetWash::SetCombpt(int combpt, engine::Ref<UILabel> lab) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetCombpt_Int32_UILabel_Void__Delegate", this, combpt, lab);
    SetLab(lab, Text("WashCombpt") + ": " + std::to_string(combpt));
}

void PetWash::SetCurAtt(const std::vector<WashAttData>* infos, int num) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetCurAtt_List_Int32_Void__Delegate", this, infos, num);
    if (infos) SetLeftAttBg(int(infos->size()));
    const size_t count = infos ? infos->size() : 0;
    for (size_t j = 0; j < CurWashAttChildren.size(); ++j) {
        const engine::Ref<PetWashChild>& row = CurWashAttChildren[j];
        if (!row) continue;
        row->gameObject()->SetActive(j < count);
        // The pointer leads into the caller's list, which in SetInfo is a local, so it is good
        // only during this call.
        if (j < count) row->SetInfo(&(*infos)[j]);
    }
    if (AttGrid) AttGrid->Reposition();
}

void PetWash::SetWashAtt(const std::vector<PetAtt>* atts, const std::vector<engine::Ref<UILabel>>& labs,
                         const std::vector<int32_t>& quals) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetWashAtt_List_UILabel_arr__List_Void__Delegate", this, atts, labs, quals);
    // Null means no pending result: the labels all get the "not active" text. This form also
    // serves SetInfo for blanking them before a new result is written.
    if (!atts) {
        for (const engine::Ref<UILabel>& lab : labs) SetLab(lab, std::string(UIConst::Font_C4) + Text("WashNotActive"));
        return;
    }
    // This side effect is what allows saving. It depends only on the result having values, not on
    // how many of them find a label.
    if (!atts->empty()) _canSave = true;
    for (size_t j = 0; j < atts->size() && j < labs.size(); ++j) {
        // A value without a quality keeps the label's text.
        if (j >= quals.size() || quals[j] < 0) continue;
        const PetAtt& att = (*atts)[j];
        SetLab(labs[j], PetWashChild::QualFont(quals[j]) + UIUtility::GetAttName(att.Att) + ":" +
                            std::to_string(att.Value));
    }
}

// Shows the cost and decides _canWash. Null means the wash has no cost, so the cells are hidden
// and washing is allowed. With 2 cells and 3 cost items the third is not shown, but the second
// loop still counts it.
void PetWash::SetItem(const std::vector<BaseItemInfo>* items) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetItem_BaseItemInfo_arr__Void__Delegate", this, items);
    if (!items) {
        for (const engine::Ref<GuiBagItem>& cell : _needItems)
            if (cell) cell->gameObject()->SetActive(false);
        _canWash = true;
        return;
    }
    bool all = true;
    const BagPacks& bag = BagPacks::Instance();
    for (size_t j = 0; j < _needItems.size(); ++j) {
        const engine::Ref<GuiBagItem>& cell = _needItems[j];
        if (!cell) continue;
        const bool on = j < items->size();
        cell->gameObject()->SetActive(on);
        if (!on) continue;
        const BaseItemInfo& item = (*items)[j];
        // Holding 3 of a needed 5 shows "3/5" and makes can false, which turns all off for good,
        // since a later item that is held in full cannot turn it back on.
        const int32_t held = bag.GetItemCount(int32_t(item.tpid));
        const bool can = held >= int64_t(item.cnt);
        all = all && can;
        cell->SetIntValue(int32_t(item.tpid));
        cell->SetSpecialNum(std::to_string(held) + "/" + std::to_string(item.cnt), true, can, true);
    }
    // A cost the cells cannot show is still a cost.
    for (size_t j = _needItems.size(); j < items->size(); ++j)
        if (bag.GetItemCount(int32_t((*items)[j].tpid)) < int64_t((*items)[j].cnt)) all = false;
    _canWash = all;
    if (_needItemGrid) _needItemGrid->Reposition();
}

// Switches the save button, not the wash button, which stays visible whether or not a result is
// pending.
void PetWash::SetWashBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetWashBtn_Boolean_Void__Delegate", this, show);
    if (SaveBtn) SaveBtn->gameObject()->SetActive(show);
}

void PetWash::SetLeftAttBg(int count) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetLeftAttBg_Int32_Void__Delegate", this, count);
    // The row height is cut to a whole number before the multiplication: 4 rows of 30.5 would give
    // 120, not 122.
    if (LeftAttBg) LeftAttBg->SetHeight(count * int(_eachAttHeight));
}

// Works from the record and the loaded tables alone and touches no state of the page, which is why
// the hook gets nullptr in place of an instance.
PetWashInfo PetWash::GetPetWashInfo(const PlayerPetInfo& info) {
    CORV_HOTFIX_HOOK(PetWashInfo, "__PetWash__GetPetWashInfo_PlayerPetInfo_PetWashInfo__Delegate", nullptr, info);
    PetWashInfo out;
    out.WashLevel = info.RecLevel;
    out.CurExp = info.RecExp;
    out.WashNum = info.RecNum;
    // RecPro holds the attributes in force and RecProCopy the pending wash result. Without a
    // pending result its score is 0.
    out.CurCombpt = Combpt(info.RecPro);
    out.WashCombpt = info.RecProCopy ? Combpt(*info.RecProCopy) : 0;
    // Saving costs no premium currency: no wash row prices it.
    out.CoseYb = 0;
    // RightAtts is set only for a result with values, so SetInfo can take its absence to mean
    // there is nothing to save.
    if (info.RecProCopy && !info.RecProCopy->empty()) {
        PetData* data = PetData::Get();
        std::vector<PetAtt> atts;
        for (const auto& v : *info.RecProCopy) atts.push_back({v.id(), v.value()});
        // A value without a grade is shown in the first quality's colour, as the rows show theirs:
        // a label left as it was would hide the wash result.
        for (const auto& v : *info.RecProCopy) {
            // Both missing pet data and a value without a grade give a negative number here.
            // RightQuals gets one entry per value either way and stays in step with RightAtts.
            const int32_t q = data ? data->GetAttQual(v.id(), v.value(), 1) : -1;
            out.RightQuals.push_back(q < 0 ? 1 : q);
        }
        out.RightAtts = std::move(atts);
    }
    const std::vector<const T_base_pet_recombine*> rows = KindRows(info.PetBaseId);
    const T_base_pet_recombine* cur = LevelRow(rows, info.RecLevel);
    // Without a row there are no costs, levels or attribute rows to work out. The result goes back
    // with the record's own numbers and scores already filled in.
    if (!cur) {
        engine::LogError(fmt::format("PetWash: no wash row of pet kind {}", info.PetBaseId));
        out.IsMax = true;
        return out;
    }
    out.WashId = cur->REC_ID;
    out.MaxExP = cur->NEED_EXP;
    out.NeedPlayerLevel = cur->NEED_LEVEL;
    out.NeedPlayerZzLevel = cur->ZZ_LEVEL;
    // The top is reached when no row has the next level. With levels 1 to 5 a pet at 4 is not at
    // the top and one at 5 is; a gap in the table would also end the climb at the level before it.
    out.IsMax = std::none_of(rows.begin(), rows.end(),
                             [&](const T_base_pet_recombine* r) { return r->REC_LEVEL == info.RecLevel + 1; });
    // Left unset when the row names no item, which SetItem receives as null and treats as no cost.
    if (std::vector<BaseItemInfo> cost = Items(cur->COST_ITEM); !cost.empty()) out.NeedItems = std::move(cost);
    // The level opens REC_NUM rows, the opening item RecNum more; the kind has at most its
    // largest REC_NUM_MAX rows, and row j (from 0) opens with the row whose REC_NUM_MAX is j + 1.
    int32_t boxes = 0;
    for (const T_base_pet_recombine* r : rows) boxes = std::max(boxes, r->REC_NUM_MAX);
    // With boxes 6, REC_NUM 3 and RecNum 1, open is 4: rows 0 to 3 are active, row 4 is the next
    // that can open and row 5 stays closed. The min keeps extra openings from going past the last
    // row.
    const int32_t open = std::min(boxes, cur->REC_NUM + info.RecNum);
    PetData* data = PetData::Get();
    for (int32_t j = 0; j < boxes; ++j) {
        // The reference lasts only until the next emplace_back may move the list, so it is used
        // within this pass alone.
        WashAttData& row = out.PetWashAtts.emplace_back();
        // The rows of a pet carry the pet's id: an opening request names the pet whose next row opens.
        row.Id = info.Id;
        // Stays -1 for a closed row and for an open one that has no value yet.
        row.QualIndex = -1;
        if (j < open) {
            row.IsAcitve = true;
            // A row may be open before a wash has given it a value, so the index is checked
            // against the values actually present.
            if (size_t(j) < info.RecPro.size()) {
                row.AttInt = info.RecPro[size_t(j)].id();
                row.AttValue = float(info.RecPro[size_t(j)].value());
                // The value makes a trip through float and back; whole numbers up to 16777216
                // survive that unchanged.
                row.QualIndex = data ? data->GetAttQual(row.AttInt, int32_t(row.AttValue), 1) : -1;
            }
            continue;
        }
        // The lookup takes the address of a list that rows, being const, cannot provide, so the
        // pointers are copied; the table rows themselves are not.
        std::vector<const T_base_pet_recombine*> all(rows.begin(), rows.end());
        const T_base_pet_recombine* opener = data ? data->GetSelectRecombineData(&all, j + 1) : nullptr;
        // Covers missing pet data as well as a row number the lookup finds nothing for. The row
        // then shows the general "not active" text and CanActive is not set.
        if (!opener) {
            row.OpenStr = Text("WashNotActive");
            continue;
        }
        row.NeedItem = Items(opener->REC_COST_ITEM);
        // Only the next closed row opens, once the wash level has reached its row.
        row.CanActive = j == open && info.RecLevel >= opener->REC_LEVEL && !row.NeedItem.empty();
        // Names the wash level of the opening row, for a row that could open now as well as for
        // those further down.
        row.OpenStr = DebugTrace::Printf(Text("WashCanActiveLevel"), std::to_string(opener->REC_LEVEL));
    }
    return out;
}

void PetWash::SetInfo(std::shared_ptr<PlayerPetInfo> info) {
    CORV_HOTFIX_HOOK(void, "__PetWash__SetInfo_PlayerPetInfo_Void__Delegate", this, info);
    // Cleared before anything is drawn, since SetWashAtt only ever turns it on; a result of the
    // pet shown before would otherwise still count as savable.
    _canSave = false;
    // Only the state the buttons depend on is reset; the texts on the page are left as they are.
    if (!info) {
        _curCombpt = _washCombpt = _costYb = 0;
        _canWash = false;
        return;
    }
    const PetWashInfo wash = GetPetWashInfo(*info);
    _curCombpt = wash.CurCombpt;
    _washCombpt = wash.WashCombpt;
    _costYb = wash.CoseYb;
    SetPetName(info->GetPetName());
    SetWashLevel(wash.WashLevel);
    SetWashExp(wash.CurExp, wash.MaxExP);
    SetCombpt(wash.CurCombpt, CurCombptLab);
    SetCombpt(wash.WashCombpt, WashCompbt);
    SetCurAtt(&wash.PetWashAtts, wash.WashNum);
    // Labels past a shorter result would keep another wash's values: clear them first.
    if (wash.RightAtts) SetWashAtt(nullptr, WashAttLabs, {});
    // With 5 labels and a result of 3 values, the first three are overwritten here and the last
    // two keep the "not active" text from the blanking above.
    SetWashAtt(wash.RightAtts ? &*wash.RightAtts : nullptr, WashAttLabs, wash.RightQuals);
    SetItem(wash.NeedItems ? &*wash.NeedItems : nullptr);
    // Has to follow SetWashAtt, which is where _canSave is decided for this pet.
    SetWashBtn(_canSave);
}

std::vector<Com::Message::recProValue> PetWash::GetLockList() const {
    CORV_HOTFIX_HOOK(std::vector<Com::Message::recProValue>, "__PetWash__GetLockList_List__Delegate", this);
    std::vector<Com::Message::recProValue> locks;
    for (const engine::Ref<PetWashChild>& row : CurWashAttChildren) {
        // Hidden rows are passed over because a row switched off by SetCurAtt may still carry a
        // lock from the pet it showed last.
        if (!row || !row->gameObject()->activeSelf() || !row->Lock) continue;
        Com::Message::recProValue& v = locks.emplace_back();
        v.set_id(row->SelectAttId);
        v.set_value(int32_t(row->SelectValue));  // the value cut to a whole number
    }
    return locks;
}

void PetWash::SendWash() {
    CORV_HOTFIX_HOOK(void, "__PetWash__SendWash_Void__Delegate", this);
    // OnClickWash has checked this already, but the call can also come from the dialog, and the
    // page may have lost its pet while that was open.
    if (!_selectPet) {
        engine::LogError("PetWash: a wash with no pet selected");
        return;
    }
    CServicesPet::SendWashPet(kWash, _selectPet->Id, GetLockList());
}

void PetWash::OnClickWash() {
    CORV_HOTFIX_HOOK(void, "__PetWash__OnClickWash_Void__Delegate", this);
    // _canWash dates from the last SetItem, so it reflects the bag as it was at the last draw.
    if (!_canWash || !_selectPet) {
        Pop(Text("CanNotWash"));
        return;
    }
    // With 500 now and 620 pending the player is asked; with 620 now and 500 pending, or on equal
    // scores, the wash is sent at once.
    if (_curCombpt < _washCombpt) {
        // The stronger pending result would be lost: ask, and lock what is locked then.
        const engine::Ref<PetWash> self(this);
        Ask(Text("ClickSureWash"), [self] {
            if (self) self->SendWash();
        });
        return;
    }
    SendWash();
}

void PetWash::OnClickSave() {
    CORV_HOTFIX_HOOK(void, "__PetWash__OnClickSave_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // A missing role counts as holding 0. As GetPetWashInfo sets the price to 0, that alone does
    // not stop a save.
    if (!_canSave || !_selectPet || (role ? role->yb : 0) < int64_t(_costYb)) {
        Pop(Text("CanNotWash"));
        return;
    }
    // Copied so that the dialog saves the pet selected at the tap, even if another is selected
    // before the answer; the callback then needs nothing from the page.
    const int32_t id = _selectPet->Id;
    // The reverse of the wash question: saving replaces the current attributes, so it asks when
    // the pending score is the lower one. A save sends no locks.
    if (_washCombpt < _curCombpt) {
        Ask(Text("ClickSureSave"), [id] { CServicesPet::SendWashPet(kSave, id, {}); });
        return;
    }
    CServicesPet::SendWashPet(kSave, id, {});
}
