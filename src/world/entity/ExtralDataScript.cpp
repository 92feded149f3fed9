#include "world/entity/ExtralDataScript.h"

#include "engine/object/FieldCodec.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// An entry in a template: {"Name": "...", "ExtralInfo": "...", "Target": {"ref": "path"}}.
template <>
struct engine::FieldCodec<CacheExtralTransform> {
    static bool Read(const FieldValue& v, CacheExtralTransform& out, FieldContext& ctx) {
        if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "named transform", v);
        for (const auto& [k, x] : v.map) {
            if (k == "Name") {
                if (!FieldCodec<std::string>::Read(x, out.Name, ctx)) return false;
            } else if (k == "ExtralInfo") {
                if (!FieldCodec<std::string>::Read(x, out.ExtralInfo, ctx)) return false;
            } else if (k == "Target") {
                if (!FieldCodec<Ref<Transform>>::Read(x, out.Target, ctx)) return false;
            }
        }
        return true;
    }
    static FieldValue Write(const CacheExtralTransform& e) {
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        m.map.emplace_back("Name", FieldCodec<std::string>::Write(e.Name));
        m.map.emplace_back("ExtralInfo", FieldCodec<std::string>::Write(e.ExtralInfo));
        m.map.emplace_back("Target", FieldCodec<Ref<Transform>>::Write(e.Target));
        return m;
    }
};

CORV_TYPE(ExtralDataScript, engine::Behaviour, engine::Field("ExtralTransforms", &ExtralDataScript::ExtralTransforms));

void ExtralDataScript::Awake() {
    CORV_HOTFIX_HOOK(void, "__ExtralDataScript__Awake_Void__Delegate", this);
    CacheExtralTransforms.clear();
    for (const auto& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

const CacheExtralTransform* ExtralDataScript::Get(const std::string& name) const {
    auto it = CacheExtralTransforms.find(name);
    return it == CacheExtralTransforms.end() ? nullptr : &it->second;
}
