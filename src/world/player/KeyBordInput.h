#pragma once
// Test keys for a desktop run: Z plays the scripted fishing scene with its rod buff, D plays
// the test timeline; and the world manager's desktop keys (WorldKeys). The game answers them
// in every run; the world manager adds this component only with the developer's keys
// (--debug-keys, SystemSettingController::DebugKeys), so a player's keyboard does nothing.
#include <functional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

class WorldManager;

class KeyBordInput : public engine::Behaviour {
public:
    engine::Vector3 camoffset;
    float LightNess = 1;

    // The timeline manager loads and plays a timeline by id.
    static inline std::function<void(int timelineId)> LoadTimeline;

    void Update() override;
    // The world manager's desktop keys, run in its frame after the tap handling: F1 held shows
    // the game-master command help, P switches isShowWindows, F opens the fishing activity,
    // L the achievements.
    void WorldKeys(WorldManager& world);
    static engine::Vector3 GetPostion(const engine::Matrix4x4& m) {
        CORV_HOTFIX_HOOK(engine::Vector3, "__KeyBordInput__GetPostion_Matrix4x4_Object__Delegate", nullptr, &m);
        return {m.m[0][3], m.m[1][3], m.m[2][3]};
    }
    // Transfers to map 7, then two seconds later back to map 1.
    engine::Routine EntMAP();
};
