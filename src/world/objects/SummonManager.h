#pragma once
// The summons around the main player: figures a player's skill calls into the world for a while,
// kept by fighter id by a scene component of the map and tied to their owner. The main player's
// summons follow it through their follower AI and report their cell to the server at most twice
// a second; other players' summons walk the paths the server relays. How a summon moves is its
// table row's follow type.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ControllerManagerBase.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/objects/FighterTable.h"

namespace Com::Message {
class SummonMonsterDataMsg;
class S_SYNC_RELEASE_SKILL;
}

// The record of a summon: template, health, owner (CompanionInfo) and its table row's rules.
struct SummonInfo : CompanionInfo {
    int32_t SummonId = 0;
    std::string name;
    int32_t NormalSkillid = 0;
    eSummonFollowType FollowerType = eSummonFollowType::NoFollow;
    int32_t ModelType = 0;
    std::vector<int32_t> SummonSkillIds;
    // Fills the record from the announcement and its row's skill list ("1001,1002").
    void SetValues(const Com::Message::SummonMonsterDataMsg& msg, const std::string& skillList);
};

class SummonController : public BaseController {
public:
    static constexpr float synPartnerPosTick = 0.5f;
    static constexpr float kEnemyCheckGap = 0.2f;
    static constexpr int kDeathEffect = 100145;

    int32_t summonID = 0;
    float chackEnemyTime = 0;
    int32_t prePosX = 0, prePosY = 0;
    float synPartnerPosTimer = 0;
    int reportsSent = 0;
    std::shared_ptr<SummonInfo> info;

    void SpawnPartner(std::shared_ptr<SummonInfo> record);
    // The summon's identity and its place on the ground.
    void InitBcInfo(SummonInfo& record);
    void OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint);
    void InitPos();
    void UpdateController() override;
    void UpdatePos(BaseController* owner, bool isSelf);
    void SendSynPos(bool skillMove);
    void OnLeave();
    void OnSummonDead();
    void OnPartnerRelive(int32_t x, int32_t y);
    bool OnShieldStateExit() override;
    bool MasterIsMainPlayer() const;
    // The settings' "show other players' partners" (set at start-up; unset: shown).
    static inline std::function<bool()> ShowOtherSummons;
    // The transformation the local player wears, 0 for none (the transformation data; set at
    // start-up). Summons of the worn-transformation kind show its model.
    static inline std::function<int32_t()> CurEquipTransformID;

private:
    void UpdateChackEnemyTarget();
};

class SummonManager : public ControllerManagerBase {
public:
    static SummonManager* Instance() {
        CORV_HOTFIX_HOOK(SummonManager*, "__SummonManager__get_Instance_SummonManager__Delegate", nullptr);
        return _instance;
    }
    static SummonManager& CreateInstance();
    static void DestroyInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Creates or (held already) refreshes one summon; a record without a summon row is ignored.
    SummonInfo* AddSummon(const Com::Message::SummonMonsterDataMsg& msg);
    bool OnSummonLeave(std::string_view fighterId);
    bool Remove(std::string_view fighterId) {
        CORV_HOTFIX_HOOK(bool, "__SummonManager__Remove_String_Boolean__Delegate", this, fighterId);
        return OnSummonLeave(fighterId);
    }
    void SummonDeath(std::string_view fighterId, std::string_view killerId);
    // Another player's summon (with AI) walks the relayed path (flat x, y, map units).
    void HandleSyncMove(std::string_view fighterId, std::span<const int32_t> path);
    // Another player's summon replays its cast; the main player's own summons cast here already.
    void HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg);
    bool SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType);
    bool SetPosition(std::string_view fighterId, int32_t x, int32_t y);
    void Dispose();

    SummonInfo* Find(std::string_view fighterId) const;
    SummonController* GetController(std::string_view fighterId) const;
    bool Contains(std::string_view fighterId) const {
        CORV_HOTFIX_HOOK(bool, "__SummonManager__Contains_String_Boolean__Delegate", this, fighterId);
        return Find(fighterId) != nullptr;
    }
    size_t Count() const {
        CORV_HOTFIX_HOOK(size_t, "__SummonManager__get_Count_Int32__Delegate", this);
        return SummonInfos.size();
    }

    common::OrderedMap<std::string, engine::Ref<SummonController>> SummonControllers;
    common::OrderedMap<std::string, std::shared_ptr<SummonInfo>> SummonInfos;

private:
    void Spawn(const std::shared_ptr<SummonInfo>& record);
    inline static SummonManager* _instance = nullptr;
};
