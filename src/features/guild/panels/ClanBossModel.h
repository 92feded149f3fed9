#pragma once
// The turnable boss model the guild boss pages and the ancient boss cards share: the boss of a
// scene-monster row shown in a model holder with its entrance action, and turned by dragging.
// Each page keeps its own last shown boss and turning component; this class holds the steps.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/GuiModelBag.h"

class UIDragRotation;
struct T_base_scene_monster;
namespace engine {
class GameObject;
}

class ClanBossModel {
public:
    // The animator's "Action" value of the entrance, and the idle value it returns to.
    static constexpr int kEntranceAction = 10000, kIdleAction = -1;
    static constexpr uint32_t kEntranceMs = 100;
    // Model scale against the model row's UISCALE: on a page, on an ancient boss card.
    static constexpr float kPageScale = 0.75f, kCardScale = 0.6f;
    // Drag deltas are slowed by this much before they turn the model.
    static constexpr float kDragDivisor = 3.0f;

    // How a page finds its turning component on the holder's first child: take the one the
    // child has (adding one when it has none), or always add one.
    enum class RotationFind { TakeOrAdd, Add };

    // Shows mon's model in holder unless it is the one shown (lastMonId). The page forgets its
    // turning component and remembers mon even when the boss has no model row. True when the
    // holder was asked for a model.
    static bool Spawn(const engine::Ref<GuiModelBag>& holder, const T_base_scene_monster* mon, int& lastMonId,
                      engine::Ref<UIDragRotation>& dragRotate, float scaleFactor,
                      const GuiModelBag::ModelLoaded& loaded);
    // Entrance action on the model's animator, back to idle kEntranceMs later.
    static void PlayEntrance(const engine::Ref<engine::GameObject>& model);
    // The loaded callback the pages hand to the holder.
    static void OnModelLoaded(int guid, engine::Ref<engine::GameObject> model, const std::string& bindPoint);
    // Turns the model by the drag delta, finding the turning component first when there is none.
    static void Turn(const engine::Ref<GuiModelBag>& holder, engine::Ref<UIDragRotation>& dragRotate,
                     engine::Vector2 delta, RotationFind find);
};
