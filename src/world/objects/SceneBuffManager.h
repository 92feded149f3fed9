#pragma once
// The scene buffs around the main player: objects a skill places in the map for a while (a whirl
// that pulls the main player, an effect area, a monster's marker), kept by fighter id by a scene
// component of the map and linked to their owner.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ControllerManagerBase.h"

namespace Com::Message {
class SceneBuffDataMsg;
class S_SYNC_RELEASE_SKILL;
}  // namespace Com::Message

enum class eSceneBuffType : int32_t { None = 0, TatsSkill1 = 1, EffectSkill = 2, MonsterPos = 3 };

struct SceneBuffInfo {
    std::string fighterId;
    int32_t SkillID = 0;
    int32_t ModelID = 0;
    int32_t ModelType = 0;
    eSceneBuffType SceneBuffType = eSceneBuffType::None;
    int32_t PosX = 0, PosY = 0;  // map units
    int32_t EndTime = 0;
    std::string ownerID;

    void SetValue(const Com::Message::SceneBuffDataMsg& msg);
};

// The scene buff model's switch between its body and its end effect (set on the template).
class SceneBuffConfig : public engine::Behaviour {
public:
    float DelayTime = 0.5f;
    engine::Ref<engine::GameObject> MainBody;
    engine::Ref<engine::GameObject> DieEffect;

    void OnEnable() override;
    // Body off, end effect on.
    void PlayDeathEffect();
};

class SceneBuffController : public BaseController {
public:
    static SceneBuffController* Instance() {
        CORV_HOTFIX_HOOK(SceneBuffController*, "__SceneBuffController__get_Instance_SceneBuffController__Delegate",
                         nullptr);
        return _instance;
    }

    SceneBuffInfo sceneBuffInfo;

    // The buff's identity: fighter id, object type, record, object and transform.
    void InitBcInfo(const SceneBuffInfo& info);
    void Spawn(const SceneBuffInfo& info);
    void InitComponents() override;
    void OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint);
    // The player's own whirl (skill 3026): placed below its point at the main player's height.
    void OnLoadAssetSuccessPlayer(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint);
    void Update() override;
    // The whirl's pull on the main player.
    void UpdateTatSkillEffect();
    // The per-frame work of an effect area (a patch slot without compiled behaviour).
    void UpdateSpeedBuff();
    void PlaySkill(int32_t skillId);
    void PlayEndEffect();
    bool IsSceneBuff(const std::string& fighterId) const;
    // The pull speed factor at a squared distance; 0 outside the whirl's ring.
    static float PullFactor(float sqrDistance);
    void OnDestroy() override;

private:
    void TakeModel(engine::Ref<engine::GameObject> model);
    // The record's point in world units, at the height.
    engine::Vector3 TargetPoint(float height) const;
    inline static SceneBuffController* _instance = nullptr;
};

class SceneBuffManager : public ControllerManagerBase {
public:
    static SceneBuffManager* Instance() {
        CORV_HOTFIX_HOOK(SceneBuffManager*, "__SceneBuffManager__get_Instance_SceneBuffManager__Delegate", nullptr);
        return _instance;
    }
    static SceneBuffManager& CreateInstance();
    static void DestroyInstance();

    void Awake() override;
    void OnDestroy() override;

    // Refuses a fighter id already held (logged).
    void AddSceneBuff(const Com::Message::SceneBuffDataMsg& msg);
    void Spawn(const SceneBuffInfo& info);
    void RemoveScenebuff(const std::string& fighterId);
    void HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg);
    void Dispose();

    SceneBuffController* Find(std::string_view fighterId) const;
    bool Contains(std::string_view fighterId) const {
        CORV_HOTFIX_HOOK(bool, "__SceneBuffManager__Contains_String_Boolean__Delegate", this, fighterId);
        return Find(fighterId) != nullptr;
    }
    bool Remove(std::string_view fighterId) {
        CORV_HOTFIX_HOOK(bool, "__SceneBuffManager__Remove_String_Boolean__Delegate", this, fighterId);
        if (!Contains(fighterId)) return false;
        RemoveScenebuff(std::string(fighterId));
        return true;
    }
    size_t Count() const {
        CORV_HOTFIX_HOOK(size_t, "__SceneBuffManager__Count_Int32__Delegate", this);
        return SceneBuffs.size();
    }

    common::OrderedMap<std::string, engine::Ref<SceneBuffController>> SceneBuffs;

private:
    // Out of the registry and off its owner, when they still name this object.
    static void Unlink(SceneBuffController& sb);
    inline static SceneBuffManager* _instance = nullptr;
};
