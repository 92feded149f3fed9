#pragma once
// Keeps figures that never move as records and gives a world object only to those near the
// main player: once a second, waiting records in range are spawned and shown ones out of range
// removed. Spawning and removing are the subclass's; the base decides when.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/ControllerManagerBase.h"

struct CullingHooks {
    // The main player's position; none: no main player (nothing moves).
    static inline std::function<bool(engine::Vector3&)> MainPlayerPosition;
    // A timeline holds the main player.
    static inline std::function<bool()> ShieldTimeLineMove;
    // The squared range ("npcremovedistance").
    static inline std::function<float()> NpcRemoveSqrDistance;
};

class AutoCullingManager : public ControllerManagerBase {
public:
    AutoCullingManager();
    void Update() override;
    void CheckAutoSpawn();
    void CheckAutoCulling();
    void AddAutoCullingData(bool shown, std::shared_ptr<BaseAttrInfo> info);
    void AddtoWaitingNpcs(std::shared_ptr<BaseAttrInfo> info);
    virtual bool CheckSpawn(engine::Vector3 mainPos, engine::Vector3 pos);
    virtual bool CheckRemove(engine::Vector3 mainPos, engine::Vector3 pos);
    virtual void AutoSpawn(const std::shared_ptr<BaseAttrInfo>& info) {
        CORV_HOTFIX_HOOK(void, "__AutoCullingManager__AutoSpawn_BaseAttrInfo_Void__Delegate", this, info);
        (void)info;
    }
    virtual void AutoRemove(const std::string& fighterId) {
        CORV_HOTFIX_HOOK(void, "__AutoCullingManager__AutoRemove_String_Void__Delegate", this, fighterId);
        (void)fighterId;
    }

    // Walked in the tables' own order (insertion, a freed slot taken by the next entry).
    common::OrderedMap<std::string, std::shared_ptr<BaseAttrInfo>> waitingSpawnController;
    std::vector<std::string> toremove;
    common::OrderedMap<std::string, std::shared_ptr<BaseAttrInfo>> allShowBaseController;
    float checkTime = 0;

private:
    static float Range();
};
