#pragma once
// The success effect of the forging pages and the panel: loaded once under an item cell, then
// replayed by hiding it and showing it again after a 300 ms one-shot timer of the frame timer heap.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ForgeEffect {
public:
    static constexpr const char* kName = "ui_bao";
    static constexpr uint32_t kReplayMs = 300;

    // Hides eff and starts the timer that shows it again; the new timer's id goes to timerId
    // (an earlier pending timer still fires and shows it too).
    static void Replay(engine::Ref<engine::GameObject> eff, uint32_t& timerId);
    // Loads the effect under parent through the forging data object; loaded is called with it
    // once it has loaded (not at all when loading fails).
    static void Load(engine::Ref<engine::Transform> parent, std::function<void(engine::Ref<engine::GameObject>)> loaded);
    // Removes a pending timer (0: none) and clears the id.
    static void Cancel(uint32_t& timerId);
    static void Hide(const engine::Ref<engine::GameObject>& eff);
};
