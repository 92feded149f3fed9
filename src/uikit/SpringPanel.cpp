/*
 * Begin starts or redirects the object's spring, and Update steps it with unscaled time, so the
 * time scale does not slow it. A step shifts the transform and takes the same amount off the clip
 * offset, which keeps the visible window in place while the content slides.
 */
#include "uikit/SpringPanel.h"

#include "engine/Clock.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"

using namespace engine;

CORV_TYPE(SpringPanel, Behaviour, Field("target", &SpringPanel::target), Field("strength", &SpringPanel::strength));

SpringPanel* SpringPanel::current = nullptr;

Ref<SpringPanel> SpringPanel::Begin(Ref<GameObject> go, Vector3 pos, float strength) {
    if (!go) return {};
    auto sp = go->GetOrAddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    // Begin drops the earlier callback, so set onFinished after calling it.
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Update() { AdvanceTowardsPosition(Time().unscaledDeltaTime()); }

void SpringPanel::AdvanceTowardsPosition(float dt) {
    Transform& t = owner()->transformRef();
    Vector3 before = t.localPosition();
    Vector3 after = UIMath::SpringLerp(before, target, strength, dt);
    bool done = false;
    // The distance is squared, so 0.01 means closer than 0.1 units; the rest is jumped.
    if ((after - target).sqrMagnitude() < 0.01f) {
        after = target;
        done = true;
        // Switched off before onFinished runs, so a callback that calls Begin again leaves the
        // spring running.
        SetEnabled(false);
    }
    t.SetLocalPosition(after);
    Vector3 moved = after - before;
    if (auto p = owner()->GetComponent<UIPanel>()) {
        Vector2 co = p->clipOffset();
        p->SetClipOffset(Vector2(co.x - moved.x, co.y - moved.y));
    }
    if (auto sv = owner()->GetComponent<UIScrollView>()) sv->UpdateScrollbars(false);
    if (done && onFinished) {
        SpringPanel* prev = current;
        current = this;
        auto cb = onFinished;
        cb();
        current = prev;
    }
}
