#pragma once
// Makes item cells from the bag-item template that the preloader sets.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GuiBagItemTools : public engine::Behaviour {
public:
    static inline GuiBagItemTools* instance = nullptr;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // `column` cells under tf at (i x width, 0, 0), scale 1; none without a template.
    std::vector<engine::Ref<GuiBagItem>> CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column, float width);
    // Copies of the template's object under tf at (i x width, 0, 0), scale 1.
    static std::vector<engine::Ref<GuiBagItem>> CreateFrom(engine::Ref<GuiBagItem> templateBg,
                                                           engine::Ref<engine::Transform> tf, int column, float width);

    engine::Ref<engine::GameObject> guiBagItem;
};
