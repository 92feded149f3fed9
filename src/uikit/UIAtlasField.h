#pragma once
// An atlas field of a component as templates write it: an atlas asset reference, or, as panels
// name their atlases, the atlas's name, which becomes an empty placeholder of that name for a
// load to fill (the sprites drawing from it see the content once it arrives).
#include <memory>
#include <string>
#include <utility>

#include "engine/object/FieldCodec.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIAtlas.h"

template <class C>
engine::TypeMember AtlasNameField(std::string name, std::shared_ptr<UIAtlas> C::*member) {
    engine::TypeMember m;
    m.field.name = std::move(name);
    m.field.set = [member](engine::Object& o, const engine::FieldValue& v, engine::FieldContext& ctx) {
        std::shared_ptr<UIAtlas>& atlas = static_cast<C&>(o).*member;
        if (v.kind == engine::FieldValue::Kind::String) {
            atlas = v.s.empty() ? nullptr : std::make_shared<UIAtlas>(v.s);
            return true;
        }
        return engine::FieldCodec<std::shared_ptr<UIAtlas>>::Read(v, atlas, ctx);
    };
    m.field.get = [member](const engine::Object& o) {
        const std::shared_ptr<UIAtlas>& atlas = static_cast<const C&>(o).*member;
        return atlas ? engine::FieldValue::String(atlas->name()) : engine::FieldValue::Null();
    };
    m.field.check = [](const engine::FieldValue& v, engine::FieldContext& ctx) {
        if (v.kind == engine::FieldValue::Kind::String) return true;
        std::shared_ptr<UIAtlas> probe;
        return engine::FieldCodec<std::shared_ptr<UIAtlas>>::Read(v, probe, ctx);
    };
    return m;
}
