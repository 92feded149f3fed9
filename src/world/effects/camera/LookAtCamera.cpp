/*
 * Aims an object at the world camera by one of two paths, picked by mode. One turns the object
 * directly; the other aims a helper object and copies back a single angle from it. StartLookAt
 * fetches the camera and makes the helper when the component is enabled, and Update does nothing
 * until a camera is set. Disabling, destroying and StoptLookAt all end in DropProxy, so the helper
 * does not outlive the component's use of it.
 */
#include "world/effects/camera/LookAtCamera.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "world/player/WorldManager.h"

CORV_TYPE(LookAtCamera, engine::Behaviour, engine::Field("mode", &LookAtCamera::mode),
          engine::Field("_camera", &LookAtCamera::_camera));

void LookAtCamera::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__LookAtCamera__OnEnable_Void__Delegate", this);
    StartLookAt();
}

void LookAtCamera::StartLookAt() {
    CORV_HOTFIX_HOOK(void, "__LookAtCamera__StartLookAt_Void__Delegate", this);
    // With no world manager, a camera already set in the field stays in use.
    if (WorldManager* w = WorldManager::Instance()) _camera = w->MainCamera;
    if (!_camera) {
        engine::LogError("there is no camera in the scene");
        return;
    }
    // The proxy is a sibling of this object, so both have local angles in the same space. An
    // existing proxy is kept, so a repeated start adds no second one.
    if (!tempobject) tempobject = engine::GameObject::Create("tempobject", gameObject()->transform()->parent());
}

void LookAtCamera::Update() {
    CORV_HOTFIX_HOOK(void, "__LookAtCamera__Update_Void__Delegate", this);
    if (!_camera) return;
    engine::Ref<engine::Transform> self = gameObject()->transform();
    engine::Ref<engine::Transform> cam = _camera->gameObject()->transform();
    if (mode == LookAtMode::AllLookAt) {
        self->LookAt(*cam);
        return;
    }
    if (!tempobject) return;
    engine::Ref<engine::Transform> proxy = tempobject->transform();
    proxy->SetLocalPosition(self->localPosition());
    proxy->SetLocalRotation(self->localRotation());
    proxy->LookAt(*cam);
    // X and Z stay the object's own: with own angles (10, 20, 0) and a proxy Y of 75, the result
    // is (10, 75, 0).
    const engine::Vector3 own = self->localEulerAngles();
    self->SetLocalEulerAngles(engine::Vector3(own.x, proxy->localEulerAngles().y, own.z));
}

void LookAtCamera::DropProxy() {
    CORV_HOTFIX_HOOK(void, "__LookAtCamera__DropProxy_Void__Delegate", this);
    if (tempobject) engine::Destroy(engine::Ref<engine::Object>(tempobject));
    // Clearing the reference makes a second call harmless, as when OnDestroy follows OnDisable.
    tempobject = {};
}

void LookAtCamera::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__LookAtCamera__OnDisable_Void__Delegate", this);
    DropProxy();
}
void LookAtCamera::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__LookAtCamera__OnDestroy_Void__Delegate", this);
    DropProxy();
}

void LookAtCamera::StoptLookAt() {
    CORV_HOTFIX_HOOK(void, "__LookAtCamera__StoptLookAt_Void__Delegate", this);
    DropProxy();
    engine::Destroy(this);
}
