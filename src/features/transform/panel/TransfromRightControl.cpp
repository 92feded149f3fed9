/*
 * Keeps the cells of the transformation list filled and their selection in step with the panel.
 * SetInfo makes the cells on its first call, then fills them in map order and selects the first.
 * SelectItem hands the chosen cell to Father, then lets SelectTransfrom mark it in the list.
 * Refresh, RefreshCur and RefreshInfoRed update cells already made, finding them in
 * _transfromItems, which SetInfo or Collect must have filled before.
 */
#include "features/transform/panel/TransfromRightControl.h"

#include "config/tables/T_base_transform.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransformPageTools.h"
#include "features/transform/panel/TransfromUnAcive.h"
#include "features/transform/panel/TransfromUpGrade.h"
#include "features/transform/panel/TransfromUpStar.h"
#include "features/transform/panel/tempTransformItem.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"

using engine::Field;
using P = TransfromRightControl;
CORV_TYPE(TransfromRightControl, PageBase, Field("Father", &P::Father), Field("UpGrade", &P::UpGrade),
          Field("UpStar", &P::UpStar), Field("UnAcive", &P::UnAcive), Field("ScrollView", &P::ScrollView),
          Field("Grid", &P::Grid), Field("Prefab", &P::Prefab));

using namespace transformpages;

namespace {

// Every cell under the grid; hidden ones too when all is set.
std::vector<engine::Ref<tempTransformItem>> CellsUnder(const engine::Ref<UIGrid>& grid, bool all) {
    std::vector<engine::Ref<tempTransformItem>> out;
    if (!grid) return out;
    // The search also covers the grid's own object, so a cell component sitting there is left out.
    for (const engine::Ref<tempTransformItem>& c : grid->gameObject()->GetComponentsInChildren<tempTransformItem>(all))
        if (c && c->gameObject() != grid->gameObject()) out.push_back(c);
    return out;
}

// Gives 0 for a cell without data, which matches no positive transformation id.
int32_t CellId(const tempTransformItem& cell) { return cell.Data ? cell.Data->TransformID() : 0; }
}  // namespace

void TransfromRightControl::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // The casts give the braced list one element type, since the three pages are of different
    // classes.
    for (PageBase* page : {static_cast<PageBase*>(UpGrade.get()), static_cast<PageBase*>(UpStar.get()),
                           static_cast<PageBase*>(UnAcive.get())})
        if (page) page->InitPage();
}

void TransfromRightControl::SetInfo(TransMap& list) {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__SetInfo_Dictionary_Void__Delegate", this, &list);
    const size_t count = list.size();
    // Hidden cells are collected too, because the loop below may have to show them. Later calls
    // reuse the same cells.
    if (_firset) {
        if (Grid && Prefab)
            UIUtility::GeneratePrefab(int32_t(count), Prefab, Grid->transform(), Grid.get(), false);
        _transfromItems = CellsUnder(Grid, true);
        _firset = false;
    }
    // Runs before the selection, as SelectTransfrom passes over inactive cells. With 5 cells and 3
    // entries, cells 0 to 2 are shown and 3 and 4 hidden.
    for (size_t i = 0; i < _transfromItems.size(); ++i)
        if (_transfromItems[i]) _transfromItems[i]->gameObject()->SetActive(i < count);
    size_t i = 0;
    for (auto& entry : list) {
        if (i >= _transfromItems.size()) break;
        if (_transfromItems[i]) _transfromItems[i]->SetInfo(entry.second.get());
        ++i;
    }
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
    // An empty map leaves the panel's selection as it was.
    if (count > 0 && !_transfromItems.empty()) SelectItem(_transfromItems[0]);
}

void TransfromRightControl::SelectItem(engine::Ref<tempTransformItem> tmp) {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__SelectItem_tempTransformItem_Void__Delegate", this, tmp);
    if (Father) Father->SelectItem(tmp);
    SelectTransfrom(tmp);
    Click();
}

// Compares cells by reference, not by id; a null item unmarks each active cell.
void TransfromRightControl::SelectTransfrom(engine::Ref<tempTransformItem> item) {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__SelectTransfrom_tempTransformItem_Void__Delegate", this, item);
    for (const engine::Ref<tempTransformItem>& cell : _transfromItems)
        if (cell && cell->gameObject()->activeSelf()) cell->Select(cell == item);
}

// Rebinds the active cell with the same id and selects it again, which also runs Click(). The
// state pass comes last, so the matched cell already holds its new data.
void TransfromRightControl::Refresh(Pad_TransformData::TransData* data) {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__Refresh_TransData_Void__Delegate", this, data);
    if (!data) return;
    for (const engine::Ref<tempTransformItem>& cell : _transfromItems) {
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        if (CellId(*cell) == data->TransformID()) {
            cell->SetInfo(data);
            SelectItem(cell);
        }
    }
    for (const engine::Ref<tempTransformItem>& cell : _transfromItems)
        if (cell && cell->gameObject()->activeSelf()) cell->UpdateState();
}

// Refills the selected cell without selecting it again, so unlike Refresh it calls neither
// Father's SelectItem nor Click().
void TransfromRightControl::RefreshCur() {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__RefreshCur_Void__Delegate", this);
    const T_base_transform* sel = Father ? Father->CurSelectItem : nullptr;
    Pad_TransformData* data = Data();
    if (!sel || !data) return;
    Pad_TransformData::TransData* trans = data->GetTransData(sel->TRANSFORM_ID);
    if (!trans) return;
    for (const engine::Ref<tempTransformItem>& cell : _transfromItems)
        if (cell && cell->gameObject()->activeSelf() && CellId(*cell) == sel->TRANSFORM_ID) cell->SetInfo(trans);
}

void TransfromRightControl::RefreshInfoRed(TransMap& list) {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__RefreshInfoRed_Dictionary_Void__Delegate", this, &list);
    for (const engine::Ref<tempTransformItem>& cell : _transfromItems)
        if (cell) cell->SetRed();
}

// Cells hidden at this moment drop out of _transfromItems, and the loops above no longer reach
// them.
void TransfromRightControl::Collect() {
    CORV_HOTFIX_HOOK(void, "__TransfromRightControl__Collect_Void__Delegate", this);
    _transfromItems = CellsUnder(Grid, false);
}
