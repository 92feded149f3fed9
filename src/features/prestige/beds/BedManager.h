#pragma once
// The offline sleepers of the home map: every hand-over record is kept by fighter id, and only
// the sleepers near the main player stand in the world as remote players lying on their beds.
// The culling base checks once a second; this class decides what "near" means for a bed point
// (map units) and spawns and removes through the remote-player manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/AutoCullingManager.h"

struct BedInfo;
class BaseController;

class BedManager : public AutoCullingManager {
public:
    // Map units per world unit (the walk grid's scale).
    static constexpr float kMapScale = 25.0f;

    static BedManager* Instance() {
        CORV_HOTFIX_HOOK(BedManager*, "__BedManager__get_Instance_BedManager__Delegate", nullptr);
        return _instance;
    }
    // The live manager; made on its own kept object when none exists.
    static BedManager& CreateInstance();

    void Awake() override;
    void OnDestroy() override;

    // Registers one sleeper (none: ignored); one near enough is spawned at once.
    void AddBedData(const BedInfo* bedInfo);
    bool CheckSpawn(engine::Vector3 playerPos, engine::Vector3 npcPos) override;
    bool CheckRemove(engine::Vector3 playerPos, engine::Vector3 npcPos) override;
    void AutoSpawn(const std::shared_ptr<BaseAttrInfo>& ba) override;
    void AutoRemove(const std::string& fightid) override;
    bool IsOfflineBed(const std::string& fightid) const;
    // Closes and removes every tracked sleeper and forgets every record (map change).
    void Dispose();

    // Farther from the main player than the NPC range.
    static bool CheckSleepDis(const BaseController& bc);
    static bool CheckSleepDis(int pox, int poz);

    // The sleepers whose controller this manager made (or saw made at hand-over).
    std::vector<std::string> BedRemotePlayerControllers;

private:
    void Track(const std::string& fighterId);
    void CloseAndLeave(const std::string& fighterId);
    inline static BedManager* _instance = nullptr;
};
