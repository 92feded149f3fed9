/*
 * Picks, at compile time, the code that turns a FieldValue into a C++ field and back. Containers,
 * optionals and listed structs call the codec of their element or member type, so nested types
 * work without code of their own. The context passed down supplies what a plain value lacks:
 * lookups for nodes and assets, the remapping of object ids in copies, a mode that only checks,
 * and the error text. Most composite readers fill a temporary and assign it at the end, so a
 * failed read leaves the field as it was.
 */
#pragma once
// Conversions between C++ field types and FieldValue. Specialise FieldCodec<T> for a new
// field type (Read returns false and sets ctx.error when the value does not fit).
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/object/FieldValue.h"
#include "engine/object/GameObject.h"

namespace engine {

class AnimationCurve;
class Gradient;

// Left undefined, so a field type without a codec fails to compile. The second parameter is where
// the partial specialisations below put their enable_if or void_t condition.
template <class T, class = void>
struct FieldCodec;

namespace detail {
bool FieldTypeError(FieldContext& ctx, const char* wanted, const FieldValue& v);
bool ReadFloats(const FieldValue& v, float* out, int n, FieldContext& ctx, const char* what);
FieldValue WriteFloats(const float* in, int n);
Component* FindComponentByTypeName(GameObject& go, std::string_view typeName);
void FieldWarning(const FieldContext& ctx, const std::string& message);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static bool Read(const FieldValue& v, bool& out, FieldContext& ctx) {
        if (!v.isNumber()) return detail::FieldTypeError(ctx, "bool", v);
        // A number serves as a bool: 0 is false, and 1, -3 or 0.5 is true.
        out = v.number() != 0;
        return true;
    }
    static FieldValue Write(bool v) { return FieldValue::Bool(v); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const FieldValue& v, T& out, FieldContext& ctx) {
        if (!v.isNumber()) return detail::FieldTypeError(ctx, "integer", v);
        double d = v.number();
        // Integers are compared as integers, because a double cannot hold every 64-bit value: 2^53
        // + 1 would already be rounded. For uint8_t, 255 passes while 256 and -1 are refused.
        if (v.kind == FieldValue::Kind::Int) {
            // The upper test is made in uint64_t, since the maximum of an unsigned 64-bit type
            // does not fit int64_t. The v.i > 0 test keeps negative values from turning into huge
            // unsigned ones.
            if (v.i < int64_t(std::numeric_limits<T>::min()) ||
                (v.i > 0 && uint64_t(v.i) > uint64_t(std::numeric_limits<T>::max())))
                return detail::FieldTypeError(ctx, "integer in range", v);
            out = T(v.i);
            return true;
        }
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(d >= double(std::numeric_limits<T>::min()) && d <= double(std::numeric_limits<T>::max())))
            return detail::FieldTypeError(ctx, "integer in range", v);
        // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
        out = T(d);
        return true;
    }
    static FieldValue Write(T v) { return FieldValue::Int(int64_t(v)); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const FieldValue& v, T& out, FieldContext& ctx) {
        // The kind is tested directly and not through isNumber, so only integers and numbers pass;
        // a bool is refused.
        if (v.kind != FieldValue::Kind::Int && v.kind != FieldValue::Kind::Float)
            return detail::FieldTypeError(ctx, "enum number", v);
        out = T(std::underlying_type_t<T>(v.number()));
        return true;
    }
    static FieldValue Write(T v) { return FieldValue::Int(int64_t(v)); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const FieldValue& v, T& out, FieldContext& ctx) {
        if (!v.isNumber()) return detail::FieldTypeError(ctx, "number", v);
        out = T(v.number());
        return true;
    }
    static FieldValue Write(T v) { return FieldValue::Float(double(v)); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const FieldValue& v, std::string& out, FieldContext& ctx) {
        // Null reads as empty text, so a string field cannot tell the two apart;
        // std::optional<std::string> can.
        if (v.kind == FieldValue::Kind::Null) {
            out.clear();
            return true;
        }
        if (v.kind != FieldValue::Kind::String) return detail::FieldTypeError(ctx, "text", v);
        out = v.s;
        return true;
    }
    static FieldValue Write(const std::string& v) { return FieldValue::String(v); }
};

// Vectors, colours, quaternions and rects are lists of floats: [x, y, z], [r, g, b, a], ...
template <class T, int N>
struct FloatsCodec {
    static bool Read(const FieldValue& v, T& out, FieldContext& ctx) {
        // The copies below treat T as a bare array of N floats. Padding, a virtual table or an
        // extra member would break that, and this stops the build when the size differs.
        static_assert(sizeof(T) == N * sizeof(float));
        float tmp[N];
        if (!detail::ReadFloats(v, tmp, N, ctx, "list of numbers")) return false;
        // The list order is the order of the members in memory. Copying only after all N numbers
        // were read keeps out whole on failure.
        std::memcpy(static_cast<void*>(&out), tmp, sizeof tmp);
        return true;
    }
    static FieldValue Write(const T& v) {
        float tmp[N];
        std::memcpy(tmp, static_cast<const void*>(&v), sizeof tmp);
        return detail::WriteFloats(tmp, N);
    }
};
template <>
struct FieldCodec<Vector2> : FloatsCodec<Vector2, 2> {};
template <>
struct FieldCodec<Vector3> : FloatsCodec<Vector3, 3> {};
template <>
struct FieldCodec<Vector4> : FloatsCodec<Vector4, 4> {};
template <>
struct FieldCodec<Quaternion> : FloatsCodec<Quaternion, 4> {};
template <>
struct FieldCodec<Rect> : FloatsCodec<Rect, 4> {};
// A colour may also omit alpha ([r, g, b]).
template <>
struct FieldCodec<Color> {
    static bool Read(const FieldValue& v, Color& out, FieldContext& ctx) {
        // [1, 0.5, 0] becomes (1, 0.5, 0, 1). Every other length goes to the four-number path
        // below, whose error names 4 as the wanted count.
        if (v.kind == FieldValue::Kind::List && v.list.size() == 3) {
            float tmp[3];
            if (!detail::ReadFloats(v, tmp, 3, ctx, "colour")) return false;
            out = {tmp[0], tmp[1], tmp[2], 1.0f};
            return true;
        }
        float tmp[4];
        if (!detail::ReadFloats(v, tmp, 4, ctx, "colour")) return false;
        out = {tmp[0], tmp[1], tmp[2], tmp[3]};
        return true;
    }
    static FieldValue Write(const Color& c) {
        // Alpha is written even when it is 1, so a colour read from three numbers comes back as
        // four.
        float tmp[4] = {c.r, c.g, c.b, c.a};
        return detail::WriteFloats(tmp, 4);
    }
};

// A curve is its list of keys, each {"time", "value", "inTangent", "outTangent"} (a member left
// out is 0); the keys are put in time order. Wrap modes stay at their defaults.
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const FieldValue& v, AnimationCurve& out, FieldContext& ctx);
    static FieldValue Write(const AnimationCurve& c);
};

// A gradient is {"mode": 0 blend or 1 fixed, "colorKeys": [{"color": [r, g, b], "time"}],
// "alphaKeys": [{"alpha", "time"}]}; a member left out keeps its default (white, opaque).
template <>
struct FieldCodec<Gradient> {
    static bool Read(const FieldValue& v, Gradient& out, FieldContext& ctx);
    static FieldValue Write(const Gradient& g);
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static bool Read(const FieldValue& v, std::vector<T, A>& out, FieldContext& ctx) {
        // Null empties the list. A null inside a list is different: it goes to the element's
        // codec, which for text gives an empty string.
        if (v.kind == FieldValue::Kind::Null) {
            out.clear();
            return true;
        }
        if (v.kind != FieldValue::Kind::List) return detail::FieldTypeError(ctx, "list", v);
        std::vector<T, A> tmp(v.list.size());
        for (size_t k = 0; k < v.list.size(); ++k) {
            // Each element is read into its own variable, because an element of std::vector<bool>
            // is a proxy and cannot bind to the bool& that Read takes.
            T item{};
            if (!FieldCodec<T>::Read(v.list[k], item, ctx)) return false;
            tmp[k] = std::move(item);
        }
        // The old contents are replaced as a whole, and only after every element was read.
        out = std::move(tmp);
        return true;
    }
    static FieldValue Write(const std::vector<T, A>& v) {
        FieldValue x;
        x.kind = FieldValue::Kind::List;
        x.list.reserve(v.size());
        for (const auto& item : v) x.list.push_back(FieldCodec<T>::Write(item));
        return x;
    }
};

// A reference to a node (or a component on it) of the same template, or, in copies, to a
// live object (remapped into the copy when it lies in the copied tree).
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const FieldValue& v, Ref<T>& out, FieldContext& ctx) {
        switch (v.kind) {
            case FieldValue::Kind::Null:
                out = {};
                return true;
            case FieldValue::Kind::ObjectRef: {
                // Without a remap function the id is used as it is, so the field points to the
                // same object as the source. The result is not tested as in the node case below,
                // so an empty reference is accepted.
                ObjectId id = ctx.remap ? ctx.remap(v.object) : v.object;
                out = Ref<Object>(id).template as<T>();
                return true;
            }
            case FieldValue::Kind::NodeRef: {
                // A check has no nodes to look up, so the right kind is enough and out is left
                // alone.
                if (ctx.checkOnly) return true;
                // A context without a node resolver ends in the same error as a node that does not
                // exist.
                Ref<GameObject> go = ctx.resolveNode ? ctx.resolveNode(v.s) : Ref<GameObject>();
                if (!go) {
                    ctx.error = "reference to a missing node \"" + v.s + "\"";
                    return false;
                }
                // The branches are chosen at compile time because the last one converts a T
                // pointer to Component*, which would not compile for GameObject or Object. For a
                // GameObject field the component name in s2 is not looked at.
                if constexpr (std::is_same_v<T, GameObject>) {
                    out = go;
                } else if constexpr (std::is_same_v<T, Object>) {
                    // Any object: the node, or the component on it the reference names.
                    if (v.s2.empty()) {
                        out = go;
                    } else if (Component* c = detail::FindComponentByTypeName(*go, v.s2)) {
                        out = Ref<Object>(c);
                    } else {
                        ctx.error = "node \"" + v.s + "\" has no component " + v.s2;
                        return false;
                    }
                } else {
                    // Without a name the node's component of type T is taken. With one, the
                    // component is found by that name and then narrowed to T, so a component of
                    // another type ends in the same error as a missing one.
                    Component* c = v.s2.empty() ? static_cast<Component*>(go->template GetComponent<T>().get())
                                                : detail::FindComponentByTypeName(*go, v.s2);
                    out = Ref<Object>(c).template as<T>();
                    if (!out) {
                        ctx.error = "node \"" + v.s + "\" has no component " +
                                    (v.s2.empty() ? std::string("of the field's type") : v.s2);
                        return false;
                    }
                }
                return true;
            }
            default:
                return detail::FieldTypeError(ctx, "node reference", v);
        }
    }
    // The value holds the id of a live object and not a node path, so it is read back through the
    // ObjectRef case.
    static FieldValue Write(const Ref<T>& r) { return r ? FieldValue::Object(r.id()) : FieldValue::Null(); }
};

// A value a template may leave out: null keeps it empty, so the owner keeps its own default.
template <class T>
struct FieldCodec<std::optional<T>> {
    static bool Read(const FieldValue& v, std::optional<T>& out, FieldContext& ctx) {
        // Handled before the inner codec sees it, so null means "not given" even for types whose
        // own codec accepts null, such as text and lists.
        if (v.kind == FieldValue::Kind::Null) {
            out.reset();
            return true;
        }
        T value{};
        if (!FieldCodec<T>::Read(v, value, ctx)) return false;
        out = std::move(value);
        return true;
    }
    static FieldValue Write(const std::optional<T>& v) { return v ? FieldCodec<T>::Write(*v) : FieldValue::Null(); }
};

// An asset, resolved through the installed asset resolver.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static bool Read(const FieldValue& v, std::shared_ptr<T>& out, FieldContext& ctx) {
        if (v.kind == FieldValue::Kind::Null) {
            out.reset();
            return true;
        }
        if (v.kind != FieldValue::Kind::Asset) return detail::FieldTypeError(ctx, "asset", v);
        // A value made by Write carries the asset itself and needs no resolver. The cast from void
        // checks nothing, so the value must come from a field with the same asset type.
        if (v.asset) {
            out = std::static_pointer_cast<T>(v.asset);
            return true;
        }
        // Returns before the resolver is called, so a check neither loads assets nor warns about
        // missing ones.
        if (ctx.checkOnly) return true;
        // resolveAsset is a pointer to a callable, so both the pointer and the callable must be
        // set. typeid(T) tells the resolver which type the field wants, since the result comes
        // back as void.
        std::shared_ptr<void> a = ctx.resolveAsset && *ctx.resolveAsset ? (*ctx.resolveAsset)(v.s2, v.s, typeid(T)) : nullptr;
        if (!a) {
            // A missing asset leaves the field empty, as a missing reference would.
            detail::FieldWarning(ctx, "missing asset " + v.s2 + " \"" + v.s + "\"");
            out.reset();
            return true;
        }
        out = std::static_pointer_cast<T>(a);
        return true;
    }
    static FieldValue Write(const std::shared_ptr<T>& p) {
        if (!p) return FieldValue::Null();
        FieldValue x;
        x.kind = FieldValue::Kind::Asset;
        // Const is removed because shared_ptr<void> cannot point to a const object; the cast in
        // Read restores it. The value shares ownership, so the asset lives at least as long as the
        // value.
        x.asset = std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(p));
        return x;
    }
};

// Nested serialised structs: a plain struct lists its members once, next to it,
//
//   struct Entry { int id = 0; std::string label; };
//   CORV_STRUCT(Entry, engine::Member("id", &Entry::id), engine::Member("label", &Entry::label));
//
// and is then a field type (a JSON object of named values in templates); lists of them too.
template <class S>
struct StructMember {
    // The member's own type appears only inside the two functions, so members of different types
    // fit in one vector for S.
    std::string name;
    bool (*read)(const void* member, S& s, const FieldValue& v, FieldContext& ctx);
    FieldValue (*write)(const void* member, const S& s);
    // Held on the heap because a pointer to member cannot be converted to void*, while a pointer
    // to a stored one can.
    std::shared_ptr<const void> member;  // the pointer-to-member, type-erased
};

template <class S>
struct StructFields;  // specialised by CORV_STRUCT

// Builds the entry for one struct member, whose type M selects the codec. If M is itself a listed
// struct, its codec goes through its own entries in turn.
template <class S, class M>
StructMember<S> Member(std::string name, M S::*m) {
    StructMember<S> out;
    out.name = std::move(name);
    out.member = std::make_shared<M S::*>(m);
    // A lambda must capture nothing to become a plain function pointer, so the pointer to member
    // arrives through p. The cast has to name exactly the type stored by make_shared above.
    out.read = [](const void* p, S& s, const FieldValue& v, FieldContext& ctx) {
        return FieldCodec<M>::Read(v, s.*(*static_cast<M S::* const*>(p)), ctx);
    };
    out.write = [](const void* p, const S& s) { return FieldCodec<M>::Write(s.*(*static_cast<M S::* const*>(p))); };
    return out;
}

// Applies only where StructFields<S>::Get() exists, so CORV_STRUCT has to come before the first
// use of S as a field type.
template <class S>
struct FieldCodec<S, std::void_t<decltype(StructFields<S>::Get())>> {
    static bool Read(const FieldValue& v, S& out, FieldContext& ctx) {
        if (v.kind == FieldValue::Kind::Null) {
            out = S{};
            return true;
        }
        if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "structure", v);
        // Starts from the struct's own defaults and not from what out holds: for the Entry above,
        // {"label": "x"} sets id to 0 even if it was 7 before.
        S tmp{};
        const auto& members = StructFields<S>::Get();
        // Driven by the keys given, so an unknown key is an error while an absent member is not.
        // If a key occurs twice, the later value wins.
        for (const auto& [key, value] : v.map) {
            const StructMember<S>* m = nullptr;
            for (const auto& candidate : members)
                if (candidate.name == key) m = &candidate;
            if (!m) {
                ctx.error = "no member \"" + key + "\"";
                return false;
            }
            if (!m->read(m->member.get(), tmp, value, ctx)) {
                // Each level puts its key in front, which builds a path: "entry: id: expected
                // integer, got text".
                ctx.error = key + ": " + ctx.error;
                return false;
            }
        }
        out = std::move(tmp);
        return true;
    }
    static FieldValue Write(const S& s) {
        FieldValue x;
        x.kind = FieldValue::Kind::Map;
        // Members come out in the order they were listed, including those that still have their
        // default value.
        for (const auto& m : StructFields<S>::Get()) x.map.emplace_back(m.name, m.write(m.member.get(), s));
        return x;
    }
};

}  // namespace engine

// Use it at global scope, because it specialises a template of namespace engine by its qualified
// name. The member table is built at the first Get() and then shared by all reads and writes of
// the struct. The variable arguments take the whole comma-separated list of Member calls.
#define CORV_STRUCT(Struct, ...)                                                   \
    template <>                                                                   \
    struct engine::StructFields<Struct> {                                         \
        static const std::vector<engine::StructMember<Struct>>& Get() {           \
            static const std::vector<engine::StructMember<Struct>> kMembers{__VA_ARGS__}; \
            return kMembers;                                                      \
        }                                                                         \
    }
