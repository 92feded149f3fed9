/*
 * Recycles a fixed set of children to show a long list inside a scroll view. Start finds the panel
 * and scroll view, sorts and lays out the children, wraps once, and then wraps again at each clip
 * move of the panel. UpdateItem reports a child's new place to onInitializeItem. WrapContent needs
 * the panel and scroll view that CacheScrollView stores, and does nothing without them.
 */
#include "uikit/UIWrapContent.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UICamera.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"

using namespace engine;

CORV_TYPE(UIWrapContent, Behaviour, Field("itemSize", &UIWrapContent::itemSize),
          Field("cullContent", &UIWrapContent::cullContent), Field("minIndex", &UIWrapContent::minIndex),
          Field("maxIndex", &UIWrapContent::maxIndex), Field("hideInactive", &UIWrapContent::hideInactive));

bool UIWrapContent::IsPressed(const GameObject* go) {
    auto* t = UICamera::currentTouch;
    return t && t->pressed && t->pressed.get() == go;
}

void UIWrapContent::PruneChildren() {
    mChildren.erase(std::remove_if(mChildren.begin(), mChildren.end(), [](const Ref<Transform>& t) { return !t; }),
                    mChildren.end());
}

bool UIWrapContent::CacheScrollView() {
    mPanel = UIPanel::Find(owner()->transformRef());
    mScroll = mPanel ? mPanel->owner()->GetComponent<UIScrollView>() : Ref<UIScrollView>();
    return bool(mScroll);
}

bool UIWrapContent::horizontal() const {
    return mScroll && mScroll->movement == UIScrollView::Movement::Horizontal;
}

void UIWrapContent::Start() {
    SortBasedOnScrollMovement();
    WrapContent();
    if (mPanel) {
        auto self = RefOf(this);
        // Drops an earlier listener first, so that running Start again doesn't leave two of them
        // wrapping on each move.
        if (clipMoveId_) mPanel->onClipMove.Remove(clipMoveId_);
        // The listener holds a Ref and tests it at each call, because the panel can outlive this
        // component.
        clipMoveId_ = mPanel->onClipMove.Add([self](UIPanel&) {
            if (self && self->isActiveAndEnabled()) self->WrapContent();
        });
    }
    mFirstTime = false;
}

void UIWrapContent::OnDisable() {}

void UIWrapContent::OnDestroy() {
    if (mPanel && clipMoveId_) mPanel->onClipMove.Remove(clipMoveId_);
    clipMoveId_ = 0;
}

void UIWrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    mChildren.clear();
    for (Transform* c : owner()->transformRef().children())
        if (!hideInactive || c->owner()->activeInHierarchy()) mChildren.push_back(RefOf(c));
    bool h = horizontal();
    std::stable_sort(mChildren.begin(), mChildren.end(), [h](const Ref<Transform>& a, const Ref<Transform>& b) {
        return h ? a->localPosition().x < b->localPosition().x : a->localPosition().y > b->localPosition().y;
    });
    ResetChildPositions();
}

void UIWrapContent::SortAlphabetically() {
    if (!CacheScrollView()) return;
    mChildren.clear();
    for (Transform* c : owner()->transformRef().children())
        if (!hideInactive || c->owner()->activeInHierarchy()) mChildren.push_back(RefOf(c));
    std::stable_sort(mChildren.begin(), mChildren.end(),
                     [](const Ref<Transform>& a, const Ref<Transform>& b) { return a->name() < b->name(); });
    ResetChildPositions();
}

void UIWrapContent::ResetChildPositions() {
    bool h = horizontal();
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Transform* t = mChildren[i].get();
        float z = t->localPosition().z;
        // A vertical list grows downwards: with itemSize 100, child 2 lands at y = -200 and is
        // reported with real index -2.
        t->SetLocalPosition(h ? Vector3(float(i) * float(itemSize), 0, z) : Vector3(0, -float(i) * float(itemSize), z));
        UpdateItem(*t, int(i));
    }
}

void UIWrapContent::UpdateItem(Transform& item, int index) {
    if (!onInitializeItem) return;
    Vector3 p = item.localPosition();
    int real = horizontal() ? int(std::lround(p.x / float(itemSize))) : int(std::lround(p.y / float(itemSize)));
    // Calls a copy, so a callback that replaces or clears onInitializeItem doesn't destroy the
    // function while it runs.
    auto cb = onInitializeItem;
    cb(item.gameObject(), index, real);
}

void UIWrapContent::WrapContent() {
    if (!mPanel || !mScroll || itemSize <= 0) return;
    // Must come before the extents, since the number of living children sets the length of the
    // loop.
    PruneChildren();
    Transform& self = owner()->transformRef();
    // Half the length of the whole list: five children of 100 give 250, and a jump covers twice
    // that, 500.
    float extents = float(itemSize) * float(mChildren.size()) * 0.5f;
    auto corners = mPanel->worldCorners();
    // The panel's corners are brought into this object's space, where they compare directly with
    // the children's local positions.
    for (auto& c : corners) c = self.InverseTransformPoint(c);
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    bool all = true;
    float ext2 = extents * 2;
    bool h = horizontal();
    // Widens the clip range by one item on both sides. With clip edges at -400 and 0 and itemSize
    // 100, a child at -450 stays active and one at -500 does not.
    float lo = (h ? corners[0].x : corners[0].y) - float(itemSize);
    float hi = (h ? corners[2].x : corners[2].y) + float(itemSize);
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Transform* t = mChildren[i].get();
        Vector3 pos = t->localPosition();
        float along = h ? pos.x : pos.y;
        float c = h ? center.x : center.y;
        float distance = along - c;
        bool moved = false;
        if (distance < -extents || distance > extents) {
            // With five items of 100 and the centre at -200, a child at y = 100 is 300 away,
            // beyond 250. It goes to 100 - 500 = -400, real index -4.
            float np = along + (distance < -extents ? ext2 : -ext2);
            int real = int(std::lround(np / float(itemSize)));
            // Equal limits mean no limits. A child whose target index falls outside the range
            // stays where it is and clears `all`.
            if (minIndex == maxIndex || (minIndex <= real && real <= maxIndex)) {
                (h ? pos.x : pos.y) = np;
                t->SetLocalPosition(pos);
                UpdateItem(*t, int(i));
                moved = true;
                distance = np - c;
            } else {
                all = false;
            }
        } else if (mFirstTime) {
            UpdateItem(*t, int(i));
        }
        (void)moved;
        if (cullContent) {
            float d = (h ? t->localPosition().x : t->localPosition().y);
            if (!IsPressed(t->owner())) t->owner()->SetActive(d > lo && d < hi);
        }
    }
    // The view scrolls freely while no child was refused a jump; a refusal means an end of the
    // range is near, so the content is held within the panel. The bounds are stale after any jump
    // and must be invalidated.
    mScroll->restrictWithinPanel = !all;
    mScroll->InvalidateBounds();
}

