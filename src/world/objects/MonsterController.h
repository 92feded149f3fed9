#pragma once
// A monster in the world: its record (filled from the server's monster record and the monster
// tables) and its controller (set-up, model, per-frame tick, visibility by kind, death with its
// fade-out, revival, leaving view and removal).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/BaseController.h"

struct MonsterAIConditionParam;
enum class eMonsterAICheckParamType : int32_t;

struct T_base_monster;
struct T_base_scene_monster;
namespace Com::Message {
class MonsterDataMsg;
}

struct MonsterInfo : BaseAttrInfo {
    uint32_t MonsterID = 0;
    int32_t SceneMonsterID = 0;
    int32_t Style = 0;
    // Position in map units (the record's x and y).
    int32_t posX = 0, posY = 0;
    int32_t hpNumber = 0;
    int32_t Max_fhValue = 0;
    int32_t CurrentFhValue = 0;
    eMonsterType MT = eMonsterType::Normal;
    float ShowScale = 1;
    int32_t BornEffct = 0;
    int32_t DeathEffect = 0;
    float AnimSpeed = 1;
    std::string IconName;
    std::string wabaofightid;
    int32_t isCollect = 0;
    std::vector<int32_t> OwnedSkills;
    bool HasBornAngle = false;
    float BornAngle = 0;
    std::string MonsterAiInfo;
    std::string OtherPlayerDartcarName;
    int32_t BiaocheDeadNum = 0;
    std::vector<int32_t> BuffList;
    // The monster's object in the map, none before it is spawned and after it is destroyed.
    engine::Ref<BaseController> controller;

    std::shared_ptr<BaseAttrInfo> Clone() const override {
        CORV_HOTFIX_HOOK(std::shared_ptr<BaseAttrInfo>, "__MonsterInfo__Clone_BaseAttrInfo__Delegate", this);
        return std::make_shared<MonsterInfo>(*this);
    }

    void SetValue(const T_base_monster& monster, const T_base_scene_monster& sceneMonster,
                  const Com::Message::MonsterDataMsg& record);
    // A monster that copies a player (the arena image): the facade gives its name and look.
    void SetValue(const T_base_monster& monster, const T_base_scene_monster& sceneMonster,
                  const Com::Message::MonsterDataMsg& record, bool isPlayerMonster);

    // The scale and effects of SHOW_EXT ("12" or "5,300,301").
    void ApplyShowExt(const std::string& showExt);
    // The kind of a scene-monster type; other types leave it as it is.
    static bool KindOfSceneType(int32_t monsterType, eMonsterType& kind);
};

class MonsterController : public BaseController {
public:
    static constexpr uint32_t kCallMonsterShowDelayMs = 800;
    static constexpr uint32_t kDeathFadeMs = 4000;

    int32_t MonsterID = 0;
    int32_t SceneMonsterId = 0;
    int32_t is_collect = 0;
    std::string ownerid;
    bool HasFunnyIdleState = false;
    float updateAITimer = 0;
    uint32_t delayShowTimer = 0;

    MonsterInfo* Moninfo() const;

    void Spawn(MonsterInfo& info);
    // A show model (the skill stage's target): components, attributes and monster AI from a copy
    // of the record, the base model of its Style under this object.
    void SpawnSpecial(const MonsterInfo& info);
    void InitBcInfo(MonsterInfo& info);
    void InitSpecialBcInfo(MonsterInfo& info);
    // The model has loaded (or failed: the monster then stays uninitialised and hidden).
    void OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint);
    // The display model has loaded (a failure is logged and leaves the holder as it is).
    void OnLoadSpecialAssetSuccess(bool loadsuccess, int assetId, engine::Ref<engine::GameObject> model,
                                   const std::string& bindPoint);
    void WhenSpawned(int32_t sceneMonsterId);
    void RefreshMonsterInfo(MonsterInfo& info, bool revival);
    // Feeds the monster's condition AI one event (a hit, a kill report, its death, a skill, its timer).
    void TriggerCheckMonsterAICondition(const MonsterAIConditionParam* param, eMonsterAICheckParamType paramType);
    void UpdateMonsterKillPlayerNum(int32_t num);
    // The AI's kill count and the time of its next random check (0 without an AI).
    int32_t GetMonsterKillPlayerNum() const;
    void UpdateMonsterLastRandomTime(float time);
    float GetMonsterNextRandomTime() const;
    // Once a second while the monster lives: the random check when its time has come.
    void updateRandomTimeAI();
    void RemoveDelayShowTimer();
    // Turns to look at the main player (when there is one).
    void FaceMainPlayer();
    // A dart car's floating head text with its hit points, and its health display.
    void ShowDartcarHud();
    void LeaveHide();
    // The boss hp bar goes when it shows this boss (only while shown: onlyWhileShown).
    void RemoveBossBarIfMine(bool onlyWhileShown);
    // The boss damage ranking open for this monster closes.
    void CloseBossHurtRankIfMine();
    // A monster leaving view drops its floating head texts, its minimap icon and its speech
    // plate; its name plate stays for its return (the head displays; set at start-up).
    static inline std::function<void(MonsterController&)> LeaveViewHeads;
    // A dead monster shows no plates (its own and the picked monster's) and loses its minimap
    // icon (the head displays; set at start-up).
    static inline std::function<void(MonsterController&)> DeathHeads;
    // The speech plate of a monster whose body has faded goes (the head displays; set at start-up).
    static inline std::function<void(MonsterController&)> FadeHeads;
    // A gatherable monster's plate shows its record's name and buff icons again.
    static inline std::function<void(MonsterController&, const MonsterInfo&)> BuffHeads;
    bool CanSelectToAttack() const;
    // Gathers a buff monster while the running main player is within 5 world units.
    void CheckAroundMonster();
    // The spawn point of a free-gather monster next to the main player, else 0.
    int32_t GetCollectScmId() const;

    void OnDeath(int type, int deadEffectID, const std::string& attackFigherID) override;
    void RemoveFromScene() override;
    void ShowHideCoreModel(bool flag) override;
    bool OnShieldStateExit() override;
    // A gathered monster's and an escort cart's plates (the other kinds carry none).
    void SetCanShowName(bool flag) override;
    bool HasFunnyIdle() const override {
        CORV_HOTFIX_HOOK(bool, "__MonsterController__HasFunnyIdle_Boolean__Delegate", this);
        return HasFunnyIdleState;
    }
    // What the record says for the bars (the boss bar and the escorted cart's display).
    bool GetMonsterHealthRecord(MonsterHealthRecord& rec) const override;
    void UpdateController() override;
    void OnDestroy() override;

private:
    // The set-up both spawns share; a display model (special) has its own alliance rule.
    void InitKindAndLook(MonsterInfo& info, bool special);
    void ShowCoreModelNow(bool flag) {
        CORV_HOTFIX_HOOK(void, "__MonsterController__ShowCoreModelNow_Boolean_Void__Delegate", this, flag);
        BaseController::ShowHideCoreModel(flag);
    }
    void RemoveFadeTimer();
};
