/*
 * Indexes the component's list of named transforms by name at Awake and answers lookups from that
 * index, so Get finds nothing before Awake and does not notice later edits of the list.
 */
#include "world/entity/ExtralDataScript.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/entity/CacheExtralTransformCodec.h"

CORV_TYPE(ExtralDataScript, engine::Behaviour, engine::Field("ExtralTransforms", &ExtralDataScript::ExtralTransforms));

void ExtralDataScript::Awake() {
    CORV_HOTFIX_HOOK(void, "__ExtralDataScript__Awake_Void__Delegate", this);
    CacheExtralTransforms.clear();
    // try_emplace leaves an existing key alone: of entries A, B, A the third is skipped. The map
    // holds copies.
    for (const auto& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

void ExtralDataScript::OnEnable() { CORV_HOTFIX_HOOK(void, "__ExtralDataScript__OnEnable_Void__Delegate", this); }
void ExtralDataScript::OnDisable() { CORV_HOTFIX_HOOK(void, "__ExtralDataScript__OnDisable_Void__Delegate", this); }
void ExtralDataScript::Start() { CORV_HOTFIX_HOOK(void, "__ExtralDataScript__Start_Void__Delegate", this); }
void ExtralDataScript::Update() { CORV_HOTFIX_HOOK(void, "__ExtralDataScript__Update_Void__Delegate", this); }
void ExtralDataScript::FixedUpdate() { CORV_HOTFIX_HOOK(void, "__ExtralDataScript__FixedUpdate_Void__Delegate", this); }

const CacheExtralTransform* ExtralDataScript::Get(const std::string& name) const {
    CORV_HOTFIX_HOOK(const CacheExtralTransform*, "__ExtralDataScript__Get_String_CacheExtralTransform__Delegate", this,
                     name);
    auto it = CacheExtralTransforms.find(name);
    // Points into the map, so it is valid only until the entry is erased, as another Awake does.
    return it == CacheExtralTransforms.end() ? nullptr : &it->second;
}
