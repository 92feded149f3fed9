/*
 * Gathers a loaded model's anchors, collider and skinned meshes, then shows or hides them on
 * request. Init() builds the part table from the model's transform and reads the anchors out of
 * it; before that the part calls do nothing, because they test for the table. OnDestroy() lets go
 * of what Init() gathered.
 */
#include "world/entity/CacheModelInfo.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hotfix/Hook.h"
#include "world/entity/PartBindTransform.h"

// Init() replaces the two anchors with what the part table gives, even when that is none, but it
// replaces the collider only when the model has one of its own.
CORV_TYPE(CacheModelInfo, engine::Behaviour, engine::Field("nameTrans", &CacheModelInfo::nameTrans),
          engine::Field("mountBindTrans", &CacheModelInfo::mountBindTrans),
          engine::Field("bodyCollider", &CacheModelInfo::bodyCollider));

CacheModelInfo::CacheModelInfo() = default;
CacheModelInfo::~CacheModelInfo() = default;

void CacheModelInfo::Init() {
    CORV_HOTFIX_HOOK(void, "__CacheModelInfo__Init_Void__Delegate", this);
    bodyBindTransform = std::allocate_shared<PartBindTransform>(engine::Recycling<PartBindTransform>());
    bodyBindTransform->StartBindTransform(transform());
    nameTrans = bodyBindTransform->GetBindParent("name");
    bedBindTrans = bodyBindTransform->GetBindParent("bed");
    ChairMaleTransformBindTrans = bodyBindTransform->GetBindParent("horse_man");
    ChairFeMaleTransformBindTrans = bodyBindTransform->GetBindParent("horse_women");
    mountBindTrans = bodyBindTransform->GetBindParent("horse");
    // Without a name anchor defaultPos keeps its earlier value.
    if (nameTrans) defaultPos = nameTrans->localPosition();
    // A collider set in the template stays when the model has none of its own.
    if (engine::Ref<engine::Collider> c = GetComponentInChildren<engine::Collider>(false)) bodyCollider = c;
    if (bodyCollider) {
        bodyCollider->SetEnabled(true);
        bodyColliderTrans = bodyCollider->transform();
    }
    skinnedMeshRenders.clear();
    owner()->GetComponentsInChildren(true, skinnedMeshRenders);
}

void CacheModelInfo::ShowBody(bool flag) {
    CORV_HOTFIX_HOOK(void, "__CacheModelInfo__ShowBody_Boolean_Void__Delegate", this, flag);
    // Searched afresh instead of walking skinnedMeshRenders, so that skins added under the model
    // since Init() are switched as well.
    for (const auto& r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (r) r->SetEnabled(flag);
    if (bodyBindTransform) bodyBindTransform->ShowAll(flag);
}

void CacheModelInfo::ShowPart(std::string_view partName, bool flag) {
    CORV_HOTFIX_HOOK(void, "__CacheModelInfo__ShowPart_String_Boolean_Void__Delegate", this, partName, flag);
    if (bodyBindTransform) bodyBindTransform->Show(partName, flag);
}

void CacheModelInfo::ShowPartChild(std::string_view partName, bool flag) {
    CORV_HOTFIX_HOOK(void, "__CacheModelInfo__ShowPartChild_String_Boolean_Void__Delegate", this, partName, flag);
    if (bodyBindTransform) bodyBindTransform->ShowChild(partName, flag);
}

// Works on the collider alone and leaves the meshes and parts as they are; a model without a
// collider ignores the call.
void CacheModelInfo::ShowHideCollider(bool flag) {
    CORV_HOTFIX_HOOK(void, "__CacheModelInfo__ShowHideCollider_Boolean_Void__Delegate", this, flag);
    if (bodyCollider) bodyCollider->SetEnabled(flag);
}

void CacheModelInfo::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__CacheModelInfo__OnDestroy_Void__Delegate", this);
    nameTrans = {};
    mountBindTrans = {};
    bedBindTrans = {};
    ChairMaleTransformBindTrans = {};
    ChairFeMaleTransformBindTrans = {};
    bodyBindTransform.reset();
    skinnedMeshRenders.clear();
    bodyCollider = {};
    bodyColliderTrans = {};
    shaderEffUpdate = {};
}
