/*
 * Converts one named extra transform to and from a template's field map. Read fills only the
 * members whose keys are present, while Write puts out all three, so what is written reads back
 * whole.
 */
#pragma once
// How a template writes a named extra transform: {"Name": "...", "ExtralInfo": "...",
// "Target": {"ref": "path"}}. Every class whose field table lists such entries includes this.
#include "engine/object/FieldCodec.h"
#include "engine/object/Transform.h"
#include "world/entity/CacheExtralTransform.h"

template <>
struct engine::FieldCodec<CacheExtralTransform> {
    static bool Read(const FieldValue& v, CacheExtralTransform& out, FieldContext& ctx) {
        if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "named transform", v);
        // Keys may come in any order and unknown ones are passed over. The first value that fails
        // to read ends the walk, leaving the members read before it already changed in out.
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
