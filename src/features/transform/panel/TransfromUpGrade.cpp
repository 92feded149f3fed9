/*
 * Shows the advance level of an owned transformation and spends experience items on it.
 * UpdateUpStep stores the id and fills the level, the progress bar, the item cells and, through
 * HandleProperty, the attribute lists. Items are spent in three ways: a click sends one, a held
 * press gathers a count in _selectItemId and _selectItemNum before sending, and the button asks
 * for all at once. The requests use the stored _transId, so UpdateUpStep has to come first. The
 * sending methods leave the shown values alone; a new UpdateUpStep call redraws them.
 */
#include "features/transform/panel/TransfromUpGrade.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_transform_up.h"
#include "config/tables/extras/TransformUpData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransformPageTools.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using P = TransfromUpGrade;
// OnClickOnKeyUse is bound by this registered name in InitUiEvents, so both strings must match.
CORV_TYPE(TransfromUpGrade, PageBase, Field("Father", &P::Father), Field("CurGrade", &P::CurGrade),
          Field("UpGradeCondition", &P::UpGradeCondition), Field("Slider", &P::Slider),
          Field("SliderLab", &P::SliderLab), Field("HelpTip", &P::HelpTip), Field("Grid", &P::Grid),
          Field("ExpItems", &P::ExpItems), Field("UpGradeTtile", &P::UpGradeTtile),
          Field("AddIconGrid", &P::AddIconGrid), Field("AttIcons", &P::AttIcons), Field("AttName", &P::AttName),
          Field("CurAttVal", &P::CurAttVal), Field("NextAttVal", &P::NextAttVal), Field("AddSpGrid", &P::AddSpGrid),
          Field("AddArrow", &P::AddArrow), Field("UpBtn", &P::UpBtn), Field("UpLab", &P::UpLab),
          Method("OnClickOnKeyUse", &P::OnClickOnKeyUse));

using namespace transformpages;

namespace {
const std::string kC2(UIConst::Font_C2), kC3(UIConst::Font_C3), kC7(UIConst::Font_C7);

// Takes direct children only, in child order, and skips those that are inactive or lack the
// component. An absent grid gives an empty list.
template <class T>
std::vector<engine::Ref<T>> ActiveChildren(const engine::Ref<UIGrid>& grid) {
    std::vector<engine::Ref<T>> out;
    if (!grid) return out;
    engine::Ref<engine::Transform> t = grid->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Ref<engine::GameObject> go = t->GetChild(i)->gameObject();
        if (!go->activeSelf()) continue;
        if (engine::Ref<T> c = go->GetComponent<T>()) out.push_back(c);
    }
    return out;
}

// An unknown type gives an empty name; its line in the list remains, so the lines below it still
// match their values.
std::string AttNameOf(int32_t type) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dictInt.Get(type) : nullptr;
    return row ? row->NAME : std::string();
}

// The experience items of an advance level: (item id, experience per item) pairs.
const std::vector<ConfigStringDataBase>* LevelItems(int32_t groupId, int32_t level) {
    // Null when the table or its split data is not there, which the callers treat as no items.
    const auto* table = LoadConfigManager::TransformUpContainer;
    return table && table->SplitData ? table->SplitData->GetSplitData(groupId, level) : nullptr;
}
}  // namespace

// The lists are taken once, while the template's own active state still stands. Cells that
// UpdateUpStep hides later stay in ExpItems, so a level with more items can show them again.
void TransfromUpGrade::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    ExpItems = ActiveChildren<GuiBagItem>(Grid);
    AttIcons = ActiveChildren<UISprite>(AddIconGrid);
    AddArrow = ActiveChildren<UISprite>(AddSpGrid);
}

void TransfromUpGrade::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetText(UpLab, Trans("UpStepUseAllBtnLab"));
    SetText(HelpTip, kC2 + Trans("UpStepGetExp"));
    SetText(UpGradeTtile, Trans("UpStepAtt"));
}

void TransfromUpGrade::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Bind(UpBtn, engine::Ref<engine::Behaviour>(this), "OnClickOnKeyUse");
}

// The id is stored and the page shown before the checks. For a transformation that is not active,
// or a level without a row, the labels and cells are left untouched.
void TransfromUpGrade::UpdateUpStep(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__UpdateUpStep_Int32_Void__Delegate", this, id);
    _transId = id;
    ShowPage(true);
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(id) : nullptr;
    if (!trans || !trans->IsActive()) return;
    const int32_t level = trans->GetCurAdvanceLvl();
    const int32_t exp = trans->GetAdvanceExp();
    const T_base_transform_up* row = trans->GetAdvanceData(level);
    // Null past the last level; HandleProperty then receives an empty string and takes its
    // last-level branch.
    const T_base_transform_up* next = trans->GetAdvanceData(level + 1);
    if (!row || level < 0) return;
    SetText(CurGrade, kC2 + Trans("UpStepCurStep") + std::string(UIConst::Font_C3) + std::to_string(level));
    SetText(UpGradeCondition, kC2 + DebugTrace::Printf(Trans("UpStepLevelLimit"),
                                                        kC7 + std::to_string(row->CHARACTER_LEVEL) + "[-]"));
    SetText(SliderLab, std::to_string(exp) + "/" + std::to_string(row->COST_NUM));
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
    // cost of 0 shows an empty bar instead of dividing by zero.
    if (Slider) Slider->SetValue(row->COST_NUM != 0 ? float(exp) / float(row->COST_NUM) : 0.0f);

    const std::vector<ConfigStringDataBase>* items = LevelItems(row->GROUP_ID, level);
    const size_t n = items ? items->size() : 0;
    engine::Ref<TransfromUpGrade> self(this);
    // There are only as many cells as the template holds, so items past the last cell are not
    // shown, and cells past the last item are hidden.
    for (size_t i = 0; i < ExpItems.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = ExpItems[i];
        if (!cell) continue;
        cell->gameObject()->SetActive(i < n);
        if (i >= n) continue;
        const ConfigStringDataBase& g = (*items)[i];
        // A group {301, 50} means item 301 gives 50 experience each; a missing part counts as 0.
        const int32_t item = g.data.size() > 0 ? g.data[0] : 0;
        const int32_t perItem = g.data.size() > 1 ? g.data[1] : 0;
        cell->SetValue(GuiBagItem::Value(item), false);
        cell->SetCountLabel(kC2 + Trans("AddExp") + std::to_string(perItem));
        const int32_t held = BagNum(item);
        cell->SetSpecialNum(UIUtility::GetSuitBagItemNum(held), false, true, true);
        // Cells are reused between refreshes, so the click handler must be cleared when nothing is
        // held, or the one from an earlier refresh would stay.
        if (held >= 1)
            cell->SetOnClickAction(
                [self](GuiBagItem& gbi) {
                    if (self) self->OnClickExpItem(gbi);
                },
                true);
        else
            cell->SetOnClickAction(nullptr, true);
        // Set even when none is held: OnPressExpItem then answers with the tip.
        cell->SetPressAction([self](GuiBagItem& gbi) {
            if (self) self->OnPressExpItem(gbi);
        });
    }
    if (Grid) Grid->Reposition();
    HandleProperty(row->GEN_PRO, next ? next->GEN_PRO : std::string(), AttName, CurAttVal, NextAttVal, AddArrow,
                   AttIcons);
}

// Each label holds a whole column, one line per attribute, so line i of the names, current and
// next values belongs to entry i. Both strings must therefore list their attributes in the same
// order. On the last level the next column is set to empty text.
void TransfromUpGrade::HandleProperty(const std::string& curPro, const std::string& nextPro,
                                      engine::Ref<UILabel> proName, engine::Ref<UILabel> proPre,
                                      engine::Ref<UILabel> proNext, const std::vector<engine::Ref<UISprite>>& proArrow,
                                      const std::vector<engine::Ref<UISprite>>& proIcons) {
    CORV_HOTFIX_HOOK(
        void, "__TransfromUpGrade__HandleProperty_String_String_UILabel_UILabel_UILabel_List_List_Void__Delegate", this,
        curPro, nextPro, proName, proPre, proNext, proArrow, proIcons);
    const std::vector<AttGroup> cur = SplitAtts(curPro);
    std::string names, pre, post;
    // Indexes cur without a check, so callers pass only i below cur.size(). A missing icon is
    // skipped but its text is still listed.
    auto listAtt = [&](size_t i) {
        if (i < proIcons.size() && proIcons[i]) proIcons[i]->SetSpriteName(UIUtility::GetAttIconName(cur[i].type));
        names += kC2 + AttNameOf(cur[i].type) + "\n";
        pre += kC3 + cur[i].value + "\n";
    };
    if (nextPro.empty()) {
        // The last level lists no more attributes than there are arrows.
        for (size_t i = 0; i < proArrow.size(); ++i) {
            Show(proArrow[i], false);
            if (i < proIcons.size()) Show(proIcons[i], i < cur.size());
            if (i < cur.size()) listAtt(i);
        }
    } else {
        // With 4 arrows and 2 attributes, rows 0 and 1 are shown and rows 2 and 3 hidden. The text
        // below is not bound by the arrow count.
        for (size_t i = 0; i < proArrow.size(); ++i) {
            Show(proArrow[i], i < cur.size());
            if (i < proIcons.size()) Show(proIcons[i], i < cur.size());
        }
        for (size_t i = 0; i < cur.size(); ++i) listAtt(i);
        for (const AttGroup& g : SplitAtts(nextPro)) post += kC7 + g.value + "\n";
    }
    SetText(proName, names);
    SetText(proPre, pre);
    SetText(proNext, post);
}

// Counts the bag again, as the handler was attached at the last refresh and the items may have
// been spent since.
void TransfromUpGrade::OnClickExpItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__OnClickExpItem_GuiBagItem_Void__Delegate", this, &gbi);
    const int32_t item = gbi.bagItem() ? gbi.bagItem()->ItemId : 0;
    if (BagCount(item) >= 1) {
        CServicesTransform::SendBianShenAdvance(_transId, item, 1, 1);
        Click();
    } else {
        PopTip(Trans("noitemtips"));
    }
}

// Sends for the item in _selectItemId, so callers must clear that id only afterwards.
void TransfromUpGrade::SendHolds(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__SendHolds_Int32_Void__Delegate", this, count);
    CServicesTransform::SendBianShenAdvance(_transId, _selectItemId, count, 1);
}

// Each call counts one item and sends only when a batch is full or the bag is used up, which saves
// a request per item. With 3 owned and a batch larger than 3, calls one to three raise the count
// to 3 and the fourth sends 3 and clears both fields.
void TransfromUpGrade::OnPressExpItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__OnPressExpItem_GuiBagItem_Void__Delegate", this, &gbi);
    const int32_t item = gbi.bagItem() ? gbi.bagItem()->ItemId : 0;
    // Holds counted for another item go out before this one counts. Holds left under a batch when a
    // cell is let go stay counted until then, or until the next batch of the same item.
    if (_selectItemId != 0 && _selectItemId != item) {
        SendHolds(_selectItemNum);
        _selectItemId = 0;
        _selectItemNum = 0;
    }
    _selectItemId = item;
    const int32_t owned = BagCount(item);
    if (owned < 1) {
        PopTip(Trans("noitemtips"));
        return;
    }
    if (_selectItemNum < owned) {
        // Only the count restarts after a full batch; the item id stays, so further presses go on
        // counting for the same item.
        if (++_selectItemNum == kHoldBatch) {
            SendHolds(_selectItemNum);
            _selectItemNum = 0;
        }
        return;
    }
    // Reached once the count has caught up with the bag, so the amount sent is what is owned, not
    // the count.
    SendHolds(owned);
    _selectItemId = 0;
    _selectItemNum = 0;
}

// Asks to use all items of the current level in one request. Item and count go out as 0 and the
// last argument is 2, where the per-item requests pass 1.
void TransfromUpGrade::OnClickOnKeyUse() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpGrade__OnClickOnKeyUse_Void__Delegate", this);
    if (_transId <= 0) return;
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(_transId) : nullptr;
    if (trans && trans->IsActive()) {
        const T_base_transform_up* row = trans->GetAdvanceData(trans->GetCurAdvanceLvl());
        const std::vector<ConfigStringDataBase>* items = row ? LevelItems(row->GROUP_ID, trans->GetCurAdvanceLvl()) : nullptr;
        // The sum runs over all the level's items and is 64-bit, so adding several large counts
        // does not overflow. It only decides between the tip and the request.
        int64_t held = 0;
        if (items)
            for (const ConfigStringDataBase& g : *items)
                if (!g.data.empty()) held += BagCount(g.data[0]);
        if (held < 1)
            PopTip(Lang("common", "NoEngoughItem"));
        else
            CServicesTransform::SendBianShenAdvance(_transId, 0, 0, 2);
    }
    Click();
}
