#pragma once
// An animator controller: parameters, layers of states (name, tag, clip length, loop, speed,
// root motion, state behaviours) and transitions with conditions and exit times. Read from a
// JSON data asset:
//
//   {"parameters": [{"name": "Speed", "type": "float", "default": 0}, ...],   // float|int|bool|trigger
//    "layers": [{"name": "Base Layer", "defaultState": "ready",
//      "anyStateTransitions": [<transition>...],
//      "states": [{"name": "ready", "tag": "ready", "length": 1.0, "loop": true, "speed": 1,
//                  "rootMotion": [0, 0, 0], "behaviours": ["AnimatorHelp.AnimatorStateBehavior"],
//                  "transitions": [{"to": "attack", "hasExitTime": false, "exitTime": 0.9,
//                                   "duration": 0.1, "offset": 0, "canTransitionToSelf": true,
//                                   "conditions": [{"parameter": "Action", "mode": "Equals",
//                                                   "threshold": 20}]}]}]}]}
//
// Condition modes: If, IfNot (bool, trigger), Greater, Less (float, int), Equals, NotEqual (int).
// "to" names a state of the same layer; "" (or absent) returns to the layer's default state.
// Durations are seconds; exit times and offsets are normalized clip times.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {

// A float read as an int parameter: truncated, saturated at the int range, NaN as 0 (a plain
// cast of an out-of-range float is undefined).
inline int AnimatorIntOf(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return int(v);
}

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = -1;  // index into parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destination = -1;  // state index in the layer; -1 the layer's default state
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = true;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "Layer.state"
    int tagHash = 0;
    float length = 1;  // seconds of the clip
    bool loop = false;
    float speed = 1;
    Vector3 rootMotion;  // root displacement per second of clip time, in the object's space
    std::vector<std::string> behaviours;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    int defaultState = 0;
    float defaultWeight = 1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

class RuntimeAnimatorController : public Asset {
public:
    RuntimeAnimatorController(std::string name, Bytes bytes = {});

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    int FindParameter(int nameHash) const;
    int FindState(int layer, int hash) const;  // by short name or full path hash; -1 when none

    // The controller of a JSON document; null with the reason in error when it is malformed.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(std::string name, const nlohmann::json& doc,
                                                               std::string& error);
    // The same from the bytes of a data asset.
    static std::shared_ptr<RuntimeAnimatorController> FromBytes(std::string name, Bytes bytes, std::string& error);

    // Limits on what a data asset may declare.
    static constexpr size_t kMaxParameters = 1024;
    static constexpr size_t kMaxLayers = 64;
    static constexpr size_t kMaxStates = 4096;
    static constexpr size_t kMaxTransitions = 256;
};

}  // namespace engine
