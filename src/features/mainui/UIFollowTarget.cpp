/*
 * Projects a world target into the UI on each LateUpdate and moves this object there. Place does
 * the projection and reports whether the target is in view, while Follow compares that with the
 * last result and parks, restores and notifies only when it changes. mIsVisible starts at -1, so
 * the first step counts as a change either way. Without both cameras Place reports out of view.
 */
#include "features/mainui/UIFollowTarget.h"

#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "uikit/UICamera.h"

CORV_TYPE(UIFollowTarget, engine::Behaviour, engine::Field("target", &UIFollowTarget::target),
          engine::Field("gameCamera", &UIFollowTarget::gameCamera), engine::Field("uiCamera", &UIFollowTarget::uiCamera),
          engine::Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible),
          engine::Field("destroyWithTarget", &UIFollowTarget::destroyWithTarget));

UIFollowTarget::UIFollowTarget() = default;

void UIFollowTarget::Inital() {
    if (!mTrans) mTrans = transform();
    if (!target) {
        if (destroyWithTarget) engine::Destroy(engine::Ref<engine::Object>(gameObject()));
        else SetEnabled(false);
        return;
    }
    // One missing camera is enough to ask, and both references are handed over, so the callback
    // decides whether a camera already set is kept.
    if ((!gameCamera || !uiCamera) && DefaultCameras) DefaultCameras(gameCamera, uiCamera);
    Follow();
}

bool UIFollowTarget::Place() {
    if (!target || !gameCamera || !uiCamera) return false;
    if (!target->gameObject()->activeInHierarchy()) return false;
    const engine::Vector3 vp = gameCamera->WorldToViewportPoint(target->position());
    // With a perspective camera a point behind it can still project into the 0 to 1 range, so the
    // depth has to be positive as well.
    const bool inFront = gameCamera->orthographic || vp.z > 0;
    // The viewport's edges count as out of view.
    if (!inFront || !(vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1)) return false;
    const engine::Vector3 ui = uiCamera->ViewportToWorldPoint(vp);
    engine::Transform& t = *transform();
    t.SetPosition(engine::Vector3(ui.x, ui.y, 0));
    // Depth is flattened once more in local space, because a world z of 0 is not a local z of 0
    // under a shifted parent.
    const engine::Vector3 local = t.localPosition();
    t.SetLocalPosition(engine::Vector3(local.x, local.y, 0));
    return true;
}

void UIFollowTarget::Follow() {
    if (!target) {
        if (destroyWithTarget) engine::Destroy(engine::Ref<engine::Object>(gameObject()));
        else SetEnabled(false);
        return;
    }
    const int visible = Place() ? 1 : 0;
    if (visible != mIsVisible) {
        mIsVisible = visible;
        if (disableIfInvisible) {
            UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject>(gameObject()), visible == 1);
            // Brought back to its parked-from place: put it over the target again.
            if (visible == 1) Place();
        }
        if (onChange) onChange(visible == 1);
    }
    // Has to come last and run on each step, since Place has just put a visible object back over
    // its target.
    if (HideAllFollowers) UtilityTools::MoveOut(engine::Ref<engine::GameObject>(gameObject()));
}

void UIFollowTarget::LateUpdate() { Follow(); }
