#pragma once
// The factory of item cells made at run time: holds the cell template (the preloader sets it
// once the bag-item template has loaded) and makes cells alone, in a row or column, or a grid.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class BagItemDiret : int { horizontal = 0, vertical = 1 };
enum class BagItemStartingPoint : int { center = 0, left = 1, right = 2, up = 3, down = 4 };

class GuiBagItemTools : public engine::Behaviour {
public:
    // The single factory; none before its object has started (a later one replaces it).
    static GuiBagItemTools* instance() {
        CORV_HOTFIX_HOOK(GuiBagItemTools*, "__GuiBagItemTools__get_instance_GuiBagItemTools__Delegate", nullptr);
        return _instance;
    }
    void Awake() override {
        CORV_HOTFIX_HOOK(void, "__GuiBagItemTools__Awake_Void__Delegate", this);
        _instance = this;
    }
    void OnDestroy() override {
        CORV_HOTFIX_HOOK(void, "__GuiBagItemTools__OnDestroy_Void__Delegate", this);
        if (_instance == this) _instance = nullptr;
    }

    engine::Ref<GuiBagItem> CreateGuiBagItem(engine::Ref<engine::Transform> parent);
    // A row from the parent's origin: cell i at (i x width, 0, 0).
    std::vector<engine::Ref<GuiBagItem>> CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column, float width);
    // A row or column placed by its pivot, every cell moved by the offset.
    std::vector<engine::Ref<GuiBagItem>> CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column, float width,
                                                           BagItemDiret direct, BagItemStartingPoint pivot,
                                                           engine::Vector3 vec3Offset = engine::Vector3::zero());
    // A grid, rows growing downwards: index r x column + c at (c x width, -r x height, 0).
    std::vector<engine::Ref<GuiBagItem>> CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column, float width,
                                                           int row, float height);

    // Copies of a panel's own cell under tf at (i x width, 0, 0), scale 1 (UIUtility's grids).
    static std::vector<engine::Ref<GuiBagItem>> CreateFrom(engine::Ref<GuiBagItem> templateBg,
                                                           engine::Ref<engine::Transform> tf, int column, float width);

    engine::Ref<engine::GameObject> guiBagItem;

private:
    // One cell at a local position, scale one; none (logged) without a template.
    engine::Ref<GuiBagItem> Make(const engine::Ref<engine::Transform>& parent, engine::Vector3 at);
    static inline GuiBagItemTools* _instance = nullptr;
};
