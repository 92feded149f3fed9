#pragma once
// What an animator reports of the state a layer plays (or moves to).
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // of "Layer.state"
    int shortNameHash = 0;  // of "state"
    int tagHash = 0;
    float normalizedTime = 0;  // whole part: completed loops
    float length = 0;          // seconds of the clip
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    // Hash of a full path or short name, as the engine's name hash gives it.
    int nameHash() const { return fullPathHash; }
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // 0 to 1 over the transition
    float duration = 0;
    bool anyState = false;
};

}  // namespace engine
