#pragma once
// The graves of dead bosses waiting for their revival: the main component of the world
// manager's grave manager. Each grave is a component-driven world object keyed by the boss's
// fighter id in the manager's controller map; every frame each grave gets its once-a-second
// update, then the graves whose revival time has passed leave the scene.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "hotfix/manager/GeneralComponents.h"

class BossGraveControllerComponent;
class GeneralObjectController;
struct T_base_scene_monster;
struct T_base_monster;

class BossGraveManagerComponent : public ILH::GeneralControllerManagerComponentBase {
public:
    explicit BossGraveManagerComponent(ILH::GeneralControllerManager* owner);

    // The main component of the world manager's grave manager, null when there is none or it is
    // of another kind.
    static BossGraveManagerComponent* Instance();
    // The grave of a fighter id and its main component (null when absent).
    GeneralObjectController* Grave(const std::string& fighterID) const;
    static BossGraveControllerComponent* MainOf(GeneralObjectController* grave);
    size_t Count() const;

    // One grave per boss: a second report only moves its revival time (server seconds).
    void AddBossGrave(const std::string& fighterID, const T_base_scene_monster& tbsm, const T_base_monster& tbm,
                      int64_t reviveTime, engine::Vector3 deadpos);
    void RemoveBossGrave(const std::string& fighterID);

    void OnUpdate() override;
    void OnDispose() override;
    void OnDestroy() override;

    // Where the main player stands (world units); false without the player or its model. The boss
    // views' installer sets it.
    static inline std::function<bool(engine::Vector3&)> MainPlayerPos;
};
