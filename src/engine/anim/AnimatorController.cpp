/*
 * Turns an animator controller document into a RuntimeAnimatorController and answers its hash
 * lookups. FromBytes parses the stored bytes and hands the document to FromJson, where a Reader
 * fills the parameters first and the layers second, because conditions are stored as indexes into
 * the finished parameter list. Names are resolved while loading: transitions and default states
 * become state indexes within their own layer. Reading stops at the first problem, and the caller
 * then gets null and a message that says where it is. The decoder registered here brings bundled
 * controllers in through the same path.
 */
#include "engine/anim/AnimatorController.h"

#include <array>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The view does not own its text; the tables below point it at string literals, which live as long
// as the program.
struct NamedValue {
    std::string_view name;
    int value;
};
constexpr std::array<NamedValue, 4> kParameterTypes{{{"float", int(AnimatorControllerParameterType::Float)},
                                                     {"int", int(AnimatorControllerParameterType::Int)},
                                                     {"bool", int(AnimatorControllerParameterType::Bool)},
                                                     {"trigger", int(AnimatorControllerParameterType::Trigger)}}};
constexpr std::array<NamedValue, 6> kConditionModes{{{"If", int(AnimatorConditionMode::If)},
                                                     {"IfNot", int(AnimatorConditionMode::IfNot)},
                                                     {"Greater", int(AnimatorConditionMode::Greater)},
                                                     {"Less", int(AnimatorConditionMode::Less)},
                                                     {"Equals", int(AnimatorConditionMode::Equals)},
                                                     {"NotEqual", int(AnimatorConditionMode::NotEqual)}}};

// Matching is exact and case-sensitive, so "If" is found but "if" is not. On a miss out keeps its
// old value, so callers must test the result before casting it to the enum.
template <size_t N>
bool Lookup(const std::array<NamedValue, N>& table, std::string_view name, int& out) {
    for (auto& e : table)
        if (e.name == name) {
            out = e.value;
            return true;
        }
    return false;
}

// Reads the parts of a controller document; the first problem stops it with a message that
// names where it is.
class Reader {
public:
    // Keeps a reference, so the caller's string must outlive the Reader. It is written only on
    // failure.
    explicit Reader(std::string& error) : error_(error) {}

    // Returns false so that a check can report and leave in one statement, as in return Fail(...).
    bool Fail(const std::string& where, const std::string& what) {
        error_ = where + ": " + what;
        return false;
    }

    // Only a missing key takes the default. A key that is present with another type, null
    // included, is an error. On success out is finite, which the range checks of the callers rely
    // on.
    bool Number(const json& obj, const char* key, float def, float& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            out = def;
            return true;
        }
        if (!it->is_number()) return Fail(where, std::string("\"") + key + "\" must be a number");
        out = it->get<float>();
        // The document may hold a number too large for a float, such as 1e39, so the test is made
        // on the converted value.
        if (!std::isfinite(out)) return Fail(where, std::string("\"") + key + "\" must be finite");
        return true;
    }
    bool Flag(const json& obj, const char* key, bool def, bool& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            out = def;
            return true;
        }
        if (!it->is_boolean()) return Fail(where, std::string("\"") + key + "\" must be true or false");
        out = it->get<bool>();
        return true;
    }
    // With required false a missing key gives an empty text, the same result as "". Required asks
    // only that the key is there: an empty text still passes, and a value of another type fails
    // either way.
    bool Text(const json& obj, const char* key, std::string& out, const std::string& where, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) return Fail(where, std::string("missing \"") + key + "\"");
            out.clear();
            return true;
        }
        if (!it->is_string()) return Fail(where, std::string("\"") + key + "\" must be a text");
        out = it->get<std::string>();
        return true;
    }
    // Returns null only after an error has been written. A missing key gives a shared empty list,
    // so callers loop over it without a special case. The pointer otherwise leads into the
    // document, which must stay alive and unchanged while it is used.
    const json* List(const json& obj, const char* key, size_t max, const std::string& where) {
        static const json empty = json::array();
        auto it = obj.find(key);
        if (it == obj.end()) return &empty;
        if (!it->is_array()) {
            Fail(where, std::string("\"") + key + "\" must be a list");
            return nullptr;
        }
        // Exactly max entries are still accepted.
        if (it->size() > max) {
            Fail(where, std::string("too many entries in \"") + key + "\"");
            return nullptr;
        }
        return &*it;
    }

    bool Parameters(const json& doc, RuntimeAnimatorController& c) {
        const json* list = List(doc, "parameters", RuntimeAnimatorController::kMaxParameters, "controller");
        if (!list) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& p = (*list)[i];
            std::string where = "parameter " + std::to_string(i);
            if (!p.is_object()) return Fail(where, "must be an object");
            AnimatorControllerParameter out;
            std::string type;
            if (!Text(p, "name", out.name, where, true) || !Text(p, "type", type, where, true)) return false;
            int t = 0;
            if (!Lookup(kParameterTypes, type, t)) return Fail(where, "unknown type \"" + type + "\"");
            out.type = AnimatorControllerParameterType(t);
            out.nameHash = Animator::StringToHash(out.name);
            // The comparison is by hash, as all later lookups are, so two different names with the
            // same hash are refused too. The entry is added only at the end of the loop, so it is
            // never compared with itself.
            if (c.FindParameter(out.nameHash) >= 0) return Fail(where, "duplicate name \"" + out.name + "\"");
            auto def = p.find("default");
            if (def != p.end()) {
                // Float and int parameters both fill the float and the int default from the same
                // number. Bool and trigger parameters take true or false instead, so a trigger may
                // start out set.
                if (out.type == AnimatorControllerParameterType::Float || out.type == AnimatorControllerParameterType::Int) {
                    if (!def->is_number()) return Fail(where, "\"default\" must be a number");
                    out.defaultFloat = def->get<float>();
                    if (!std::isfinite(out.defaultFloat)) return Fail(where, "\"default\" must be finite");
                    out.defaultInt = AnimatorIntOf(out.defaultFloat);
                } else {
                    if (!def->is_boolean()) return Fail(where, "\"default\" must be true or false");
                    out.defaultBool = def->get<bool>();
                }
            }
            c.parameters.push_back(std::move(out));
        }
        return true;
    }

    // Serves the transitions of one state and the any-state transitions of a layer; key and where
    // tell them apart, giving messages such as layer 0 state "Run" transition 1 or layer 0
    // transition 1. The name list must already be complete for the layer, and the parameters of c
    // must already be read.
    bool Transitions(const json& owner, const char* key, const std::vector<std::string>& stateNames,
                     const RuntimeAnimatorController& c, std::vector<AnimatorStateTransition>& out,
                     const std::string& where) {
        const json* list = List(owner, key, RuntimeAnimatorController::kMaxTransitions, where);
        if (!list) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& t = (*list)[i];
            std::string w = where + " transition " + std::to_string(i);
            if (!t.is_object()) return Fail(w, "must be an object");
            AnimatorStateTransition tr;
            std::string to;
            if (!Text(t, "to", to, w, false)) return false;
            // A missing or empty "to" is accepted and leaves destination at its initial value.
            if (!to.empty()) {
                // State names are unique within a layer, so at most one matches, and its position
                // is the index stored. With the states Idle, Run and Jump, "Run" gives 1.
                for (size_t s = 0; s < stateNames.size(); ++s)
                    if (stateNames[s] == to) tr.destination = int(s);
                if (tr.destination < 0) return Fail(w, "no state \"" + to + "\"");
            }
            if (!Flag(t, "hasExitTime", false, tr.hasExitTime, w) || !Number(t, "exitTime", 1, tr.exitTime, w) ||
                !Number(t, "duration", 0, tr.duration, w) || !Number(t, "offset", 0, tr.offset, w) ||
                !Flag(t, "canTransitionToSelf", true, tr.canTransitionToSelf, w))
                return false;
            // Both values are known to be finite here, so a NaN cannot slip past these
            // comparisons. Zero is allowed for both.
            if (tr.duration < 0 || tr.exitTime < 0) return Fail(w, "negative duration or exit time");
            const json* conds = List(t, "conditions", 64, w);
            if (!conds) return false;
            for (size_t k = 0; k < conds->size(); ++k) {
                const json& cj = (*conds)[k];
                std::string wc = w + " condition " + std::to_string(k);
                if (!cj.is_object()) return Fail(wc, "must be an object");
                std::string param, mode;
                if (!Text(cj, "parameter", param, wc, true) || !Text(cj, "mode", mode, wc, true)) return false;
                AnimatorCondition cond;
                // Stores the position in c.parameters rather than the hash, so that list must not
                // be reordered or shortened once transitions refer to it.
                cond.parameter = c.FindParameter(Animator::StringToHash(param));
                if (cond.parameter < 0) return Fail(wc, "no parameter \"" + param + "\"");
                int m = 0;
                if (!Lookup(kConditionModes, mode, m)) return Fail(wc, "unknown mode \"" + mode + "\"");
                cond.mode = AnimatorConditionMode(m);
                if (!Number(cj, "threshold", 0, cond.threshold, wc)) return false;
                tr.conditions.push_back(cond);
            }
            // A transition without exit time needs a condition, or it would fire every frame.
            if (!tr.hasExitTime && tr.conditions.empty()) return Fail(w, "needs an exit time or a condition");
            out.push_back(std::move(tr));
        }
        return true;
    }

    // Goes through each layer's states twice: first for the names, then for the contents. A
    // transition can therefore lead to a state that stands later in the list.
    bool Layers(const json& doc, RuntimeAnimatorController& c) {
        const json* list = List(doc, "layers", RuntimeAnimatorController::kMaxLayers, "controller");
        if (!list) return false;
        if (list->empty()) return Fail("controller", "has no layers");
        size_t total = 0;
        for (size_t li = 0; li < list->size(); ++li) {
            const json& lj = (*list)[li];
            std::string where = "layer " + std::to_string(li);
            if (!lj.is_object()) return Fail(where, "must be an object");
            AnimatorControllerLayer layer;
            if (!Text(lj, "name", layer.name, where, true)) return false;
            // Without a "weight" the first layer gets 1 and each further layer 0.
            if (!Number(lj, "weight", li == 0 ? 1.0f : 0.0f, layer.defaultWeight, where)) return false;
            const json* states = List(lj, "states", RuntimeAnimatorController::kMaxStates, where);
            if (!states) return false;
            if (states->empty()) return Fail(where, "has no states");
            total += states->size();
            // List limits a single layer; this limits the sum over all layers. If the limit were
            // 10, two layers of 6 states would each pass List, but the second would bring the
            // total to 12 and fail here.
            if (total > RuntimeAnimatorController::kMaxStates) return Fail(where, "too many states");
            std::vector<std::string> names;
            for (size_t si = 0; si < states->size(); ++si) {
                const json& sj = (*states)[si];
                std::string w = where + " state " + std::to_string(si);
                if (!sj.is_object()) return Fail(w, "must be an object");
                std::string name;
                if (!Text(sj, "name", name, w, true)) return false;
                // Names must be unique per layer because transitions and the default state find
                // their target by name. The same name in another layer is fine.
                for (auto& n : names)
                    if (n == name) return Fail(w, "duplicate state \"" + name + "\"");
                names.push_back(name);
            }
            for (size_t si = 0; si < states->size(); ++si) {
                const json& sj = (*states)[si];
                std::string w = where + " state \"" + names[si] + "\"";
                AnimatorState st;
                st.name = names[si];
                if (!Text(sj, "tag", st.tag, w, false) || !Number(sj, "length", 1, st.length, w) ||
                    !Flag(sj, "loop", false, st.loop, w) || !Number(sj, "speed", 1, st.speed, w))
                    return false;
                // A length of 0 is refused as well as a negative one, so every loaded state lasts
                // some time.
                if (st.length <= 0) return Fail(w, "length must be above 0");
                st.shortNameHash = Animator::StringToHash(st.name);
                // The path is the layer name, a dot and the state name: state Run in layer Base is
                // hashed as "Base.Run". FindState accepts this hash or the short one.
                st.fullPathHash = Animator::StringToHash(layer.name + "." + st.name);
                st.tagHash = Animator::StringToHash(st.tag);
                // Optional; without the key the state keeps its initial root motion. When present
                // it must be exactly three finite numbers, taken as x, y and z.
                if (auto rm = sj.find("rootMotion"); rm != sj.end()) {
                    if (!rm->is_array() || rm->size() != 3 || !(*rm)[0].is_number() || !(*rm)[1].is_number() ||
                        !(*rm)[2].is_number())
                        return Fail(w, "\"rootMotion\" must be three numbers");
                    st.rootMotion = Vector3((*rm)[0].get<float>(), (*rm)[1].get<float>(), (*rm)[2].get<float>());
                    if (!std::isfinite(st.rootMotion.x) || !std::isfinite(st.rootMotion.y) || !std::isfinite(st.rootMotion.z))
                        return Fail(w, "\"rootMotion\" must be finite");
                }
                const json* behaviours = List(sj, "behaviours", 32, w);
                if (!behaviours) return false;
                for (auto& b : *behaviours) {
                    // Only the names are kept. Whether a behaviour of that name exists is not
                    // checked here.
                    if (!b.is_string()) return Fail(w, "behaviour names must be texts");
                    st.behaviours.push_back(b.get<std::string>());
                }
                // Passes only this layer's names, so a transition cannot lead into another layer.
                if (!Transitions(sj, "transitions", names, c, st.transitions, w)) return false;
                layer.states.push_back(std::move(st));
            }
            std::string def;
            if (!Text(lj, "defaultState", def, where, false)) return false;
            if (!def.empty()) {
                // Set to -1 so that a name that is not found shows up below. Without a
                // "defaultState" the layer's initial value stays.
                layer.defaultState = -1;
                for (size_t s = 0; s < names.size(); ++s)
                    if (names[s] == def) layer.defaultState = int(s);
                if (layer.defaultState < 0) return Fail(where, "no default state \"" + def + "\"");
            }
            if (!Transitions(lj, "anyStateTransitions", names, c, layer.anyStateTransitions, where)) return false;
            c.layers.push_back(std::move(layer));
        }
        return true;
    }

private:
    std::string& error_;
};

// Controllers in bundles decode to this class rather than to a plain JSON document.
const bool g_decoderRegistered = [] {
    // Runs once during static initialisation; the returned true only gives the constant a value to
    // hold.
    assets::RegisterDecoder(AssetKind::AnimatorController,
                            [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
                                return RuntimeAnimatorController::FromBytes(std::move(name), std::move(bytes), error);
                            });
    return true;
}();

}  // namespace

RuntimeAnimatorController::RuntimeAnimatorController(std::string name, Bytes bytes)
    : Asset(std::move(name), AssetKind::AnimatorController, std::move(bytes)) {}

// Returns the position in parameters, or -1 when no parameter has the hash. The Reader also calls
// it on a half-filled controller, where it sees just the parameters added so far.
int RuntimeAnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return int(i);
    return -1;
}

// A layer outside the range gives -1, the same as an unknown state. The short name and the full
// path are tested together for each state, and the first state that matches either one wins.
int RuntimeAnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || size_t(layer) >= layers.size()) return -1;
    const auto& states = layers[size_t(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return int(i);
    return -1;
}

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(std::string name, const json& doc,
                                                                               std::string& error) {
    if (!doc.is_object()) {
        error = "animator controller \"" + name + "\": the document must be an object";
        return nullptr;
    }
    auto c = std::make_shared<RuntimeAnimatorController>(name);
    Reader r(error);
    // Parameters must come first: the conditions read by Layers look them up in c. If either
    // fails, the partly filled controller is dropped and never reaches the caller.
    if (!r.Parameters(doc, *c) || !r.Layers(doc, *c)) {
        // Puts the controller's name before the Reader's message, for example: animator controller
        // "Hero": layer 0 state 2: missing "name".
        error = "animator controller \"" + name + "\": " + error;
        return nullptr;
    }
    return c;
}

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromBytes(std::string name, Bytes bytes,
                                                                                std::string& error) {
    auto doc = JsonAsset::Parse(bytes, error);
    if (!doc) {
        error = "animator controller \"" + name + "\": " + error;
        return nullptr;
    }
    // The name is passed as a copy because it is needed again below. On failure FromJson has
    // already put the controller's name in the message, so it is not added a second time.
    auto c = FromJson(name, *doc, error);
    if (!c) return nullptr;
    // Keep the stored bytes, as every asset does.
    auto out = std::make_shared<RuntimeAnimatorController>(std::move(name), std::move(bytes));
    // FromJson built its controller without the bytes, so the parsed lists are moved into the one
    // that holds them. Indexes inside them stay valid because the order does not change.
    out->parameters = std::move(c->parameters);
    out->layers = std::move(c->layers);
    return out;
}

}  // namespace engine
