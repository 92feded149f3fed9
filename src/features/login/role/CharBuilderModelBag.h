#pragma once
// The role list's preview model: the base model of a career and sex dressed with the role's
// parts and fashions, turned by dragging its area, its animator's one-shot action cleared when
// the state changes, and an idle cycle (idle, a funny idle after 6 to 9 s, idle again).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/ModelEquipInfo.h"

class CharacterGene;
class UIDragRotation;
namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class CharBuilderModelBag : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    CharBuilderModelBag();
    ~CharBuilderModelBag() override;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<CharacterGene> characterGene;
    engine::Ref<engine::Transform> BaseModel;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> dragObj;
    int32_t _showbaseModelID = 0;
    int32_t _showClothStyle = 0, _showRightWeaponStyle = 0, _showWingsStyle = 0, _showLeftWeaponStyle = 0,
            _showToufaStyle = 0, _showTailStyle = 0, _showGloveStyle = 0;
    std::vector<int32_t> _fashionIDList;
    float _showScale = 150.0f;
    float _showZ = 0;
    bool _playShowWhenSpawned = false;
    engine::Ref<UIDragRotation> _dragRotate;
    int32_t preStateHashId = 0;
    uint32_t funnyIdleTimer = 0, idleTimer = 0;

    // Replaces the current model; doneAction runs once the new base model has loaded and been
    // dressed, or once it is known that it cannot load (the bag then shows no model), so that
    // its owner never waits for a model that will not come. PlayFunnyIdle is not used.
    void SpawnCharModel(engine::Ref<engine::Transform> parent, ModelEquipInfo equipInfo,
                        const std::vector<int32_t>* fashionIDList, float scale, Action doneAction, float posZ,
                        bool playShowWhenSpawned, bool PlayFunnyIdle);
    void DestroyOld();
    void LoadCharBaseModelSuccess(int guid, engine::Ref<engine::GameObject> go, const std::string& bindpoint);
    void ModelInitialed(float scale, float rotate, float posY, float posZ);
    void LoadWeaponSucceed();
    void PlayShowAnim();
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos);
    void RoleStartIde();
    void RoleStartFunnyIdle();
    void DeleteFunnyIdleIdleTimer();
    void Clear();
    // The last build ended without a model (no model-show row, or its asset could not load).
    bool modelMissing() const {
        CORV_HOTFIX_HOOK(bool, "__CharBuilderModelBag__modelMissing_Boolean__Delegate", this);
        return modelMissing_;
    }

private:
    void UpdateAnimationState();
    // The state changed: "Action" back to none.
    void ActChange();
    void OnIdleTimer();
    // Drag listeners this bag put on dragObj (removed with the model).
    bool dragBound_ = false;
    bool modelMissing_ = false;
};
