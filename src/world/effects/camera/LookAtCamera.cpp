#include "world/effects/camera/LookAtCamera.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "world/player/WorldManager.h"

CORV_TYPE(LookAtCamera, engine::Behaviour, engine::Field("mode", &LookAtCamera::mode),
          engine::Field("_camera", &LookAtCamera::_camera));

void LookAtCamera::OnEnable() { StartLookAt(); }

void LookAtCamera::StartLookAt() {
    if (WorldManager* w = WorldManager::Instance()) _camera = w->MainCamera;
    if (!_camera) {
        engine::LogError("there is no camera in the scene");
        return;
    }
    if (!tempobject) tempobject = engine::GameObject::Create("tempobject", gameObject()->transform()->parent());
}

void LookAtCamera::Update() {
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
    const engine::Vector3 own = self->localEulerAngles();
    self->SetLocalEulerAngles(engine::Vector3(own.x, proxy->localEulerAngles().y, own.z));
}

void LookAtCamera::DropProxy() {
    if (tempobject) engine::Destroy(engine::Ref<engine::Object>(tempobject));
    tempobject = {};
}

void LookAtCamera::OnDisable() { DropProxy(); }
void LookAtCamera::OnDestroy() { DropProxy(); }

void LookAtCamera::StoptLookAt() {
    DropProxy();
    engine::Destroy(this);
}
