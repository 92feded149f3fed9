/*
 * Picks one child of its own transform and starts a spring that slides the parent scroll view's
 * panel until that child is in the middle. Start, OnEnable and OnDragFinished all lead to
 * Recenter, which finds the scroll view when it has none yet, chooses the child and passes it to
 * CenterOn. CenterOn records the child in mCenteredObject before the spring begins, and the next
 * Recenter compares with that record to tell a page turn from a plain snap.
 */
#include "ui/widgets/BossCenterOnChild.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/SpringPanel.h"
#include "uikit/UICamera.h"
#include "uikit/UIGrid.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "uikit/UIWrapContent.h"

CORV_TYPE(BossCenterOnChild, engine::Behaviour, engine::Field("springStrength", &BossCenterOnChild::springStrength),
          engine::Field("nextPageThreshold", &BossCenterOnChild::nextPageThreshold));

namespace {
// Corners 0 and 2 are diagonal opposites, so half their sum is the centre: (0,0) and (4,2) give
// (2,1).
engine::Vector3 Mid(const std::array<engine::Vector3, 4>& c) { return (c[0] + c[2]) * 0.5f; }
}  // namespace

// Before the first Recenter mScrollView is empty and Start does the first centring; later enables
// centre again at once.
void BossCenterOnChild::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__BossCenterOnChild__OnEnable_Void__Delegate", this);
    if (mScrollView) Recenter();
}

void BossCenterOnChild::OnDragFinished() {
    CORV_HOTFIX_HOOK(void, "__BossCenterOnChild__OnDragFinished_Void__Delegate", this);
    if (enabled()) Recenter();
}

void BossCenterOnChild::Recenter() {
    CORV_HOTFIX_HOOK(void, "__BossCenterOnChild__Recenter_Void__Delegate", this);
    if (!mScrollView) {
        mScrollView = UITools::FindInParents<UIScrollView>(gameObject());
        if (!mScrollView) {
            engine::LogWarning("BossCenterOnChild requires UIScrollView on a parent object in order to work");
            SetEnabled(false);
            return;
        }
        // Done only when the view has just been found, so a bar does not collect another handler
        // on each Recenter. Either bar may be absent.
        for (auto bar : {mScrollView->horizontalScrollBar, mScrollView->verticalScrollBar})
            if (bar) bar->onDragFinished.push_back(EventDelegate([this] { OnDragFinished(); }, this, "OnDragFinished"));
    }
    auto panel = mScrollView->panel();
    auto tf = transform();
    if (!panel || tf->childCount() == 0) return;

    const engine::Vector3 panelCenter = Mid(panel->worldCorners());
    // velocity is a local value, so damping it leaves the scroll view's own momentum alone.
    engine::Vector3 velocity = mScrollView->currentMomentum() * mScrollView->momentumAmount;
    const engine::Vector3 offset = UIMath::SpringDampen(velocity, 9, 2);
    // Content still moving right brings in what lies left of the centre, so the search point
    // shifts against the motion: an offset of 200 in x moves it 2 to the left.
    const engine::Vector3 pickingPoint = panelCenter - offset * 0.01f;

    std::vector<engine::Ref<engine::Transform>> candidates;
    if (auto grid = gameObject()->GetComponent<UIGrid>()) candidates = grid->GetChildList();
    else
        for (int i = 0; i < tf->childCount(); ++i) candidates.push_back(tf->GetChild(i));

    float best = std::numeric_limits<float>::max();
    engine::Ref<engine::Transform> closest;
    int index = 0, rank = 0, active = 0;
    for (int i = 0; i < int(candidates.size()); ++i) {
        const auto& t = candidates[size_t(i)];
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 d = t->position() - pickingPoint;
        // Squared distance ranks the children as true distance would, without a root. The strict
        // comparison below keeps the earlier child on a tie.
        const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (sq < best) {
            best = sq;
            closest = t;
            index = i;
            rank = active;
        }
        ++active;
    }

    // A page turns only while a touch is current and the nearest child is still the one centred
    // before. If the drag has already brought another child nearest, that one is taken without a
    // further step. closest is tested before candidates is indexed, so an empty list is not read.
    if (nextPageThreshold > 0 && UICamera::currentTouch && closest && mCenteredObject &&
        mCenteredObject == candidates[size_t(index)]->gameObject()) {
        const engine::Vector2 drag = UICamera::currentTouch->totalDelta;
        const engine::Vector3 d = tf->rotation() * engine::Vector3{drag.x, drag.y, 0};
        float value;
        switch (mScrollView->movement) {
            case UIScrollView::Movement::Horizontal: value = d.x; break;
            // The sign is turned so that an upward drag is negative and leads to the next child,
            // as a leftward drag does in a horizontal view.
            case UIScrollView::Movement::Vertical: value = -d.y; break;
            default: value = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z); break;
        }
        const bool wraps = bool(gameObject()->GetComponent<UIWrapContent>());
        const int n = int(candidates.size());
        if (value > nextPageThreshold) {
            closest = rank >= 1 ? candidates[size_t(rank - 1)] : wraps ? candidates[size_t(n - 1)] : candidates[0];
        } else if (value < -nextPageThreshold) {
            closest = rank < n - 1 ? candidates[size_t(rank + 1)] : wraps ? candidates[0] : candidates[size_t(n - 1)];
        }
    }
    // closest is empty when no candidate is active; CenterOn then clears mCenteredObject.
    CenterOn(closest, panelCenter);
}

void BossCenterOnChild::CenterOn(engine::Ref<engine::Transform> target) {
    CORV_HOTFIX_HOOK(void, "__BossCenterOnChild__CenterOn_Transform_Void__Delegate", this, target);
    if (!mScrollView || !mScrollView->panel()) return;
    CenterOn(std::move(target), Mid(mScrollView->panel()->worldCorners()));
}

void BossCenterOnChild::CenterOn(engine::Ref<engine::Transform> target, engine::Vector3 panelCenter) {
    CORV_HOTFIX_HOOK(void, "__BossCenterOnChild__CenterOn_Transform_Vector3_Void__Delegate", this, target, panelCenter);
    auto panel = mScrollView ? mScrollView->panel() : engine::Ref<UIPanel>();
    if (target && mScrollView && panel) {
        mCenteredObject = target->gameObject();
        auto P = panel->transform();
        // Measures how far the child lies from the centre in the panel's local space. A child at x
        // 300 with the centre at 100 gives 200, so a panel at local x -50 is sprung to -250.
        engine::Vector3 offset = P->InverseTransformPoint(target->position()) - P->InverseTransformPoint(panelCenter);
        if (!mScrollView->canMoveHorizontally()) offset.x = 0;
        if (!mScrollView->canMoveVertically()) offset.y = 0;
        offset.z = 0;
        auto spring = SpringPanel::Begin(panel->gameObject(), P->localPosition() - offset, springStrength);
        // Assigned for each new spring target, so an empty onFinished also replaces the one from
        // an earlier centring.
        if (spring) spring->onFinished = onFinished;
    } else {
        mCenteredObject = {};
    }
    // Runs in both branches and when the spring starts, not when it ends; the argument is empty
    // when there was nothing to centre on.
    if (onCenter) onCenter(mCenteredObject);
}
