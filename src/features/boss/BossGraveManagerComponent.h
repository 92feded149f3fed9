#pragma once
// The graves of dead bosses waiting for their revival: one object per boss fighter id at the
// ground point where it fell, facing back, with its revival time. Partial: what the monster
// manager asks of it; the boss feature adds the grave's model and countdown plate.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
struct T_base_scene_monster;
struct T_base_monster;

class BossGraveManagerComponent : public engine::Behaviour {
public:
    struct Grave {
        int32_t sceneMonsterId = 0;
        std::string name;
        int64_t reviveTime = 0;  // server seconds
        engine::Ref<engine::GameObject> obj;
    };

    static BossGraveManagerComponent* Instance() { return _instance; }
    // The live manager on its own kept object.
    static BossGraveManagerComponent& EnsureInstance();

    void Awake() override;
    void OnDestroy() override;

    // Creates the grave at the ground point of pos (world units), or updates its revival time.
    void AddBossGrave(const std::string& fighterId, const T_base_scene_monster& sceneMonster,
                      const T_base_monster& monster, int64_t reviveTime, engine::Vector3 pos);
    void RemoveBossGrave(std::string_view fighterId);
    void Clear();

    common::OrderedMap<std::string, Grave> Graves;

private:
    inline static BossGraveManagerComponent* _instance = nullptr;
};
