#pragma once
// The transfer-over view's reward slots, shared by the panels that end a transfer: one copy of
// the slot effect under every slot (made once), and the routine that lights the slots one by one.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

class UILabel;
class UISprite;
namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

struct TransferOverView {
    // Spawns the slot effect under the first slot, only while effects is empty; when it has
    // loaded (and owner still exists) it becomes one hidden copy per slot in effects.
    static void DownLoadEffect(engine::Ref<engine::Behaviour> owner, const std::vector<engine::Ref<UISprite>>& slots,
                               std::vector<engine::Ref<engine::GameObject>>& effects);
    // Darkens and locks every slot, then every interval seconds lights the next one with its
    // effect copy and the completion sound. effects is read at each step (its copies may arrive
    // while the routine runs); it belongs to the behaviour running the routine, which the
    // routine never outlives.
    static engine::Routine PlaySlots(std::vector<engine::Ref<UISprite>> awd, std::vector<engine::Ref<UISprite>> sp,
                                     std::vector<engine::Ref<engine::GameObject>> locks,
                                     std::vector<engine::Ref<UILabel>> labels,
                                     const std::vector<engine::Ref<engine::GameObject>>* effects, float interval);
};
