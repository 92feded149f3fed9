/*
 * Picks the child of a scroll view's content nearest the clip centre and starts a spring on the
 * panel that brings it there. Recenter finds the scroll view on first use, chooses the target from
 * positions, remaining momentum and the current touch, and passes it to the private CenterOn. That
 * method records the child, starts the spring and tells onCenter. The public CenterOn skips the
 * choice and needs a scroll view already found.
 */
#include "uikit/UICenterOnChild.h"

#include <limits>

#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/SpringPanel.h"
#include "uikit/UICamera.h"
#include "uikit/UIGrid.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIWrapContent.h"

using namespace engine;

CORV_TYPE(UICenterOnChild, Behaviour, Field("springStrength", &UICenterOnChild::springStrength),
          Field("nextPageThreshold", &UICenterOnChild::nextPageThreshold));

void UICenterOnChild::Start() { Recenter(); }

// Before the first Recenter no scroll view is cached, so the initial enable does nothing here and
// Start does the first centring; later enables centre again.
void UICenterOnChild::OnEnable() {
    if (scrollView_) Recenter();
}

void UICenterOnChild::Recenter() {
    Transform& self = owner()->transformRef();
    if (!scrollView_) {
        scrollView_ = owner()->GetComponentInParent<UIScrollView>();
        if (!scrollView_) {
            LogWarning("UICenterOnChild requires UIScrollView on a parent object in order to work");
            SetEnabled(false);
            return;
        }
        scrollView_->centerOnChild = RefOf(this);
    }
    auto panel = scrollView_->panel();
    // Leaves early with centered_ unchanged and onCenter not called.
    if (!panel || self.childCount() == 0) return;
    auto corners = panel->worldCorners();
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    Vector3 momentum = scrollView_->currentMomentum() * scrollView_->momentumAmount;
    // The pick point is shifted against the momentum: content still gliding right will bring a
    // child now left of the centre into it.
    Vector3 pickPoint = center - UIMath::SpringDampen(momentum, 9, 2) * 0.01f;

    std::vector<Transform*> candidates;
    if (auto grid = owner()->GetComponent<UIGrid>()) {
        for (auto& t : grid->GetChildList()) candidates.push_back(t.get());
    } else {
        candidates.assign(self.children().begin(), self.children().end());
    }
    float best = std::numeric_limits<float>::max();
    int index = -1, rank = 0, activeSeen = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        Transform* t = candidates[i];
        // Inactive children can't become the target. If none is active, the null target makes
        // CenterOn clear centered_.
        if (!t->owner()->activeInHierarchy()) continue;
        float d = (t->position() - pickPoint).sqrMagnitude();
        if (d < best) {
            best = d;
            index = int(i);
            rank = activeSeen;
        }
        ++activeSeen;
    }
    Transform* target = index >= 0 ? candidates[size_t(index)] : nullptr;
    UICamera::MouseOrTouch* touch = UICamera::currentTouch;
    // Paging applies only when the nearest child is still the one already centred; a drag that
    // brought another child nearer has chosen its target already.
    if (target && nextPageThreshold > 0 && touch && touch->pressed && centered_ &&
        centered_.get() == target->owner()) {
        Vector3 d = self.rotation() * Vector3(touch->totalDelta.x, touch->totalDelta.y, 0);
        // Vertical drags are negated: with a threshold of 40 and no rotation, 60 pixels upward
        // gives -60 and passes the negative limit, as 60 pixels leftward does in a horizontal
        // view.
        float drag = scrollView_->movement == UIScrollView::Movement::Horizontal ? d.x
                     : scrollView_->movement == UIScrollView::Movement::Vertical ? -d.y
                                                                                  : d.magnitude();
        bool wrap = bool(owner()->GetComponent<UIWrapContent>());
        int n = int(candidates.size());
        if (drag > nextPageThreshold) {
            target = rank >= 1 ? candidates[size_t(rank - 1)] : (wrap ? candidates[size_t(n - 1)] : candidates[0]);
        } else if (drag < -nextPageThreshold) {
            target = rank < n - 1 ? candidates[size_t(rank + 1)] : (wrap ? candidates[0] : candidates[size_t(n - 1)]);
        }
    }
    CenterOn(target, center);
}

void UICenterOnChild::CenterOn(Ref<Transform> target) {
    if (!scrollView_ || !scrollView_->panel()) return;
    auto corners = scrollView_->panel()->worldCorners();
    CenterOn(target.get(), Vector3::Lerp(corners[0], corners[2], 0.5f));
}

void UICenterOnChild::CenterOn(Transform* target, Vector3 panelCenter) {
    auto panel = scrollView_ ? scrollView_->panel() : Ref<UIPanel>();
    if (target && panel) {
        centered_ = target->gameObject();
        Transform& pt = panel->owner()->transformRef();
        // Both points go into panel space, and the panel moves opposite to the offset: a child 30
        // right of the centre with the panel at x 100 gives a target of 70.
        Vector3 offset = pt.InverseTransformPoint(target->position()) - pt.InverseTransformPoint(panelCenter);
        if (!scrollView_->canMoveHorizontally()) offset.x = 0;
        if (!scrollView_->canMoveVertically()) offset.y = 0;
        offset.z = 0;
        auto sp = SpringPanel::Begin(panel->gameObject(), pt.localPosition() - offset, springStrength);
        sp->onFinished = onFinished;
    } else {
        centered_ = {};
    }
    // Runs when the spring has only been started, and with an empty reference when there is no
    // target.
    if (onCenter) onCenter(centered_);
}
