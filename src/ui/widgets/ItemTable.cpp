/*
 * Places the direct children of a transform in a grid, measuring all of them before it moves one.
 * Start lays out once and switches the component off; SetRepositionNow sets a flag and switches it
 * on again, so that LateUpdate runs one more pass and switches it off. Reposition gets the
 * children in order from GetChildList, hands them to RepositionVariableSize, then lets the panel
 * found by Init constrain the result and reports through onReposition.
 */
#include "ui/widgets/ItemTable.h"

#include <algorithm>

#include "common/CultureCompare.h"
#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/SpringPosition.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "uikit/UIWidget.h"

CORV_TYPE(ItemTable, UIWidgetContainer, engine::Field("columns", &ItemTable::columns),
          engine::Field("direction", &ItemTable::direction), engine::Field("sorting", &ItemTable::sorting),
          engine::Field("pivot", &ItemTable::pivot), engine::Field("cellAlignment", &ItemTable::cellAlignment),
          engine::Field("hideInactive", &ItemTable::hideInactive),
          engine::Field("keepWithinPanel", &ItemTable::keepWithinPanel),
          engine::Field("isControlPanel", &ItemTable::isControlPanel), engine::Field("padding", &ItemTable::padding));

namespace {
float Lerp(float a, float c, float t) { return a + (c - a) * t; }

}  // namespace

std::vector<engine::Ref<engine::Transform>> ItemTable::Children(bool hideInactiveOnes, Sorting mode) const {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<engine::Transform>>, "__ItemTable__Children_Boolean_Object_List__Delegate",
                     this, hideInactiveOnes, mode);
    if (mode != Sorting::Alphabetic) return SortedChildren(*transform(), hideInactiveOnes, mode, onCustomSort);
    // Alphabetic is handed on as Custom with a name comparison of its own, so onCustomSort has no
    // say in it.
    return SortedChildren(*transform(), hideInactiveOnes, Sorting::Custom, [](engine::Transform* a, engine::Transform* b) {
        return common::CultureCompare(a->name(), b->name());
    });
}

void ItemTable::SetRepositionNow(bool value) {
    CORV_HOTFIX_HOOK(void, "__ItemTable__SetRepositionNow_Boolean_Void__Delegate", this, value);
    if (!value) return;
    mReposition = true;
    SetEnabled(true);
}

std::vector<engine::Ref<engine::Transform>> ItemTable::GetChildList() {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<engine::Transform>>, "__ItemTable__GetChildList_List__Delegate", this);
    // Custom sorting with no onCustomSort fetches the children unsorted and leaves the order to
    // the virtual Sort; with a callback set, Sort is not called.
    const Sorting mode = sorting == Sorting::Custom && !onCustomSort ? Sorting::None : sorting;
    auto list = Children(hideInactive, mode);
    if (sorting == Sorting::Custom && !onCustomSort) Sort(list);
    return list;
}

// Rebuilds list in name order by walking all children sorted and keeping those already in list.
// Inactive children are fetched too, so list alone decides who stays: children b, a and a hidden c
// with list {b, a} give {a, b}. An entry that is not a child of this table drops out.
void ItemTable::Sort(std::vector<engine::Ref<engine::Transform>>& list) {
    CORV_HOTFIX_HOOK(void, "__ItemTable__Sort_List_Void__Delegate", this, list);
    auto sorted = Children(false, Sorting::Alphabetic);
    std::vector<engine::Ref<engine::Transform>> out;
    for (const auto& t : sorted)
        if (std::find(list.begin(), list.end(), t) != list.end()) out.push_back(t);
    list = std::move(out);
}

void ItemTable::Init() {
    CORV_HOTFIX_HOOK(void, "__ItemTable__Init_Void__Delegate", this);
    mInitDone = true;
    // Stays null when no panel is found, and Reposition then leaves out the constraint step.
    mPanel = UITools::FindInParents<UIPanel>(gameObject());
}

void ItemTable::Start() {
    CORV_HOTFIX_HOOK(void, "__ItemTable__Start_Void__Delegate", this);
    Init();
    Reposition();
    SetEnabled(false);
}

void ItemTable::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__ItemTable__LateUpdate_Void__Delegate", this);
    if (mReposition) Reposition();
    SetEnabled(false);
}

// Inactive children count too, while gaps between children do not.
int ItemTable::GetChildHeight(const engine::Transform& t) {
    CORV_HOTFIX_HOOK(int, "__ItemTable__GetChildHeight_Object_Int32__Delegate", nullptr, &t);
    int h = 0;
    for (int i = 0; i < t.childCount(); ++i) {
        auto c = t.GetChild(i);
        if (!c) continue;
        if (auto w = c->gameObject()->GetComponent<UIWidget>()) h += w->height();
    }
    return h;
}

void ItemTable::Reposition() {
    CORV_HOTFIX_HOOK(void, "__ItemTable__Reposition_Void__Delegate", this);
    if (!mInitDone && gameObject()->activeInHierarchy()) Init();
    // A direct call also uses up a pending request, so LateUpdate does not lay out a second time.
    mReposition = false;
    auto children = GetChildList();
    // With no children only the layout is skipped; the constraint and onReposition still run.
    if (!children.empty()) RepositionVariableSize(children);
    if (keepWithinPanel && mPanel) {
        mPanel->ConstrainTargetToBounds(*transform(), true);
        if (auto sv = mPanel->gameObject()->GetComponent<UIScrollView>()) sv->UpdateScrollbars(true);
    }
    if (onReposition) onReposition();
}

void ItemTable::RepositionVariableSize(const std::vector<engine::Ref<engine::Transform>>& children) {
    CORV_HOTFIX_HOOK(void, "__ItemTable__RepositionVariableSize_List_Void__Delegate", this, children);
    const int n = int(children.size());
    // With columns below 1 everything goes in one row of n cells. Otherwise the extra row takes
    // the remainder: 7 children in 3 columns need 7 / 3 + 1 = 3 rows, while 6 children also get 3
    // and leave the last unused.
    const int C = columns >= 1 ? columns : n;
    const int R = columns >= 1 ? n / columns + 1 : 1;
    std::vector<engine::Bounds> cells(static_cast<size_t>(R * C));
    std::vector<engine::Bounds> cols(static_cast<size_t>(C));
    std::vector<engine::Bounds> rows(static_cast<size_t>(R));
    // Widens box to the union of both boxes, so a column can be wider than its widest child:
    // children spanning -50..50 and 0..100 around their own origins make it 150 wide.
    auto grow = [](engine::Bounds& box, const engine::Bounds& b) {
        engine::Vector3 mn = box.min(), mx = box.max();
        const engine::Vector3 bmn = b.min(), bmx = b.max();
        mn = {std::min(mn.x, bmn.x), std::min(mn.y, bmn.y), std::min(mn.z, bmn.z)};
        mx = {std::max(mx.x, bmx.x), std::max(mx.y, bmx.y), std::max(mx.z, bmx.z)};
        box.SetMinMax(mn, mx);
    };

    int x = 0, y = 0;
    for (const auto& t : children) {
        // Set only for a clipping child whose view is at least 10 taller than its summed widget
        // heights: widgets of 40 and 50 need a view of 100 or more.
        bool asRoot = false;
        if (auto p = t->gameObject()->GetComponent<UIPanel>(); p && p->hasClipping() && !isControlPanel)
            asRoot = p->GetViewSize().y >= float(GetChildHeight(*t) + 10);
        engine::Bounds b = UIMath::CalculateRelativeWidgetBounds(t.get(), t.get(), !hideInactive, false, asRoot);
        // The bounds are in the child's own space, so its scale is applied to bring them to the
        // table's units.
        const engine::Vector3 s = t->localScale();
        engine::Vector3 mn = b.min(), mx = b.max();
        b.SetMinMax({mn.x * s.x, mn.y * s.y, mn.z * s.z}, {mx.x * s.x, mx.y * s.y, mx.z * s.z});
        cells[size_t(y) * size_t(C) + size_t(x)] = b;
        grow(cols[size_t(x)], b);
        grow(rows[size_t(y)], b);
        // Without a column count x runs on to n and never wraps, which keeps y at 0.
        if (++x >= C && columns >= 1) {
            x = 0;
            ++y;
        }
    }

    const engine::Vector2 align = UIMath::GetPivotOffset(cellAlignment);
    float xOffset = 0, yOffset = 0;
    x = y = 0;
    for (const auto& t : children) {
        const engine::Bounds& b = cells[size_t(y) * size_t(C) + size_t(x)];
        const engine::Bounds& cb = cols[size_t(x)];
        const engine::Bounds& rb = rows[size_t(y)];
        engine::Vector3 pos = t->localPosition();
        const float bw = b.max().x - b.min().x, bh = b.max().y - b.min().y;
        // Extents minus center is minus the left edge, so the child's left side lands at xOffset +
        // padding.x plus its share of the spare width. A child 60 wide in a column of 100, with
        // align.x 0.5 and padding 5, starts at 0 + 5 + 20 = 25 and ends at 85.
        pos.x = xOffset + b.extents.x - b.center.x - (Lerp(0, bw - cb.max().x + cb.min().x, align.x) - padding.x);
        // Going down, the child's top edge is placed: at align.y 1 it meets the row's top, at 0 it
        // drops by the spare height. Going up, the bottom edge is placed and rises by that share
        // instead.
        if (direction == Direction::Down)
            pos.y = -yOffset - b.extents.y - b.center.y + (Lerp(bh - rb.max().y + rb.min().y, 0, align.y) - padding.y);
        else
            pos.y = yOffset + b.extents.y - b.center.y - (Lerp(0, bh - rb.max().y + rb.min().y, align.y) - padding.y);
        t->SetLocalPosition(pos);
        // Padding lies on both sides of a cell, so neighbouring columns are 2 * padding.x apart.
        xOffset += cb.size().x + 2 * padding.x;
        if (++x >= C && columns >= 1) {
            x = 0;
            xOffset = 0;
            yOffset += rb.size().y + 2 * padding.y;
            ++y;
        }
    }

    if (pivot == UIPivot::TopLeft) return;
    const engine::Vector2 po = UIMath::GetPivotOffset(pivot);
    const engine::Bounds B = UIMath::CalculateRelativeWidgetBounds(transform().get(), transform().get());
    // Shifts the block so that its pivot point meets the origin. A 200 by 100 block hanging down
    // from the origin, with offset (0.5, 0.5), gives fx 100 and fy -50, so subtracting them moves
    // children 100 left and 50 up.
    const float fx = Lerp(0, B.size().x, po.x), fy = Lerp(-B.size().y, 0, po.y);
    auto tf = transform();
    for (int i = 0; i < tf->childCount(); ++i) {
        auto c = tf->GetChild(i);
        if (!c) continue;
        if (auto sp = c->gameObject()->GetComponent<SpringPosition>()) {
            sp->SetEnabled(false);
            sp->target.x -= fx;
            sp->target.y -= fy;
            sp->SetEnabled(true);
        } else {
            engine::Vector3 p = c->localPosition();
            p.x -= fx;
            p.y -= fy;
            c->SetLocalPosition(p);
        }
    }
}
