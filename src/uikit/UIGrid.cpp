/*
 * Lays out the children of an object in cells and moves them there at once or with a spring.
 * Reposition is the centre: it collects and sorts the children, lets ResetPosition compute and
 * apply the targets, then constrains the panel, passes drags on and reports through onReposition.
 * Start and Update run it once and disable the component, so an idle grid costs no updates until
 * SetRepositionNow enables it again. Scratch lists are reused between runs, and two flags keep
 * nested runs off them.
 */
#include "uikit/UIGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/SpringPosition.h"
#include "uikit/UIMath.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"

using namespace engine;

namespace {
// Sets a flag for a scope and puts its old value back, also when a call inside throws.
struct FlagScope {
    // Holds a reference, so the flag must outlive the scope. Putting back the old value instead of
    // false keeps an outer scope's flag set when an inner one ends.
    bool& flag;
    bool was;
    explicit FlagScope(bool& f) : flag(f), was(f) { flag = true; }
    ~FlagScope() { flag = was; }
};
}  // namespace

CORV_TYPE(UIGrid, UIWidgetContainer, Field("arrangement", &UIGrid::arrangement), Field("sorting", &UIGrid::sorting),
          Field("pivot", &UIGrid::pivot), Field("maxPerLine", &UIGrid::maxPerLine),
          Field("cellWidth", &UIGrid::cellWidth), Field("cellHeight", &UIGrid::cellHeight),
          Field("animateSmoothly", &UIGrid::animateSmoothly), Field("hideInactive", &UIGrid::hideInactive),
          Field("keepWithinPanel", &UIGrid::keepWithinPanel));

// Enabling is what brings about the next Update, which repositions and disables again. Passing
// false does not cancel a pending request.
void UIGrid::SetRepositionNow(bool v) {
    if (!v) return;
    mReposition = true;
    SetEnabled(true);
}

std::vector<Ref<Transform>> UIGrid::GetChildList() {
    std::vector<Ref<Transform>> list;
    GetChildListInto(list);
    return list;
}

// Children are gathered unsorted and then go through the virtual Sort, so a subclass can change
// the order. With Sorting::None, Sort is not called.
void UIGrid::GetChildListInto(std::vector<Ref<Transform>>& out) {
    SortedChildrenInto(out, owner()->transformRef(), hideInactive, Sorting::None, nullptr);
    if (sorting != Sorting::None) Sort(out);
}

Ref<Transform> UIGrid::GetChild(int index) {
    auto list = GetChildList();
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : Ref<Transform>();
}

int UIGrid::GetIndex(const Transform& t) {
    auto list = GetChildList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &t) return int(i);
    return -1;
}

// With sort false the child is attached but not placed until a later reposition.
void UIGrid::AddChild(Ref<Transform> t, bool sort) {
    if (!t) return;
    t->SetParent(owner()->transform(), false);
    if (sort) Reposition();
}

// Refuses anything but a direct child. The remaining children are not moved, so the gap stays
// until the next reposition.
bool UIGrid::RemoveChild(Ref<Transform> t) {
    if (!t || t->parentPtr() != &owner()->transformRef()) return false;
    t->SetParent({}, true);
    return true;
}

void UIGrid::Sort(std::vector<Ref<Transform>>& list) { SortChildren(list, sorting, onCustomSort); }

// The panel is looked up here and kept; Reposition and Start do not search again once mInitDone is
// set.
void UIGrid::Init() {
    mInitDone = true;
    mPanel = UIPanel::Find(owner()->transformRef());
}

void UIGrid::Start() {
    if (!mInitDone) Init();
    Reposition();
    SetEnabled(false);
}

void UIGrid::Update() {
    Reposition();
    SetEnabled(false);
}

void UIGrid::Reposition() {
    // A reposition may be asked for before Start. On an inactive object the panel lookup is put
    // off, and Start or a later call makes it.
    if (!mInitDone && owner()->activeInHierarchy()) Init();
    mReposition = false;
    // A custom sort or a move can call back into Reposition while the outer run is using
    // mChildScratch; the inner run takes a fresh list so the outer one's stays intact.
    if (mRepositioning) {
        ResetPosition(GetChildList());
    } else {
        FlagScope busy(mRepositioning);
        GetChildListInto(mChildScratch);
        ResetPosition(mChildScratch);
    }
    if (keepWithinPanel) ConstrainWithinPanel();
    UIDragScrollView::PassEntryDrags(owner()->transformRef());
    if (onReposition) onReposition();
}

void UIGrid::ResetPosition(const std::vector<Ref<Transform>>& list) {
    mReposition = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<Vector3> nested;
    // Chosen before the flag is set below; the other way round, the scratch list would never be
    // used.
    std::vector<Vector3>& targets = mPlacing ? nested : mTargetScratch;
    FlagScope placing(mPlacing);
    targets.clear();
    targets.reserve(list.size());
    for (const auto& r : list) {
        Transform* t = r.get();
        Vector3 lp = t->localPosition();
        Vector3 pos;
        if (arrangement == Arrangement::CellSnap) {
            // With cells 200 wide, x = 290 gives 1.45, rounds to 1 and lands on 200. An axis whose
            // cell size is not positive keeps its position.
            pos = lp;
            if (cellWidth > 0) pos.x = Mathf::Round(lp.x / cellWidth) * cellWidth;
            if (cellHeight > 0) pos.y = Mathf::Round(lp.y / cellHeight) * cellHeight;
        } else if (arrangement == Arrangement::Horizontal) {
            pos = Vector3(cellWidth * float(x), -cellHeight * float(y), lp.z);
        } else {
            pos = Vector3(cellWidth * float(y), -cellHeight * float(x), lp.z);
        }
        targets.push_back(pos);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // x counts along a line and y counts lines. With maxPerLine 3 and 200 x 200 cells the
        // fourth child has x 0, y 1: (0, -200) when Horizontal, (200, 0) when Vertical. The
        // increment comes first in the test because it must also happen when maxPerLine is 0.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (pivot != UIPivot::TopLeft && arrangement != Arrangement::CellSnap) {
        // The block is measured between cell origins, not outer edges. For three columns and two
        // rows of 200 and an offset of (0.5, 0.5), fx is 200 and fy is -100, so the first child
        // goes from (0, 0) to (-200, 100).
        Vector2 po = UIMath::GetPivotOffset(pivot);
        float fx, fy;
        if (arrangement == Arrangement::Horizontal) {
            fx = Mathf::Lerp(0, float(maxX) * cellWidth, po.x);
            fy = Mathf::Lerp(-float(maxY) * cellHeight, 0, po.y);
        } else {
            fx = Mathf::Lerp(0, float(maxY) * cellWidth, po.x);
            fy = Mathf::Lerp(-float(maxX) * cellHeight, 0, po.y);
        }
        for (auto& p : targets) {
            p.x -= fx;
            p.y -= fy;
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Transform* t = list[i].get();
        // A child closer than 0.01 to its target is set directly, which spares a spring for an
        // invisible move.
        if (animateSmoothly && (t->localPosition() - targets[i]).sqrMagnitude() >= 0.0001f) {
            auto sp = SpringPosition::Begin(t->gameObject(), targets[i], 15);
            sp->updateScrollView = true;
            sp->ignoreTimeScale = true;
        } else {
            t->SetLocalPosition(targets[i]);
        }
    }
}

// Does nothing when Init found no panel or has not run yet.
void UIGrid::ConstrainWithinPanel() {
    if (!mPanel) return;
    mPanel->ConstrainTargetToBounds(owner()->transformRef(), true);
    if (auto sv = mPanel->owner()->GetComponent<UIScrollView>()) sv->UpdateScrollbars(true);
}
