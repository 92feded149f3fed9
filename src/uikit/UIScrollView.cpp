/*
 * Moves a clipped panel's content by finger, wheel, scroll bar or code. Each move shifts the
 * transform and shifts the clip offset the opposite way, so the window stays put while the content
 * slides under it. Press opens a drag, Drag moves the content and gathers momentum, and the
 * release settles it; LateUpdate then spends the momentum and any wheel steps and reports the
 * stop. Content bounds are cached in the view's own space and must be invalidated when the content
 * changes.
 */
#include "uikit/UIScrollView.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/SpringPanel.h"
#include "uikit/UICamera.h"
#include "uikit/UICenterOnChild.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIRefList.h"
#include "uikit/UIScrollBar.h"

using namespace engine;

CORV_TYPE(UIScrollView, Behaviour, Field("movement", &UIScrollView::movement),
          Field("dragEffect", &UIScrollView::dragEffect), Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel),
          Field("disableDragIfFits", &UIScrollView::disableDragIfFits),
          Field("smoothDragStart", &UIScrollView::smoothDragStart),
          Field("iOSDragEmulation", &UIScrollView::iOSDragEmulation),
          Field("scrollWheelFactor", &UIScrollView::scrollWheelFactor),
          Field("momentumAmount", &UIScrollView::momentumAmount), Field("dampenStrength", &UIScrollView::dampenStrength),
          Field("horizontalScrollBar", &UIScrollView::horizontalScrollBar),
          Field("verticalScrollBar", &UIScrollView::verticalScrollBar),
          Field("showScrollBars", &UIScrollView::showScrollBars), Field("customMovement", &UIScrollView::customMovement),
          Field("contentPivot", &UIScrollView::contentPivot), Field("onDragStarted", &UIScrollView::onDragStarted),
          Field("onDragFinished", &UIScrollView::onDragFinished));

namespace {
UIRefList<UIScrollView>& Views() {
    static UIRefList<UIScrollView> v;
    return v;
}
}  // namespace

std::vector<Ref<UIScrollView>> UIScrollView::list() { return Views().Alive(); }

Ref<UIPanel> UIScrollView::panel() const { return owner()->GetComponent<UIPanel>(); }

Bounds UIScrollView::bounds() {
    // The bounds are relative to this very transform, so scrolling leaves them valid; only a
    // change in the content calls for measuring again.
    if (!boundsValid_) {
        Transform& t = owner()->transformRef();
        bounds_ = UIMath::CalculateRelativeWidgetBounds(&t, &t);
        boundsValid_ = true;
    }
    return bounds_;
}

bool UIScrollView::canMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0);
}

bool UIScrollView::shouldMoveHorizontally() {
    auto p = panel();
    if (!p) return false;
    float size = bounds().size().x;
    // Soft edges count as extra content on both sides: content 300 with softness 10 in a view of
    // 310 gives 300 + 20 - 310 = 10, so it scrolls.
    if (p->clipping == UIPanel::Clipping::SoftClip) size += p->clipSoftness().x * 2;
    return Mathf::RoundToInt(size - p->GetViewSize().x) > 0;
}

bool UIScrollView::shouldMoveVertically() {
    auto p = panel();
    if (!p) return false;
    float size = bounds().size().y;
    if (p->clipping == UIPanel::Clipping::SoftClip) size += p->clipSoftness().y * 2;
    return Mathf::RoundToInt(size - p->GetViewSize().y) > 0;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    return RestrictWithinBounds(instant, canMoveHorizontally(), canMoveVertically());
}

// Returns true when a correction was needed, even if it has only started a spring. The horizontal
// and vertical flags drop the correction on an axis that must not move.
bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    auto p = panel();
    if (!p) return false;
    Bounds b = bounds();
    Vector3 c = p->CalculateConstrainOffset(Vector2(b.min().x, b.min().y), Vector2(b.max().x, b.max().y));
    if (!horizontal) c.x = 0;
    if (!vertical) c.y = 0;
    // Offsets shorter than about 0.32 count as in place, which keeps tiny remainders from starting
    // correction after correction.
    if (c.sqrMagnitude() <= 0.1f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        Vector3 pos = owner()->transformRef().localPosition() + c;
        // The spring ends on whole units.
        pos.x = std::round(pos.x);
        pos.y = std::round(pos.y);
        SpringPanel::Begin(gameObject(), pos, 8);
    } else {
        MoveRelative(c);
        // Momentum dies only on the axes that were pushed back; the other axis may go on coasting.
        if (std::fabs(c.x) > 0.01f) momentum_.x = 0;
        if (std::fabs(c.y) > 0.01f) momentum_.y = 0;
        if (std::fabs(c.z) > 0.01f) momentum_.z = 0;
        scroll_ = 0;
    }
    return true;
}

void UIScrollView::DisableSpring() {
    if (auto sp = owner()->GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

// Sets each bar's value, and on a UIScrollBar the thumb size as well, from where the clip lies
// over the content. Pass true after the content has changed, so that the bounds are measured
// again.
void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
    auto p = panel();
    if (!p) return;
    if (recalculateBounds) boundsValid_ = false;
    if (!horizontalScrollBar && !verticalScrollBar) return;
    Bounds b = bounds();
    Vector4 clip = p->finalClipRegion();
    Vector2 soft = p->clipping == UIPanel::Clipping::SoftClip ? p->clipSoftness() : Vector2();
    // Setting a bar's value can fire its onChange, which leads to OnScrollBar and would move the
    // content in answer to its own movement. The flag breaks that loop.
    ignoreBarCallbacks_ = true;
    auto apply = [&](UIProgressBar* bar, float contentMin, float contentMax, float viewMin, float viewMax, bool fromTop) {
        float content = contentMax - contentMin, view = viewMax - viewMin;
        float v = 0;
        // Content from -100 to 900 seen from 150 to 650 gives (150 + 100) / (1000 - 500) = 0.5 and
        // a thumb of half the track. Content that fits keeps value 0, which also avoids dividing
        // by zero.
        if (content > view + 0.001f)
            v = fromTop ? (contentMax - viewMax) / (content - view) : (viewMin - contentMin) / (content - view);
        if (auto* sb = dynamic_cast<UIScrollBar*>(bar)) sb->SetBarSize(content > 0 ? std::min(1.0f, view / content) : 1);
        bar->SetValue(v);
    };
    if (UIProgressBar* h = horizontalScrollBar.get())
        apply(h, b.min().x, b.max().x, clip.x - clip.z * 0.5f + soft.x, clip.x + clip.z * 0.5f - soft.x, false);
    if (UIProgressBar* v = verticalScrollBar.get())
        apply(v, b.min().y, b.max().y, clip.y - clip.w * 0.5f + soft.y, clip.y + clip.w * 0.5f - soft.y, true);
    ignoreBarCallbacks_ = false;
}

// Places the content by fractions: x runs from the left edge to the right, y from the top to the
// bottom. An axis the movement mode locks stays as it is.
void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    auto p = panel();
    if (!p) return;
    // A spring still running would pull the content away from the place set here.
    DisableSpring();
    Bounds b = bounds();
    // Content without extent on either axis is left alone, and the bars are then not updated
    // either.
    if (b.min().x == b.max().x || b.min().y == b.max().y) return;
    Vector4 clip = p->finalClipRegion();
    float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // These are the clip centres at which content edge and view edge meet. Content from -200 to
    // 600 in a clip 400 wide gives left 0 and right 400, so x = 0.25 aims at 100; with the clip
    // centre at 0 the object moves by -100.
    float left = b.min().x + hx, right = b.max().x - hx, bottom = b.min().y + hy, top = b.max().y - hy;
    if (p->clipping == UIPanel::Clipping::SoftClip) {
        // Softness widens the range, so the outermost content can clear the faded border.
        left -= p->clipSoftness().x;
        right += p->clipSoftness().x;
        bottom -= p->clipSoftness().y;
        top += p->clipSoftness().y;
    }
    float ox = Mathf::LerpUnclamped(left, right, x), oy = Mathf::LerpUnclamped(top, bottom, y);
    // The clip centre goes to (ox, oy): the object moves by the opposite amount.
    Vector3 rel(canMoveHorizontally() ? clip.x - ox : 0, canMoveVertically() ? clip.y - oy : 0, 0);
    Transform& t = owner()->transformRef();
    t.SetLocalPosition(t.localPosition() + rel);
    p->SetClipOffset(Vector2(p->clipOffset().x - rel.x, p->clipOffset().y - rel.y));
    if (updateScrollbars) UpdateScrollbars(false);
}

void UIScrollView::ResetPosition() {
    boundsValid_ = false;
    // Drag amounts count y from the top while the pivot counts it from the bottom, hence 1 - pv.y:
    // a pivot y of 1 becomes 0, the top.
    Vector2 pv = UIMath::GetPivotOffset(contentPivot);
    SetDragAmount(pv.x, 1 - pv.y, false);
    SetDragAmount(pv.x, 1 - pv.y, true);
}

void UIScrollView::UpdatePosition() {
    boundsValid_ = false;
    Vector2 pv = UIMath::GetPivotOffset(contentPivot);
    SetDragAmount(pv.x, 1 - pv.y, false);
    // Unlike ResetPosition, this refreshes the bars even when SetDragAmount gave up on empty
    // bounds.
    UpdateScrollbars(true);
}

void UIScrollView::MoveRelative(Vector3 rel) {
    Transform& t = owner()->transformRef();
    t.SetLocalPosition(t.localPosition() + rel);
    // The clip offset takes the opposite step; without it the window would travel along with the
    // content.
    if (auto p = panel()) p->SetClipOffset(Vector2(p->clipOffset().x - rel.x, p->clipOffset().y - rel.y));
    UpdateScrollbars(false);
}

void UIScrollView::MoveAbsolute(Vector3 absolute) {
    Transform& t = owner()->transformRef();
    // Subtracting the transformed origin cancels the view's position and leaves the pure step,
    // scaled to its own units.
    Vector3 a = t.InverseTransformPoint(absolute) - t.InverseTransformPoint(Vector3::zero());
    MoveRelative(a);
}

void UIScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        // Refusing the press leaves pressed_ false, so the drags and the release that follow do
        // nothing either.
        if (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically()) return;
        // A touch stops whatever is under way: coasting, wheel steps and spring all end here, and
        // the bounds are measured afresh for this drag.
        boundsValid_ = false;
        momentum_ = Vector3::zero();
        scroll_ = 0;
        DisableSpring();
        pressed_ = true;
        dragStarted_ = false;
        MoveDir = Vector3::zero();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    auto p = panel();
    // Content dragged too far comes back here: with a spring under MomentumAndSpring, at once
    // under the other effects.
    if (restrictWithinPanel && p && p->clipping != UIPanel::Clipping::None)
        RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    // A press without a Drag ends without onDragFinished, so a plain tap does not count as a drag.
    if (dragStarted_) {
        dragStarted_ = false;
        EventDelegate::Execute(onDragFinished);
    }
    if (centerOnChild && !moving_) centerOnChild->Recenter();
}

void UIScrollView::Drag() {
    if (!pressed_ || !UICamera::currentTouch) return;
    auto cam = UICamera::current ? UICamera::current : UICamera::mainCamera();
    float ppu = cam ? cam->pixelsPerUnit() : 360.0f;
    Vector2 d = UICamera::currentTouch->delta;
    // Screen pixels become world units: 36 pixels at 360 pixels per unit are 0.1.
    Vector3 offset(d.x / ppu, d.y / ppu, 0);
    if (!dragStarted_) {
        dragStarted_ = true;
        EventDelegate::Execute(onDragStarted);
    }
    Transform& t = owner()->transformRef();
    // The step is filtered in the view's own axes, so a rotated view still slides along its own
    // direction, and is then turned back to world space.
    Vector3 local = t.InverseTransformDirection(offset);
    if (movement == Movement::Horizontal) local.y = local.z = 0;
    else if (movement == Movement::Vertical) local.x = local.z = 0;
    else if (movement == Movement::Unrestricted) local.z = 0;
    else local = Vector3(local.x * customMovement.x, local.y * customMovement.y, 0);
    offset = t.TransformDirection(local);
    // The step in the scroll view's own units (what MoveRelative applies).
    MoveDir = t.InverseTransformPoint(offset) - t.InverseTransformPoint(Vector3::zero());
    // Each step adds 0.67 * 0.01 * momentumAmount of itself: with momentumAmount 35 about 23
    // percent. The sum is in world units, as MoveAbsolute expects.
    momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumAmount), 0.67f);
    auto p = panel();
    if (!iOSDragEmulation || dragEffect != DragEffect::MomentumAndSpring || !p) {
        MoveAbsolute(offset);
    } else {
        Bounds b = bounds();
        Vector3 c = p->CalculateConstrainOffset(Vector2(b.min().x, b.min().y), Vector2(b.max().x, b.max().y));
        // Past the edge by more than 1 the content follows at half speed and the momentum is
        // halved with every drag step, so it feels held back and does not fly off on release.
        if (c.magnitude() > 1) {
            MoveAbsolute(offset * 0.5f);
            momentum_ = momentum_ * 0.5f;
        } else {
            MoveAbsolute(offset);
        }
    }
    // Effects without a spring never let the content stay beyond its edge, even during the drag;
    // MomentumAndSpring leaves that to the release.
    if (restrictWithinPanel && p && p->clipping != UIPanel::Clipping::None &&
        dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void UIScrollView::Scroll(float delta) {
    if (!isActiveAndEnabled() || scrollWheelFactor == 0) return;
    DisableSpring();
    // Marks the view as moving, so LateUpdate reports a stop even if the wheel yields no momentum.
    moving_ = true;
    // Turning the wheel the other way drops the steps still pending, so the view reverses without
    // first working them off.
    if (Mathf::Sign(scroll_) != Mathf::Sign(delta)) scroll_ = 0;
    scroll_ += delta * scrollWheelFactor;
}

void UIScrollView::OnScrollBar() {
    if (ignoreBarCallbacks_) return;
    float x = horizontalScrollBar ? horizontalScrollBar->value() : 0;
    float y = verticalScrollBar ? verticalScrollBar->value() : 0;
    // The bars are not written back, since the user is moving one of them.
    SetDragAmount(x, y, false);
}

void UIScrollView::Awake() {}

void UIScrollView::OnEnable() {
    Views().Add(this);
    // The content may have changed while the view was disabled.
    boundsValid_ = false;
}

void UIScrollView::OnDisable() {
    Views().Remove(this);
    // A press cut short is forgotten: its later release does nothing, and onDragFinished does not
    // run for it.
    pressed_ = false;
    dragStarted_ = false;
}

void UIScrollView::Start() {
    auto hook = [this](UIProgressBar* bar) {
        if (!bar) return;
        // The handle is checked at each call, so a bar that outlives this view calls nothing. Bars
        // assigned after Start are not hooked here.
        EventDelegate::Add(bar->onChange, EventDelegate([self = RefOf(this)] {
                               if (self) self->OnScrollBar();
                           },
                                                        this, "UIScrollView.OnScrollBar"));
    };
    hook(horizontalScrollBar.get());
    hook(verticalScrollBar.get());
    UpdateScrollbars(true);
}

void UIScrollView::LateUpdate() {
    // Unscaled time keeps lists coasting while the game's time is slowed or paused.
    float dt = Time().unscaledDeltaTime();
    if (pressed_) {
        // Momentum fades while the finger rests.
        UIMath::SpringDampen(momentum_, dampenStrength, dt);
        return;
    }
    if (scroll_ != 0) {
        // Wheel steps become momentum along the movement axis.
        Vector3 m = canMoveVertically() ? Vector3(0, -scroll_ * 0.05f, 0) : Vector3(-scroll_ * 0.05f, 0, 0);
        momentum_ = momentum_ + m;
        scroll_ = UIMath::SpringLerp(scroll_, 0.0f, 20.0f, dt);
        if (std::fabs(scroll_) < 0.0001f) scroll_ = 0;
    }
    if (momentum_.magnitude() > 0.0001f) {
        moving_ = true;
        // SpringDampen lowers momentum_ and returns the distance for this frame.
        Vector3 offset = UIMath::SpringDampen(momentum_, dampenStrength, dt);
        MoveAbsolute(offset);
        auto p = panel();
        if (restrictWithinPanel && p && p->clipping != UIPanel::Clipping::None) {
            // An enabled centring helper decides the resting place, so the edge correction is
            // skipped and recentring waits until the momentum is spent.
            if (centerOnChild && centerOnChild->isActiveAndEnabled()) {
                if (momentum_.magnitude() < 0.0001f) centerOnChild->Recenter();
            } else {
                RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
            }
        }
        EventDelegate::Execute(onMomentumMove);
        // Tested again because the dampening, or an instant correction above, may have used up the
        // momentum within this frame.
        if (momentum_.magnitude() <= 0.0001f) {
            momentum_ = Vector3::zero();
            moving_ = false;
            EventDelegate::Execute(onStoppedMoving);
        }
    } else if (moving_) {
        // Reached when the momentum vanished elsewhere, for instance when a press stopped a
        // coasting list; the stop is still reported, and once only because moving_ is cleared
        // first.
        momentum_ = Vector3::zero();
        moving_ = false;
        EventDelegate::Execute(onStoppedMoving);
    }
}

