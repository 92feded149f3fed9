/*
 * Fills the upgrade page from the gauntlet data and the config rows, and sends the upgrade
 * requests. UpdateData looks up the current and next level rows once and hands them to the row,
 * bar and cell steps, while the model step fetches its own forge row. The selected id is read from
 * the parent panel on every use, so the panel must set it before a refresh. A tap changes no
 * experience here: it sends a request, and the page shows new numbers at the next UpdateData.
 */
#include "features/glove/panel/Glove_Upgrade.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantao_forge.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Kit = GlovePageKit;

// The registered names are the link to the template, so a renamed field must keep its string or
// the template must change too. _equip, removeTemp, _dragRotate and _proList are left out because
// they are run-time state.
CORV_TYPE(Glove_Upgrade, engine::Behaviour, Field("Parent", &Glove_Upgrade::Parent), Field("Name", &Glove_Upgrade::Name),
          Field("Model", &Glove_Upgrade::Model), Field("DragColid", &Glove_Upgrade::DragColid),
          Field("ProGrid", &Glove_Upgrade::ProGrid), Field("ProSv", &Glove_Upgrade::ProSv),
          Field("Progress", &Glove_Upgrade::Progress), Field("ProgressLab", &Glove_Upgrade::ProgressLab),
          Field("Cost", &Glove_Upgrade::Cost), Field("MaxPic", &Glove_Upgrade::MaxPic),
          Field("CostItems", &Glove_Upgrade::CostItems), Field("Des", &Glove_Upgrade::Des),
          Field("BtnLab", &Glove_Upgrade::BtnLab), Field("CurProLab", &Glove_Upgrade::CurProLab),
          Method("OnClickUpgradeAll", &Glove_Upgrade::OnClickUpgradeAll));

namespace {

// A page without its panel gets 0, the same id as when no gauntlet is selected.
int32_t Selected(const Ref<Pad_Glove>& parent) { return parent ? parent->CurSelectGlove : 0; }

// Null when the row or the table is missing, so the next row can be passed unchecked at the last
// level.
const Pad_GloveData::Pairs* Pro(const T_base_quantao* row) {
    const auto* table = LoadConfigManager::GloveContainer;
    return row && table ? table->GetPro(row->ID) : nullptr;
}

}  // namespace

void Glove_Upgrade::Awake() {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__Awake_Void__Delegate", this);
    InitLanguage();
    if (DragColid) {
        // The listener sits on DragColid, not on this page, so the handler holds a Ref and tests
        // it at each drag instead of relying on a bare this.
        Ref<Glove_Upgrade> self(this);
        UIEventListener::Get(DragColid)->onDrag = [self](Ref<engine::GameObject> go, engine::Vector2 delta) {
            if (self) self->OnDragObject(go, delta);
        };
    }
}

void Glove_Upgrade::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__OnEnable_Void__Delegate", this);
    // The selection may have changed while the page was hidden, so showing it rebuilds the model
    // as well.
    UpdateData(true);
}

void Glove_Upgrade::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__InitLanguage_Void__Delegate", this);
    Kit::SetText(Des, Kit::Text("glove_upgrade", "des"));
    Kit::SetText(BtnLab, Kit::Text("glove_upgrade", "btnlab"));
    Kit::SetText(CurProLab, Kit::Text("glove_upgrade", "curpro"));
}

void Glove_Upgrade::UpdateData(bool change) {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__UpdateData_Boolean_Void__Delegate", this, change);
    const Pad_GloveData* data = Kit::Data();
    const int32_t id = Selected(Parent);
    const T_base_quantao* cur = data ? data->GetCurGloveData(id) : nullptr;
    const T_base_quantao* next = data ? data->GetNextGloveData(id) : nullptr;
    UpdateProData(cur, next);
    UpdateProgress(cur, next);
    UpdateCostItem(cur);
    UpdateModelData(change);
}

// Rows are pooled in _proList, which grows to the largest attribute count seen and does not
// shrink. With five rows made and three attributes, the rows at index 3 and 4 are hidden and kept
// for later.
void Glove_Upgrade::UpdateProData(const T_base_quantao* cur, const T_base_quantao* next) {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__UpdateProData_T_base_quantao_T_base_quantao_Void__Delegate", this, cur, next);
    const Pad_GloveData::Pairs* pairs = Pro(cur);
    if (!cur || !pairs) return;
    const Pad_GloveData::Pairs* nextPairs = Pro(next);
    while (_proList.size() < pairs->size() && Parent && Parent->tempPro && ProGrid) {
        Ref<engine::GameObject> go = UITools::AddChild(ProGrid->gameObject(), Parent->tempPro);
        // A failed copy must end the loop, since the list would not grow and the condition would
        // stay true.
        if (!go) break;
        _proList.emplace_back(go);
    }
    for (size_t i = 0; i < _proList.size(); ++i) {
        Pad_Glove::TempPro& row = _proList[i];
        if (!row.Go) continue;
        row.Go->SetActive(i < pairs->size());
        if (i >= pairs->size()) continue;
        const auto [attr, value] = (*pairs)[i];
        // The gain is matched by attribute id, not by position, so the two levels may list their
        // attributes in different orders. A value of 120 now and 150 next gives 30. Without a next
        // level, or with the attribute absent from it, the gain stays 0 and SetInfo hides the plus
        // label.
        int32_t gain = 0;
        if (nextPairs)
            for (const auto& [nextAttr, nextValue] : *nextPairs)
                if (nextAttr == attr) {
                    gain = nextValue - value;
                    break;
                }
        row.SetInfo(attr, value, gain);
    }
    // The layout follows the loop so that the grid works on the final set of shown rows.
    if (ProGrid) ProGrid->Reposition();
    if (Parent) {
        // The delayed reset captures only the scroll view and tests it again when it runs, so it
        // does not depend on this page still existing.
        Ref<UIScrollView> sv = ProSv;
        Parent->DelayAction(3, [sv] {
            if (sv) sv->ResetPosition();
        });
    }
}

void Glove_Upgrade::UpdateProgress(const T_base_quantao* cur, const T_base_quantao* next) {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__UpdateProgress_T_base_quantao_T_base_quantao_Void__Delegate", this, cur, next);
    if (!cur) return;
    const Pad_GloveData* data = Kit::Data();
    const int32_t exp = data ? data->GetGloveExp(Selected(Parent)) : 0;
    // The experience needed stands in the next level's row; at the last level the current row's
    // own value is used instead. With 30 experience and 120 in the next row, the bar is set to
    // 0.25 and the label reads "30/120".
    const int32_t need = next ? next->EXP : cur->EXP;
    // A level without experience to pass shows an empty bar.
    if (Progress) Progress->SetValue(need > 0 ? float(exp) / float(need) : 0.0f);
    Kit::SetText(ProgressLab, std::to_string(exp) + "/" + std::to_string(need));
    // Cost and MaxPic exclude each other: a missing next row means there is no further level to
    // pay for.
    if (Cost) Cost->SetActive(next != nullptr);
    if (MaxPic) MaxPic->SetActive(next == nullptr);
}

// EXP_ITEM is a list of pairs such as "11,5;12,20": ';' parts the pairs and ',' the item id from
// the number shown through SetHaveNum. Pair i belongs to CostItems[i].
void Glove_Upgrade::UpdateCostItem(const T_base_quantao* cur) {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__UpdateCostItem_T_base_quantao_Void__Delegate", this, cur);
    if (!cur) return;
    std::vector<std::string_view> pairs;
    config::ForEachPiece(cur->EXP_ITEM, ';', [&pairs](std::string_view p) { pairs.push_back(p); });
    // The text and the template must agree on the number of cells; otherwise all cells keep their
    // previous content.
    if (pairs.size() != CostItems.size()) return;
    Ref<Glove_Upgrade> self(this);
    for (size_t i = 0; i < pairs.size(); ++i) {
        std::vector<std::string_view> p;
        config::ForEachPiece(pairs[i], ',', [&p](std::string_view piece) { p.push_back(piece); });
        GuiBagItem* cell = CostItems[i].get();
        // A malformed pair or an empty cell is skipped alone, and the later pairs still meet their
        // own cells.
        if (p.size() != 2 || !cell) continue;
        const int32_t item = ExtensionMethods::ToInt(p[0]);
        const int32_t owned = BagPacks::Instance().GetItemCount(item);
        cell->SetValue(item, false);
        cell->SetCountLabel("x" + std::to_string(owned));
        cell->SetHaveNum(std::string(p[1]), true);
        if (cell->CountLabel) UIUtility::ChangeFontStyle(*cell->CountLabel, "a1");
        // The handler is set anew at every refresh, so a cell whose item has run out stops
        // answering taps.
        if (owned >= 1)
            cell->ActionOnClick = [self](GuiBagItem& c) {
                if (self) self->OnClickCostItem(c);
            };
        else
            cell->ActionOnClick = nullptr;
    }
}

void Glove_Upgrade::UpdateModelData(bool change) {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__UpdateModelData_Boolean_Void__Delegate", this, change);
    const int32_t id = Selected(Parent);
    if (change) {
        const Pad_GloveData* data = Kit::Data();
        const T_base_quantao_forge* forge = data ? data->GetCurForgeData(id) : nullptr;
        // With change set, a missing forge row ends the method before the name is written.
        if (!forge) return;
        Kit::RebuildModel(*forge, _equip, removeTemp, _dragRotate, Model, 200);
    }
    // The name carries the level, which can rise while the model stays the same, so it is written
    // without change too.
    Kit::SetText(Name, Kit::NameWithLevel(id));
}

void Glove_Upgrade::OnDragObject(Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    Kit::DragModel(_dragRotate, Model, delta);
}

void Glove_Upgrade::OnClickCostItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__OnClickCostItem_GuiBagItem_Void__Delegate", this, &cell);
    // The item index is read from the name of the cell's object, so renaming the cells changes
    // what is sent. The upgrade button passes kAllItems in the same place.
    CServicesGlove::SendQuantaoUpgrade(Selected(Parent), ExtensionMethods::ToInt(cell.gameObject()->name()));
    Kit::PlayClick();
}

void Glove_Upgrade::OnClickUpgradeAll() {
    CORV_HOTFIX_HOOK(void, "__Glove_Upgrade__OnClickUpgradeAll_Void__Delegate", this);
    // One owned item of any kind is enough to send the request. With none, the tip names the first
    // cell's item, or gets an empty text if there is no such cell.
    bool any = false;
    for (const Ref<GuiBagItem>& cell : CostItems)
        if (cell && cell->bagItem() && UIUtility::HasEngouchItem(cell->bagItem()->ItemId, 1)) any = true;
    if (any)
        CServicesGlove::SendQuantaoUpgrade(Selected(Parent), kAllItems);
    else
        Kit::TipShort(!CostItems.empty() && CostItems[0] ? CostItems[0]->ItemName() : std::string());
    Kit::PlayClick();
}
