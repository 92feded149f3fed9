#pragma once
// The value of a serialised field as templates, copies and scripts carry it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/object/ObjectTable.h"

namespace engine {

class GameObject;
template <class T>
class Ref;

struct FieldValue {
    enum class Kind : uint8_t {
        Null,
        Bool,
        Int,
        Float,
        String,
        List,
        Map,        // nested serialised struct: ordered name/value pairs
        NodeRef,    // path inside a template ("" is the root), optional component type
        ObjectRef,  // a live object (copies)
        Asset,      // placeholder (kind, path) or, in copies, the loaded asset itself
    };
    Kind kind = Kind::Null;
    bool b = false;
    int64_t i = 0;
    double f = 0;
    std::string s;   // String text; NodeRef path; Asset path
    std::string s2;  // NodeRef component type; Asset kind
    std::vector<FieldValue> list;
    std::vector<std::pair<std::string, FieldValue>> map;
    ObjectId object;
    std::shared_ptr<void> asset;

    // User-provided and defined below the struct: clang otherwise recurses between this
    // constructor and the pair type of `map` while checking the pair's default constructor.
    FieldValue();

    static FieldValue Null() { return {}; }
    static FieldValue Bool(bool v) { FieldValue x; x.kind = Kind::Bool; x.b = v; return x; }
    static FieldValue Int(int64_t v) { FieldValue x; x.kind = Kind::Int; x.i = v; return x; }
    static FieldValue Float(double v) { FieldValue x; x.kind = Kind::Float; x.f = v; return x; }
    static FieldValue String(std::string v) { FieldValue x; x.kind = Kind::String; x.s = std::move(v); return x; }
    static FieldValue List(std::vector<FieldValue> v) { FieldValue x; x.kind = Kind::List; x.list = std::move(v); return x; }
    static FieldValue Node(std::string path, std::string componentType = {}) {
        FieldValue x; x.kind = Kind::NodeRef; x.s = std::move(path); x.s2 = std::move(componentType); return x;
    }
    static FieldValue Object(ObjectId id) { FieldValue x; x.kind = Kind::ObjectRef; x.object = id; return x; }
    static FieldValue AssetRef(std::string kind, std::string path) {
        FieldValue x; x.kind = Kind::Asset; x.s2 = std::move(kind); x.s = std::move(path); return x;
    }

    bool isNumber() const { return kind == Kind::Int || kind == Kind::Float || kind == Kind::Bool; }
    double number() const { return kind == Kind::Float ? f : (kind == Kind::Int ? double(i) : (b ? 1.0 : 0.0)); }
    const FieldValue* Find(std::string_view key) const {
        for (auto& [k, v] : map)
            if (k == key) return &v;
        return nullptr;
    }
};

inline FieldValue::FieldValue() {}

const char* FieldKindName(FieldValue::Kind k);

// Resolves asset placeholders: kind ("sprite", "texture", ...), path, and the C++ type the
// field wants. Returns nothing when the asset is missing.
using AssetResolver =
    std::function<std::shared_ptr<void>(std::string_view kind, std::string_view path, std::type_index wanted)>;

// What a field setter needs beyond the value.
struct FieldContext {
    std::string_view source;  // template file or object, for messages (outlives the context)
    // Node of the tree being built, by path ("" the root).
    std::function<Ref<GameObject>(std::string_view path)> resolveNode;
    // Live object in a copy: maps objects of the original's tree to the copy's.
    std::function<ObjectId(ObjectId)> remap;
    const AssetResolver* resolveAsset = nullptr;  // none: asset fields stay empty
    // Set by a setter that refuses the value.
    std::string error;
    // Only check that the value fits the field's type (templates at parse time): node
    // references and assets are not resolved.
    bool checkOnly = false;
};

}  // namespace engine
