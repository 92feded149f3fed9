#pragma once
// A named-object table as a field of scenes and templates (the panels' and the hot-fix hosts'):
//
//   "objects": {"keys": ["tip", "icon"], "values": [{"ref": "Tip"}, {"ref": "Icon", "component": "UISprite"}]}
//
// Two lists of equal length, in order; a name may stand twice (lookups take the first). A
// value may be null (the lookup then finds nothing). Include only where a type lists the field.
#include <string>
#include <vector>

#include "common/CorvaneObjectDictionary.h"
#include "engine/object/FieldCodec.h"

template <>
struct engine::FieldCodec<CorvaneObjectDictionary> {
    static bool Read(const FieldValue& v, CorvaneObjectDictionary& out, FieldContext& ctx) {
        if (v.kind == FieldValue::Kind::Null) {
            out = {};
            return true;
        }
        if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "{\"keys\": [...], \"values\": [...]}", v);
        std::vector<std::string> keys;
        std::vector<Ref<Object>> values;
        for (const auto& [name, item] : v.map) {
            bool ok = true;
            if (name == "keys") ok = FieldCodec<std::vector<std::string>>::Read(item, keys, ctx);
            else if (name == "values") ok = FieldCodec<std::vector<Ref<Object>>>::Read(item, values, ctx);
            else {
                ctx.error = "a named-object table has only \"keys\" and \"values\", not \"" + name + "\"";
                return false;
            }
            if (!ok) {
                ctx.error = name + ": " + ctx.error;
                return false;
            }
        }
        if (keys.size() != values.size()) {
            ctx.error = "a named-object table needs as many values as keys (" + std::to_string(keys.size()) +
                        " keys, " + std::to_string(values.size()) + " values)";
            return false;
        }
        out.keys = std::move(keys);
        out.values = std::move(values);
        return true;
    }
    static FieldValue Write(const CorvaneObjectDictionary& d) {
        FieldValue x;
        x.kind = FieldValue::Kind::Map;
        x.map.emplace_back("keys", FieldCodec<std::vector<std::string>>::Write(d.keys));
        x.map.emplace_back("values", FieldCodec<std::vector<Ref<Object>>>::Write(d.values));
        return x;
    }
};
