/*
 * Moves the named anchors of a model between template data and memory, and finds one of them by
 * name. The codec converts a single entry; the field tables register both behaviours, and the
 * infos list is read and written through that codec. Once a model is loaded, lookup is a plain
 * walk over infos in list order.
 */
#include "world/entity/BodyBindTransform.h"

#include "engine/object/FieldCodec.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// An anchor entry in a template: {"name": "...", "bindtrans": {"ref": "path"}}.
template <>
struct engine::FieldCodec<BodyBindTransformInfo> {
    // An unknown key is skipped without an error, and a key that is absent leaves its member of
    // out as it was. A value of the wrong kind stops the read, so out may then be half filled.
    static bool Read(const FieldValue& v, BodyBindTransformInfo& out, FieldContext& ctx) {
        if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "anchor entry", v);
        for (const auto& [k, x] : v.map) {
            if (k == "name") {
                if (x.kind == FieldValue::Kind::Null)
                    out.name.clear();
                else if (x.kind == FieldValue::Kind::String)
                    out.name.assign(x.s);
                else
                    return detail::FieldTypeError(ctx, "text", x);
            } else if (k == "bindtrans") {
                if (!FieldCodec<Ref<Transform>>::Read(x, out.bindtrans, ctx)) return false;
            }
        }
        return true;
    }
    static FieldValue Write(const BodyBindTransformInfo& info) {
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        // The name uses its own allocator, so it is copied into a plain std::string to go through
        // the ordinary text codec.
        m.map.emplace_back("name", FieldCodec<std::string>::Write(std::string(info.name)));
        m.map.emplace_back("bindtrans", FieldCodec<Ref<Transform>>::Write(info.bindtrans));
        return m;
    }
};

CORV_TYPE(BodyBindTransform, engine::Behaviour, engine::Field("infos", &BodyBindTransform::infos),
          engine::Field("BaseSkin", &BodyBindTransform::BaseSkin), engine::Field("BaseHair", &BodyBindTransform::BaseHair),
          engine::Field("BaseBone", &BodyBindTransform::BaseBone),
          engine::Field("BaseSkins", &BodyBindTransform::BaseSkins));
CORV_TYPE(SkinBonesRecord, engine::Behaviour, engine::Field("BoneNames", &SkinBonesRecord::BoneNames));

engine::Ref<engine::Transform> BodyBindTransform::GetBindTransformByName(std::string_view name) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>,
                     "__BodyBindTransform__GetBindTransformByName_String_Transform__Delegate", this, name);
    for (const auto& info : infos)
        if (std::string_view(info.name) == name) return info.bindtrans;
    return {};
}
