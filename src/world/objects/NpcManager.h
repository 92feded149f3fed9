#pragma once
// The NPCs of a map: every NPC row of the map becomes a record when the map is entered; only
// those near the main player get a world object (the culling base spawns and removes them as the
// player moves). The server's instance and bandit states show and hide NPCs by id, and are kept
// while an NPC waits as data so that it spawns with its last state.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/entity/controller/BaseController.h"

namespace Com::Message {
class S_INSTANCE_NPC_STATE;
class S_JIAOFEI_NPC_STATE;
}  // namespace Com::Message

class NPCInfo : public BaseAttrInfo {
public:
    std::shared_ptr<BaseAttrInfo> Clone() const override {
        CORV_HOTFIX_HOOK(std::shared_ptr<BaseAttrInfo>, "__NPCInfo__Clone_BaseAttrInfo__Delegate", this);
        return std::make_shared<NPCInfo>(*this);
    }

    int32_t nStyle = 0;
    uint32_t nr = 1;
    double ctm = 0;
    int32_t Angle = 0;
    int32_t Type = 0;
    bool isShow = true;
    int32_t NpcID = 0;
    float styleExt = 1.0f;
    int32_t chatType = 0;
    int32_t makeModelID = 0;
};

struct NPCConstant {
    static constexpr int32_t NPC_100014 = 100014;
    static constexpr int32_t NPC_101002 = 101002;
    static constexpr int32_t NPC_101034 = 101034;
};

class NPCController : public BaseController {
public:
    void SetNpcShowObj(bool show);
    bool NpcShowObj() const {
        CORV_HOTFIX_HOOK(bool, "__NPCController__get_NpcShowObj_Boolean__Delegate", this);
        return _isShowObj;
    }
    NPCInfo* npcInfo() const;

    void InitBcInfo(NPCInfo& info);
    void Spawn(NPCInfo& info);
    void OnLoadAssetSuccess(bool success, int assetId, engine::Ref<engine::GameObject> model,
                            const std::string& bindPoint);
    void UpdateController() override;
    void RemoveFromScene() override;
    void HideOrShowNpc(bool show);

    bool _isShowObj = true;
    int32_t ChatType = 0;
    int32_t makeModelID = 0;
};

class NpcManager : public AutoCullingManager {
public:
    // The layer world clicks test for NPCs.
    static constexpr int kNpcLayer = 11;

    static NpcManager* Instance() {
        CORV_HOTFIX_HOOK(NpcManager*, "__NpcManager__get_Instance_NpcManager__Delegate", nullptr);
        return _instance;
    }
    // The live manager; made on its own kept object when the map scene brought none.
    static NpcManager& CreateInstance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void AddNPC(int32_t mapID);
    void AddServerNpc(int32_t npcID);
    void Spawn(const std::shared_ptr<NPCInfo>& info);
    const std::vector<NPCController*>& NpcControllers() const {
        CORV_HOTFIX_HOOK(const std::vector<NPCController*>&, "__NpcManager__NpcControllers_List__Delegate", this);
        return _NpcControllers;
    }

    void SetInstanceNpcState(const Com::Message::S_INSTANCE_NPC_STATE& msg);
    void InstanceNpcState();
    void SetJiaoFeiNpcState(const Com::Message::S_JIAOFEI_NPC_STATE& msg);
    void SetAllMapJiaoFeiNpcDeadCount();

    void AutoSpawn(const std::shared_ptr<BaseAttrInfo>& bc) override;
    void AutoRemove(const std::string& fighterId) override;
    void RemoveNpc(const std::string& fighterId);
    void Dispose();

    NPCController* GetNpcByFighterID(const std::string& fighterId) const;
    NPCController* GetNpcByNpcId(int32_t npcId) const;
    void NpcLookAtPlayer(int32_t npcid);
    void HideAllNPC();
    // The settings' switch hiding NPCs reaches the NPCs already in the map (those spawned later
    // read the setting themselves).
    void ShieldAll(bool hide);
    void ShowAllNPC();

    // The open bandit tip refreshes its counts (set by the tool tips; unset: no tip).
    static inline std::function<void()> JiaoFeiTipUpdate;

    std::vector<NPCController*> _NpcControllers;
    std::map<int32_t, int32_t> NpcControllersState;
    std::map<int32_t, std::map<int32_t, int32_t>> JiaoFeiNpcDeadNum;

private:
    // Enters one made record into the culling tables and spawns it when it is in range.
    void Admit(const std::shared_ptr<NPCInfo>& info);
    inline static NpcManager* _instance = nullptr;
};
