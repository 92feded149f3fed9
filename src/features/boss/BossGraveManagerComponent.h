#pragma once
// The graves of dead bosses waiting for their revival: one object per boss fighter id at the
// ground point where it fell, facing back, with its revival time and the time left above it.
// Once a game second each grave shows only while the main player stands within 10 units, and a
// shown grave refreshes its text and goes when its revival time has passed.
#include <cstdint>
#include <functional>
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
        bool IsRemoved = false;
        float updatetimer = 1.0f;  // game time before which the grave does not update
        int64_t lefttm = 0;
        std::string bossrelivetm;  // the time left as shown
    };
    // Squared ground distance within which a grave shows (10 units).
    static constexpr float kShowSqrDistance = 100.0f;

    static BossGraveManagerComponent* Instance() { return _instance; }
    // The live manager on its own kept object.
    static BossGraveManagerComponent& EnsureInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The time left of a grave; past its revival time it is marked for removal (its text stays).
    static void GetUpdateContent(Grave& g, int64_t serverMs);
    // Where the main player stands (world units); false without one. The boss views set it.
    static inline std::function<bool(engine::Vector3&)> MainPlayerPos;

    // Creates the grave at the ground point of pos (world units), or updates its revival time.
    void AddBossGrave(const std::string& fighterId, const T_base_scene_monster& sceneMonster,
                      const T_base_monster& monster, int64_t reviveTime, engine::Vector3 pos);
    void RemoveBossGrave(std::string_view fighterId);
    void Clear();

    common::OrderedMap<std::string, Grave> Graves;

private:
    inline static BossGraveManagerComponent* _instance = nullptr;
};
