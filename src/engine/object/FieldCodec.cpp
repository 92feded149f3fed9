#include "engine/object/FieldCodec.h"

#include "engine/Log.h"
#include "engine/object/Component.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

const char* FieldKindName(FieldValue::Kind k) {
    static constexpr const char* kNames[] = {"null",   "bool",      "integer",    "number", "text",
                                             "list",   "structure", "node reference", "object", "asset"};
    auto i = size_t(k);
    return i < std::size(kNames) ? kNames[i] : "?";
}

namespace detail {

bool FieldTypeError(FieldContext& ctx, const char* wanted, const FieldValue& v) {
    ctx.error = std::string("expected ") + wanted + ", got " + FieldKindName(v.kind);
    return false;
}

bool ReadFloats(const FieldValue& v, float* out, int n, FieldContext& ctx, const char* what) {
    if (v.kind != FieldValue::Kind::List || v.list.size() != size_t(n)) {
        ctx.error = std::string("expected ") + what + " of " + std::to_string(n) + ", got " + FieldKindName(v.kind) +
                    (v.kind == FieldValue::Kind::List ? " of " + std::to_string(v.list.size()) : std::string());
        return false;
    }
    for (int k = 0; k < n; ++k) {
        if (!v.list[size_t(k)].isNumber()) return FieldTypeError(ctx, "number", v.list[size_t(k)]);
        out[k] = float(v.list[size_t(k)].number());
    }
    return true;
}

FieldValue WriteFloats(const float* in, int n) {
    FieldValue x;
    x.kind = FieldValue::Kind::List;
    x.list.reserve(size_t(n));
    for (int k = 0; k < n; ++k) x.list.push_back(FieldValue::Float(in[k]));
    return x;
}

Component* FindComponentByTypeName(GameObject& go, std::string_view typeName) {
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (!wanted) return nullptr;
    for (Component* c : go.components()) {
        const TypeInfo* t = c->GetTypeInfo();
        if (t && t->IsSubclassOf(*wanted)) return c;
    }
    return nullptr;
}

void FieldWarning(const FieldContext& ctx, const std::string& message) {
    LogWarningF("{}: {}", ctx.source, message);
}

}  // namespace detail

}  // namespace engine
