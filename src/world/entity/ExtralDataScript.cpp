#include "world/entity/ExtralDataScript.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/entity/CacheExtralTransformCodec.h"

CORV_TYPE(ExtralDataScript, engine::Behaviour, engine::Field("ExtralTransforms", &ExtralDataScript::ExtralTransforms));

void ExtralDataScript::Awake() {
    CORV_HOTFIX_HOOK(void, "__ExtralDataScript__Awake_Void__Delegate", this);
    CacheExtralTransforms.clear();
    for (const auto& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

const CacheExtralTransform* ExtralDataScript::Get(const std::string& name) const {
    CORV_HOTFIX_HOOK(const CacheExtralTransform*, "__ExtralDataScript__Get_String_CacheExtralTransform__Delegate", this,
                     name);
    auto it = CacheExtralTransforms.find(name);
    return it == CacheExtralTransforms.end() ? nullptr : &it->second;
}
