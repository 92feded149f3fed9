#include "features/mainui/UIFollowTarget.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "uikit/UICamera.h"

CORV_TYPE(UIFollowTarget, engine::Behaviour, engine::Field("target", &UIFollowTarget::target),
          engine::Field("gameCamera", &UIFollowTarget::gameCamera), engine::Field("uiCamera", &UIFollowTarget::uiCamera),
          engine::Field("destroyWithTarget", &UIFollowTarget::destroyWithTarget));

namespace {
// Far away in the UI: the parking place of hidden head objects.
const engine::Vector3 kParked{0, 10000, 0};
}  // namespace

void UIFollowTarget::Inital() {
    if (!target) {
        if (destroyWithTarget) engine::Destroy(engine::Ref<engine::Object>(gameObject()));
        else SetEnabled(false);
        return;
    }
    if ((!gameCamera || !uiCamera) && DefaultCameras) DefaultCameras(gameCamera, uiCamera);
    Place();
}

bool UIFollowTarget::Place() {
    if (!target || !gameCamera || !uiCamera) return false;
    if (!target->gameObject()->activeInHierarchy()) return false;
    const engine::Vector3 vp = gameCamera->WorldToViewportPoint(target->position());
    const bool inFront = gameCamera->orthographic || vp.z > 0;
    if (!inFront || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return false;
    const engine::Vector3 ui = uiCamera->ViewportToWorldPoint(vp);
    gameObject()->transform()->SetPosition(engine::Vector3(ui.x, ui.y, 0));
    engine::Vector3 local = gameObject()->transform()->localPosition();
    gameObject()->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
    return true;
}

void UIFollowTarget::LateUpdate() {
    if (HideAllFollowers) {
        gameObject()->transform()->SetLocalPosition(kParked);
        parked_ = true;
        return;
    }
    if (!target) return;
    if (!Place() && parked_) return;
    parked_ = false;
}
