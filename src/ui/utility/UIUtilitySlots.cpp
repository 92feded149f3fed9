// Item slots, generated lists, selection markers and full-screen backgrounds.
#include <cmath>

#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

using engine::Ref;

namespace {

// The label of cell i, or a logged miss when the caller passed fewer labels than cells in use.
UILabel* LabelAt(const std::vector<Ref<UILabel>>* labels, size_t i, const char* what) {
    // A null list means the caller wants no labels, so it is not logged. Only a list that is too
    // short is: with 4 labels, cells 0 to 3 get theirs and cell 4 logs a miss.
    if (!labels) return nullptr;
    if (i >= labels->size()) {
        engine::LogErrorF("{}: no label for cell {} ({} labels); left out", what, i, labels->size());
        return nullptr;
    }
    return (*labels)[i].get();
}

// The id and count that both item kinds are reduced to for the ownership checks and the
// owned/needed texts.
struct CellItem {
    int32_t id = 0;
    int32_t count = 0;
};

// Shared walk behind the SetItem family. fill(i, cell, inRange) runs for each non-null cell, also
// for those past the last item, and its result decides whether the cell is shown. With 3 items and
// 5 cells, cells 3 and 4 get inRange false, and hiding them clears what an earlier, longer list
// left there.
template <class Fill>
void FillCells(size_t itemCount, const std::vector<Ref<GuiBagItem>>& cells, UIGrid* grid, Fill fill) {
    for (size_t i = 0; i < cells.size(); ++i) {
        // A null cell still uses up its index, so the item at that position is skipped rather than
        // moved to the next cell.
        if (!cells[i]) continue;
        const bool used = fill(i, *cells[i], i < itemCount);
        cells[i]->gameObject()->SetActive(used);
    }
    if (itemCount > cells.size())
        engine::LogErrorF("item slots: {} items for {} cells; the extra ones are not shown", itemCount, cells.size());
    // Laid out last, when each cell already has its final active state.
    if (grid) grid->Reposition();
}

// Decoration applied after SetValue has filled the cell. With require set, the click effect is on
// exactly when HasEngouchItem denies the needed count; without it the effect is left as it was.
void Dress(GuiBagItem& cell, CellItem it, size_t i, bool showInsideNum, bool require,
           const std::vector<Ref<UILabel>>* num) {
    if (require) cell.SetClickEffect(!UIUtility::HasEngouchItem(it.id, it.count));
    if (!showInsideNum) cell.SetSpecialNum("", false, false, false);
    if (UILabel* l = LabelAt(num, i, "item slots")) l->SetText(UIUtility::GetOwnItemStr(it.id, it.count, "/"));
}

}  // namespace

// Overload for plain item infos, which carry only an id and a count. Unlike the BagItem overloads
// it also installs OnClickGuiBagItem as the click action. A null list counts as empty and hides
// the cells.
void UIUtility::SetItem(const std::vector<BaseItemInfo*>* items, const std::vector<Ref<GuiBagItem>>& cells,
                        UIGrid* grid, const std::vector<Ref<UILabel>>* num, bool showInsideNum, bool require) {
    const size_t n = items ? items->size() : 0;
    FillCells(n, cells, grid, [&](size_t i, GuiBagItem& cell, bool inRange) {
        // The range test has to come before the indexing. A null entry inside the range is treated
        // like a missing one: its cell is hidden and later items keep their positions.
        const BaseItemInfo* info = inRange ? (*items)[i] : nullptr;
        if (!info) return false;
        cell.gameObject()->SetActive(true);
        cell.SetValue(int32_t(info->tpid), false);
        const CellItem it{int32_t(info->tpid), int32_t(info->cnt)};
        if (require) cell.SetClickEffect(!HasEngouchItem(it.id, it.count));
        // The lambda captures nothing and works on the cell it is handed, so it does not depend on
        // the item list outliving this call.
        cell.SetOnClickAction([](GuiBagItem& c) { OnClickGuiBagItem(c); }, true);
        if (!showInsideNum) cell.SetSpecialNum("", false, false, false);
        if (UILabel* l = LabelAt(num, i, "item slots")) l->SetText(GetOwnItemStr(it.id, it.count, "/"));
        return true;
    });
}

// Passes no name labels; LabelAt takes that null list silently, so only the count labels are
// written.
void UIUtility::SetItem(const std::vector<BagItemPtr>* items, const std::vector<Ref<GuiBagItem>>& cells, UIGrid* grid,
                        const std::vector<Ref<UILabel>>* num, bool showInsideNum, bool require) {
    SetItemAndName(items, cells, grid, num, nullptr, showInsideNum, require);
}

// num and names run parallel to cells: entry i of each belongs to cell i, whichever cells end up
// hidden. Labels of unused cells are not touched here and keep their old text.
void UIUtility::SetItemAndName(const std::vector<BagItemPtr>* items, const std::vector<Ref<GuiBagItem>>& cells,
                               UIGrid* grid, const std::vector<Ref<UILabel>>* num,
                               const std::vector<Ref<UILabel>>* names, bool showInsideNum, bool require) {
    const size_t n = items ? items->size() : 0;
    FillCells(n, cells, grid, [&](size_t i, GuiBagItem& cell, bool inRange) {
        BagItemPtr item = inRange ? (*items)[i] : nullptr;
        if (!item) return false;
        cell.gameObject()->SetActive(true);
        cell.SetValue(GuiBagItem::Value(item), false);
        Dress(cell, {item->ItemId, item->Num}, i, showInsideNum, require, num);
        // The name is looked up by item id in the "ItemName" texts, not read from the item.
        if (UILabel* l = LabelAt(names, i, "item names"))
            l->SetText(common::GameTexts::Language("ItemName", std::to_string(item->ItemId)));
        return true;
    });
}

// Variant without outside labels: the item's own count is written inside the cell, and neither
// ownership nor a click effect is considered.
void UIUtility::SetItemNoLabes(const std::vector<BagItemPtr>* items, const std::vector<Ref<GuiBagItem>>& cells,
                               UIGrid* grid) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__SetItemNoLabes_List_List_Object_Void__Delegate", nullptr, items, cells, grid);
    const size_t n = items ? items->size() : 0;
    FillCells(n, cells, grid, [&](size_t i, GuiBagItem& cell, bool inRange) {
        BagItemPtr item = inRange ? (*items)[i] : nullptr;
        if (!item) return false;
        cell.gameObject()->SetActive(true);
        cell.SetValue(GuiBagItem::Value(item), false);
        cell.SetSpecialNum(std::to_string(item->Num), false, false, false);
        return true;
    });
}

// Opens the item tip for the clicked cell. A cell without an item, or an item without its config,
// is ignored silently; a missing tips layer is logged.
void UIUtility::OnClickGuiBagItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__OnClickGuiBagItem_GuiBagItem_Void__Delegate", nullptr, &cell);
    BagItemPtr item = cell.bagItem();
    if (!item || !item->ItemConfig) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("item tip not shown: the tips layer does not exist");
        return;
    }
    // The tip keeps its own share of the copy it shows.
    BagItemPtr copy = item->Clone();
    // Cleared on the clone, so the item held by the cell keeps its own position type.
    copy->posType = PositionType::None;
    tips->ShowTip(copy, true);
}

// Fills one row per entry of next, in the map's order; cur is only looked up by those ids, so an
// attribute found in cur alone gets no row. With next null, the rows stay hidden and neither the
// grid nor the scroll position is touched.
void UIUtility::SetAttUiControl(const AttMap* cur, const AttMap* next, AttUiControl& control, bool showNextAttName,
                                bool useSpecialName) {
    // Has to come before the part arrays are used. If Awake has not run yet they are still empty,
    // and the size checks below would quietly skip the icons and texts. Later calls return at
    // once.
    control.Init();
    // Hides the rows of an earlier call first, since the loop below only switches on as many as
    // next needs.
    for (const auto& o : control.Objs)
        if (o) o->SetActive(false);
    if (!next) return;
    const auto* props = LoadConfigManager::FighterPropertyContainer;
    // Colour texts are put in front of the label text; a control with fewer than two simply gets
    // no prefix for the missing one.
    const std::string colour0 = control.Colors.size() > 0 ? control.Colors[0] : std::string();
    const std::string colour1 = control.Colors.size() > 1 ? control.Colors[1] : std::string();
    size_t i = 0;
    for (const auto& [id, value] : *next) {
        if (i >= control.Objs.size()) {
            engine::LogErrorF("attribute rows: {} attributes for {} rows; the extra ones are not shown", next->size(),
                              control.Objs.size());
            break;
        }
        if (control.Objs[i]) control.Objs[i]->SetActive(true);
        if (i < control.AttIcons.size() && control.AttIcons[i]) control.AttIcons[i]->SetSpriteName(GetAttIconName(id));
        const std::string name = useSpecialName ? GetSpeicalAttName(id) : GetAttName(id);
        // Rates are held in thousandths: 125 becomes 0.125 before the percent format is applied.
        // Without the property table, values are printed as plain numbers.
        const bool rate = props && props->IsRate(id);
        auto text = [rate](float v) {
            return rate ? common::NumberFormat::Format(v / 1000.0f, "0.0%") : common::NumberFormat::ToString(v);
        };
        const bool hasArrow = i < control.NextArrow.size() && control.NextArrow[i];
        UILabel* nextLab = i < control.NextAtts.size() ? control.NextAtts[i].get() : nullptr;
        // Zero and negative values show no next part. The arrow and text are reset explicitly
        // because the row may still hold those of an earlier attribute.
        if (value > 0) {
            if (hasArrow) control.NextArrow[i]->SetActive(true);
            if (nextLab) nextLab->SetText(colour1 + (showNextAttName ? name + "  +" + text(value) : text(value)));
        } else {
            if (hasArrow) control.NextArrow[i]->SetActive(false);
            if (nextLab) nextLab->SetText({});
        }
        if (i < control.CurAtts.size() && control.CurAtts[i]) {
            // An attribute absent from cur, or a null cur, reads as zero, written "0%" for a rate
            // so that it matches the form of the other values.
            const float* c = cur ? cur->Find(id) : nullptr;
            control.CurAtts[i]->SetText(colour0 + name + "  +" + (c ? text(*c) : std::string(rate ? "0%" : "0")));
        }
        ++i;
    }
    if (auto grid = control.gameObject()->GetComponent<UIGrid>()) grid->SetRepositionNow(true);
    // Puts the scroll view back to its start once the rows have been chosen.
    control.SetDrag();
}

// Names the clones from starCnt upwards and moves each one to the front, so the last made comes
// first. With count 3 and starCnt 2 the names are "2", "3", "4" and the siblings begin 4, 3, 2,
// ahead of the older children. A count of zero or less makes nothing.
void UIUtility::GeneratePrefabs(int32_t count, Ref<engine::GameObject> prefab, Ref<engine::Transform> parent, bool show,
                                int32_t starCnt) {
    if (!prefab || !parent) return;
    for (int32_t i = 0; i < count; ++i) {
        auto go = engine::Instantiate(prefab, parent);
        go->SetName(std::to_string(starCnt + i));
        go->transform()->SetLocalScale(engine::Vector3::one());
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetAsFirstSibling();
        if (show) go->SetActive(true);
    }
}

// Tops the parent up to count children and never removes or hides a surplus. With 3 children and
// count 5 it makes two, named "3" and "4". The numbering relies on the existing children being
// earlier clones.
void UIUtility::GeneratePrefab(int32_t count, Ref<engine::GameObject> prefab, Ref<engine::Transform> parent,
                               UIGrid* grid, bool show) {
    if (!parent) return;
    const int32_t have = parent->childCount();
    if (have < count) GeneratePrefabs(count - have, prefab, parent, show, have);
    if (grid) grid->Reposition();
}

Ref<engine::GameObject> UIUtility::InstantiateShown(Ref<engine::GameObject> prefab, Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(Ref<engine::GameObject>, "__UIUtility__InstantiateShown_GameObject_Object_GameObject__Delegate",
                     nullptr, prefab, parent);
    // An empty prefab gives an empty result, so callers have to test what they get back.
    if (!prefab) return {};
    auto go = engine::Instantiate(prefab, parent);
    if (!go) return {};
    go->transform()->SetLocalScale(engine::Vector3::one());
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->SetActive(true);
    return go;
}

// Moves one shared marker onto the chosen object instead of keeping a marker for each.
void UIUtility::SetSelectPos(Ref<engine::Transform> tsf, Ref<engine::GameObject> sp) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__SetSelectPos_Transform_GameObject_Void__Delegate", nullptr, tsf, sp);
    if (!tsf || !sp) return;
    if (!sp->activeInHierarchy()) sp->SetActive(true);
    sp->transform()->SetParent(tsf, true);
    // Must follow the change of parent: a local position is relative to the parent, so zero now
    // means the origin of tsf.
    sp->transform()->SetLocalPosition(engine::Vector3::zero());
}

// Sizes each background to the whole screen in UI units. On a 1125 x 2436 screen with an active
// height of 1218 the scale is 0.5, which gives 563 x 1218.
void UIUtility::AdjustBg(Ref<UIRoot> root, const std::vector<Ref<UIWidget>>* bg) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__AdjustBg_UIRoot_UIWidget_arr__Void__Delegate", nullptr, root, bg);
    // Remembered between calls and used only when the caller passes no root. While it is empty,
    // each such call tries the GUI manager again; a root passed in is not stored.
    static Ref<UIRoot> _uiRoot;
    if (!root) {
        if (!_uiRoot)
            if (GUIManager* gm = GUIManager::Instance()) _uiRoot = gm->gameObject()->GetComponent<UIRoot>();
        root = _uiRoot;
    }
    if (!root || !bg) return;
    const float sw = float(engine::Device::ScreenWidth()), sh = float(engine::Device::ScreenHeight());
    if (sh <= 0) return;
    const float scale = float(root->activeHeight()) / sh;
    // Rounded up, so that a fraction of a unit (562.5 above) cannot leave an uncovered strip at
    // the edge.
    for (const auto& w : *bg)
        if (w) w->SetDimensions(int(std::ceil(scale * sw)), int(std::ceil(scale * sh)));
}

std::vector<Ref<GuiBagItem>> UIUtility::Creatckbag(Ref<GuiBagItem> templateBg, Ref<engine::Transform> tf, int32_t column,
                                                   float width) {
    CORV_HOTFIX_HOOK(std::vector<Ref<GuiBagItem>>,
                     "__UIUtility__Creatckbag_GuiBagItem_Object_Int32_Single_List__Delegate", nullptr, templateBg, tf,
                     column, width);
    // Walks backwards because each immediate destroy shortens the child list; counting up would
    // skip the child that moves into the freed index. The template must not be a child of tf, or
    // it would be gone before it is used.
    if (tf)
        for (int i = tf->childCount() - 1; i >= 0; --i)
            if (auto c = tf->GetChild(i)) engine::DestroyImmediate(c->gameObject().get());
    return CreateGuiBagItems(std::move(templateBg), std::move(tf), column, width);
}

// Clears nothing itself; Creatckbag is the entry that empties tf first.
std::vector<Ref<GuiBagItem>> UIUtility::CreateGuiBagItems(Ref<GuiBagItem> templateBg, Ref<engine::Transform> tf,
                                                          int32_t column, float width) {
    CORV_HOTFIX_HOOK(std::vector<Ref<GuiBagItem>>,
                     "__UIUtility__CreateGuiBagItems_GuiBagItem_Object_Int32_Single_List__Delegate", nullptr,
                     templateBg, tf, column, width);
    return GuiBagItemTools::CreateFrom(std::move(templateBg), std::move(tf), column, width);
}
