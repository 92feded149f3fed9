/*
 * Implements the parts of field conversion that need no template: error texts, lists of floats,
 * component lookup by type name, and the curve and gradient codecs. A failing reader puts its
 * reason in ctx.error and returns false, and outer readers may put a position in front of that
 * reason. The curve and gradient readers collect keys in local variables and change the target
 * only once the whole value has been accepted, so a bad value leaves the old one in place.
 */
#include "engine/object/FieldCodec.h"

#include <cmath>
#include <iterator>

#include "engine/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/object/Component.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

// The table is indexed by the enum's number, so its order must follow FieldValue::Kind. A kind
// past its end gives "?" instead of reading beyond the array.
const char* FieldKindName(FieldValue::Kind k) {
    static constexpr const char* kNames[] = {"null",   "bool",      "integer",    "number", "text",
                                             "list",   "structure", "node reference", "object", "asset"};
    auto i = size_t(k);
    return i < std::size(kNames) ? kNames[i] : "?";
}

namespace detail {

// Returns false in every case, so a reader can report the error and fail in one return statement.
bool FieldTypeError(FieldContext& ctx, const char* wanted, const FieldValue& v) {
    ctx.error = std::string("expected ") + wanted + ", got " + FieldKindName(v.kind);
    return false;
}

// The count must match exactly: two entries for a four-part colour give "expected colour of 4, got
// list of 2". A bad entry further on leaves the earlier ones already written to out, so callers
// pass a temporary array.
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

// Returns the first match in the object's component order. An unknown type name and an object
// without such a component both give nullptr.
Component* FindComponentByTypeName(GameObject& go, std::string_view typeName) {
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (!wanted) return nullptr;
    for (Component* c : go.components()) {
        const TypeInfo* t = c->GetTypeInfo();
        if (t && t->IsSubclassOf(*wanted)) return c;
    }
    return nullptr;
}

// Only logs; ctx.error stays as it was, so the read that warns can still succeed.
void FieldWarning(const FieldContext& ctx, const std::string& message) {
    LogWarningF("{}: {}", ctx.source, message);
}

}  // namespace detail

namespace {

// The order is shared with the parts arrays in ReadKeyframe and Write and with the arguments of
// the Keyframe constructor. Change them together.
constexpr const char* kKeyMembers[] = {"time", "value", "inTangent", "outTangent"};

bool ReadKeyframe(const FieldValue& v, Keyframe& out, FieldContext& ctx) {
    if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "keyframe", v);
    float parts[4] = {0, 0, 0, 0};
    for (const auto& [name, value] : v.map) {
        // The index found here is also the slot in parts. {"time": 1, "value": 2} fills slots 0
        // and 1 and gives Keyframe(1, 2, 0, 0).
        size_t k = 0;
        while (k < std::size(kKeyMembers) && name != kKeyMembers[k]) ++k;
        if (k == std::size(kKeyMembers)) {
            ctx.error = "keyframe: no member \"" + name + "\"";
            return false;
        }
        if (!value.isNumber()) return detail::FieldTypeError(ctx, "number", value);
        // Narrowed before the finite test, so a number too large for a float, such as 1e300, is
        // caught as infinite.
        parts[k] = float(value.number());
        // A NaN or infinite key would poison every evaluation of the curve.
        if (!std::isfinite(parts[k])) {
            ctx.error = "keyframe: " + name + " is not a finite number";
            return false;
        }
    }
    out = Keyframe(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

}  // namespace

bool FieldCodec<AnimationCurve>::Read(const FieldValue& v, AnimationCurve& out, FieldContext& ctx) {
    if (v.kind == FieldValue::Kind::Null) {
        out = AnimationCurve();
        return true;
    }
    if (v.kind != FieldValue::Kind::List) return detail::FieldTypeError(ctx, "list of keyframes", v);
    std::vector<Keyframe> keys(v.list.size());
    for (size_t k = 0; k < v.list.size(); ++k) {
        if (!ReadKeyframe(v.list[k], keys[k], ctx)) {
            // Puts the key's index in front, so an error in the third key starts with "[2]".
            ctx.error = "[" + std::to_string(k) + "] " + ctx.error;
            return false;
        }
    }
    out.SetKeys(std::move(keys));
    return true;
}

FieldValue FieldCodec<AnimationCurve>::Write(const AnimationCurve& c) {
    FieldValue x;
    x.kind = FieldValue::Kind::List;
    x.list.reserve(c.keys().size());
    for (const Keyframe& key : c.keys()) {
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        // Every member is written, zeros included, under the names that ReadKeyframe accepts.
        const float parts[4] = {key.time, key.value, key.inTangent, key.outTangent};
        for (size_t k = 0; k < std::size(kKeyMembers); ++k) m.map.emplace_back(kKeyMembers[k], FieldValue::Float(parts[k]));
        x.list.push_back(std::move(m));
    }
    return x;
}

namespace {

// One key of a gradient: its value member (a colour or an alpha) and its time.
template <class Key, class Value>
bool ReadGradientKeys(const FieldValue& v, const char* valueName, Value Key::*value, std::vector<Key>& out,
                      FieldContext& ctx) {
    // The pointer to member lets one reader serve colour and alpha keys. On failure out may hold
    // part of the list, so it must not be the live gradient.
    if (v.kind != FieldValue::Kind::List) return detail::FieldTypeError(ctx, "list of gradient keys", v);
    // A given list replaces the default keys and does not add to them.
    out.clear();
    for (const FieldValue& item : v.list) {
        if (item.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "gradient key", item);
        Key key;
        for (const auto& [name, member] : item.map) {
            if (name == "time") {
                if (!member.isNumber() || !std::isfinite(member.number()))
                    return detail::FieldTypeError(ctx, "finite number", member);
                key.time = float(member.number());
            } else if (name == valueName) {
                if (!FieldCodec<Value>::Read(member, key.*value, ctx)) return false;
            } else {
                ctx.error = std::string("gradient key: no member \"") + name + "\"";
                return false;
            }
        }
        out.push_back(key);
    }
    return true;
}

}  // namespace

bool FieldCodec<Gradient>::Read(const FieldValue& v, Gradient& out, FieldContext& ctx) {
    if (v.kind == FieldValue::Kind::Null) {
        out = Gradient();
        return true;
    }
    if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "gradient", v);
    Gradient g;
    // Starting from a new gradient's own keys is what keeps the defaults: a map with only "mode"
    // hands these lists back unchanged.
    std::vector<GradientColorKey> colours = g.colorKeys();
    std::vector<GradientAlphaKey> alphas = g.alphaKeys();
    for (const auto& [name, member] : v.map) {
        if (name == "mode") {
            // The comparison is exact, so 0.5 and 2 are refused and not rounded to a mode.
            if (!member.isNumber() || (member.number() != 0 && member.number() != 1))
                return detail::FieldTypeError(ctx, "gradient mode 0 or 1", member);
            g.mode = member.number() == 0 ? Gradient::Mode::Blend : Gradient::Mode::Fixed;
        } else if (name == "colorKeys") {
            if (!ReadGradientKeys(member, "color", &GradientColorKey::color, colours, ctx)) return false;
        } else if (name == "alphaKeys") {
            if (!ReadGradientKeys(member, "alpha", &GradientAlphaKey::alpha, alphas, ctx)) return false;
        } else {
            ctx.error = "gradient: no member \"" + name + "\"";
            return false;
        }
    }
    // Both lists are set together after the loop, so the order of the members in the map does not
    // matter.
    g.SetKeys(std::move(colours), std::move(alphas));
    out = std::move(g);
    return true;
}

FieldValue FieldCodec<Gradient>::Write(const Gradient& g) {
    FieldValue x;
    x.kind = FieldValue::Kind::Map;
    // These numbers must agree with Read: 0 is Blend, and everything else is written as 1.
    x.map.emplace_back("mode", FieldValue::Int(g.mode == Gradient::Mode::Blend ? 0 : 1));
    FieldValue colours = FieldValue::List({});
    for (const GradientColorKey& k : g.colorKeys()) {
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        m.map.emplace_back("color", FieldCodec<Color>::Write(k.color));
        m.map.emplace_back("time", FieldValue::Float(k.time));
        colours.list.push_back(std::move(m));
    }
    FieldValue alphas = FieldValue::List({});
    for (const GradientAlphaKey& k : g.alphaKeys()) {
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        m.map.emplace_back("alpha", FieldValue::Float(k.alpha));
        m.map.emplace_back("time", FieldValue::Float(k.time));
        alphas.list.push_back(std::move(m));
    }
    x.map.emplace_back("colorKeys", std::move(colours));
    x.map.emplace_back("alphaKeys", std::move(alphas));
    return x;
}

}  // namespace engine
