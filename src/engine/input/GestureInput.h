#pragma once
// The touch-gesture input's switches that the game sets. So far only its compatibility with
// the UI: whether gestures are also recognised over UI widgets.
namespace engine {

struct GestureInput {
    static inline bool uiCompatibility = false;
};

}  // namespace engine
