/*
 * Lays children out in two passes: the first measures each child and grows the boxes of its column
 * and row, the second places it by those boxes. A pivot other than top-left adds a pass that
 * shifts the whole block. Start and direct calls to Reposition work at once, while
 * SetRepositionNow leaves the work to the next LateUpdate, which then disables the component, so
 * an idle table costs no updates.
 */
#include "uikit/UITable.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/SpringPosition.h"
#include "uikit/UIMath.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"

using namespace engine;

CORV_TYPE(UITable, UIWidgetContainer, Field("columns", &UITable::columns), Field("direction", &UITable::direction),
          Field("sorting", &UITable::sorting), Field("pivot", &UITable::pivot),
          Field("cellAlignment", &UITable::cellAlignment), Field("hideInactive", &UITable::hideInactive),
          Field("keepWithinPanel", &UITable::keepWithinPanel), Field("padding", &UITable::padding));

void UITable::SetRepositionNow(bool v) {
    if (!v) return;
    mReposition = true;
    SetEnabled(true);
}

std::vector<Ref<Transform>> UITable::GetChildList() {
    return SortedChildren(owner()->transformRef(), hideInactive, sorting, onCustomSort);
}

void UITable::Init() {
    mInitDone = true;
    mPanel = UIPanel::Find(owner()->transformRef());
}

void UITable::Start() {
    Init();
    Reposition();
    SetEnabled(false);
}

void UITable::LateUpdate() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

void UITable::Reposition() {
    // The panel lookup waits until the object is active; before that mPanel is unset and the step
    // for keepWithinPanel is skipped.
    if (!mInitDone && owner()->activeInHierarchy()) Init();
    mReposition = false;
    auto list = GetChildList();
    if (!list.empty()) RepositionVariableSize(list);
    // Has to follow the placement, since both the constraint and the scroll bars depend on where
    // the children now are.
    if (keepWithinPanel && mPanel) {
        mPanel->ConstrainTargetToBounds(owner()->transformRef(), true);
        if (auto sv = mPanel->owner()->GetComponent<UIScrollView>()) sv->UpdateScrollbars(true);
    }
    UIDragScrollView::PassEntryDrags(owner()->transformRef());
    if (onReposition) onReposition();
}

Bounds UITable::MeasureChild(Transform& child) {
    return UIMath::CalculateRelativeWidgetBounds(&child, &child, !hideInactive);
}

void UITable::RepositionVariableSize(const std::vector<Ref<Transform>>& children) {
    int n = int(children.size());
    int cols = columns >= 1 ? columns : n;
    // Leaves room for a partly filled row: 7 children in 3 columns give 7 / 3 + 1 = 3 rows, and 6
    // children also give 3, with the last unused. With columns below 1 everything goes into one
    // row.
    int rows = columns >= 1 ? n / columns + 1 : 1;
    std::vector<Bounds> cells(static_cast<size_t>(rows * cols));
    std::vector<Bounds> colB(static_cast<size_t>(cols));
    std::vector<Bounds> rowB(static_cast<size_t>(rows));
    auto grow = [](Bounds& b, const Bounds& add) {
        b.Encapsulate(add.min());
        b.Encapsulate(add.max());
    };
    int x = 0, y = 0;
    for (const auto& r : children) {
        Bounds b = MeasureChild(*r);
        Vector3 s = r->localScale();
        // The measured box is in the child's own space, so its scale is applied to get the room it
        // takes in the table.
        b.SetMinMax(Vector3::Scale(b.min(), s), Vector3::Scale(b.max(), s));
        cells[size_t(y * cols + x)] = b;
        grow(colB[size_t(x)], b);
        grow(rowB[size_t(y)], b);
        if (++x >= cols && columns >= 1) {
            x = 0;
            ++y;
        }
    }
    Vector2 po = UIMath::GetPivotOffset(cellAlignment);
    float xOff = 0, yOff = 0;
    x = y = 0;
    for (const auto& r : children) {
        const Bounds& b = cells[size_t(y * cols + x)];
        const Bounds& cb = colB[size_t(x)];
        const Bounds& rb = rowB[size_t(y)];
        Vector3 pos = r->localPosition();
        // Puts the child's left edge at xOff. The next line moves it by its share of the free
        // width plus the padding: a child 40 wide in a column of 100 with po.x 0.5 moves right by
        // 30 + padding.x.
        pos.x = xOff + b.extents.x - b.center.x;
        pos.x -= Mathf::LerpUnclamped(0, b.max().x - b.min().x - cb.max().x + cb.min().x, po.x) - padding.x;
        if (direction == Direction::Down) {
            // Puts the top edge at -yOff; a po.y of 1 leaves it at the top of the row and 0 drops
            // it to the bottom.
            pos.y = -yOff - b.extents.y - b.center.y;
            pos.y += Mathf::LerpUnclamped(b.max().y - b.min().y - rb.max().y + rb.min().y, 0, po.y) - padding.y;
        } else {
            pos.y = yOff + b.extents.y - b.center.y;
            pos.y -= Mathf::LerpUnclamped(0, b.max().y - b.min().y - rb.max().y + rb.min().y, po.y) - padding.y;
        }
        // A child already in place is left alone: moving it again would re-lay its widgets out.
        if (r->localPosition() != pos) r->SetLocalPosition(pos);
        // Padding counts on both sides of a cell: after a column 100 wide with padding 5 the next
        // one starts 110 further.
        xOff += cb.size().x + padding.x * 2;
        if (++x >= cols && columns >= 1) {
            x = 0;
            ++y;
            xOff = 0;
            yOff += rb.size().y + padding.y * 2;
        }
    }
    if (pivot == UIPivot::TopLeft) return;
    Vector2 pp = UIMath::GetPivotOffset(pivot);
    Transform& self = owner()->transformRef();
    Bounds B = UIMath::CalculateRelativeWidgetBounds(&self, &self);
    // For a 300x200 block and pp of 0.5,0.5 this gives fx 150 and fy -100, so the children move
    // 150 left and 100 up.
    float fx = Mathf::LerpUnclamped(0, B.size().x, pp.x);
    float fy = Mathf::LerpUnclamped(-B.size().y, 0, pp.y);
    for (Transform* c : self.children()) {
        // With an enabled SpringPosition the shift goes into its target and the child's position
        // is left alone.
        if (auto sp = c->owner()->GetComponent<SpringPosition>(); sp && sp->enabled()) {
            sp->SetEnabled(false);
            sp->target.x -= fx;
            sp->target.y -= fy;
            sp->SetEnabled(true);
        } else {
            Vector3 p = c->localPosition();
            c->SetLocalPosition(Vector3(p.x - fx, p.y - fy, p.z));
        }
    }
}
