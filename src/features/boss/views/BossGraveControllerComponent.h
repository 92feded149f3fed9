#pragma once
// The main component of one boss grave: the grave model at the boss's place with the boss's name
// and the time left until its revival above it. Updated at most once a game second by the grave
// manager, and only while the model is shown (within 10 units of the player).
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/GeneralObjectController.h"

namespace engine {
class GameObject;
}
struct T_base_scene_monster;
struct T_base_monster;

// A world-object component without event flags: its grave is its controller, and the grave's
// main component is this one.
class BossGraveControllerComponent : public GeneralObjectControllerComponentBase {
public:
    // Squared ground distance within which the grave model shows (10 units).
    static constexpr float kShowSqrDistance = 100.0f;
    // The head texts' group of the graves.
    static constexpr int32_t kHeadGroup = 2;

    explicit BossGraveControllerComponent(GeneralObjectController* controller);

    int64_t respawntm = 0;
    std::string monstername;
    bool IsRemoved = false;
    float updatetimer = 1.0f;
    int64_t lefttm = 0;
    std::string bossrelivetm;

    void Spawn(const std::string& fighterID, const T_base_monster& tbm, const T_base_scene_monster& tbsm, int64_t reviveTime);
    void InitBcInfo(const std::string& fighterID, const T_base_monster& tbm, const T_base_scene_monster& tbsm,
                    int64_t reviveTime);
    void OnLoadAssetSuccess(bool loadsuccess, int assetGuid, engine::Ref<engine::GameObject> go, const std::string& bindpoint);
    void UpdateBossInfo(int64_t reviveTime) {
        CORV_HOTFIX_HOOK(void, "__BossGraveControllerComponent__UpdateBossInfo_Int64_Void__Delegate", this, reviveTime);
        respawntm = reviveTime;
    }
    // The time left; once it has passed the grave is marked for removal and its text stays.
    void GetUpdateContent();
    void UpdateBossGraveData();
    void OnLeave();
};
