#include "world/entity/PartBindTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/entity/BodyBindTransform.h"

void PartBindTransform::StartBindTransform(engine::Ref<engine::Transform> root) {
    if (!root) return;
    engine::Ref<BodyBindTransform> bind = root->gameObject()->GetComponentInChildren<BodyBindTransform>(true);
    if (!bind) return;
    for (const auto& info : bind->infos) {
        if (info.bindtrans) info.bindtrans->gameObject()->SetActive(true);
        parts_.emplace_back(info.name, info.bindtrans);
    }
    BaseSkinObj = bind->BaseSkin;
    BaseToufaObj = bind->BaseHair;
    BaseSkins = bind->BaseSkins;
    BaseBone = bind->BaseBone;
}

engine::Ref<engine::Transform> PartBindTransform::GetBindParent(std::string_view partName) const {
    for (const auto& [name, t] : parts_)
        if (name == partName) return t;
    return {};
}

engine::Ref<engine::GameObject> PartBindTransform::GetPartObject(std::string_view partName) const {
    engine::Ref<engine::Transform> t = GetBindParent(partName);
    return t ? t->gameObject() : engine::Ref<engine::GameObject>();
}

void PartBindTransform::StartBindBone(engine::Ref<engine::SkinnedMeshRenderer> skin) const {
    if (!skin || !BaseBone) return;
    if (!(skin->rootBone == BaseBone)) skin->rootBone = BaseBone;
}
