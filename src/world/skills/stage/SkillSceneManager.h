#pragma once
// The skill panel's show stage: the small scene "skillland" with the player's own model and a
// target model; a tapped skill is cast on the target (effects, sounds, the hit after the
// skill's damage delay), a combo plays step by step while the combo page lights its keys, and
// a skill's screen effect flashes before the stage camera.
#include <cstdint>
#include <deque>
#include <string>

#include "common/GameEvents.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "world/skills/SkillRecords.h"

class CombInfo;
class MonsterController;
class RemotePlayerController;

class SkillSceneManager : public UiSceneManagerBase {
public:
    // Seconds a combo step waits after its cast time before the next one plays.
    static constexpr float kCombStepGap = 0.7f;

    engine::Ref<MonsterController> _target;
    engine::Ref<RemotePlayerController> _self;
    int32_t lastSkId = 0;
    bool _check = false;
    bool _combCheck = false;
    float _tm = 0;
    float _tm2 = 0;
    float _netxtUsetSkillTm = 0;
    float _delayTm = 0;
    int32_t _baseId = 0;
    int ChongPingEffId = 0;
    engine::Ref<engine::GameObject> ChongPingEff;
    float ChongpingShowTime = 0.5f;
    engine::RoutineHandle chongpingIEnum;
    std::deque<CombSkillInfo> combCacheList;

    void InitScene(std::string landName) override;
    void Disable() override;
    void Update() override;
    void OnDestroy() override;

    // A tap on a skill: ignored while the same skill still plays on the model.
    void CheckUseSkill(int32_t skillId);
    void UseSkils(int32_t skillId);
    void SetDamage(int32_t skillId);
    void CheckUseComb(CombInfo* combo);
    void CheckUseComb(const CombSkillInfo& step);
    void ShowChongPingEff();

private:
    void Subscribe();
    void Unsubscribe();
    void SetUpModels(const std::string& landName);
    void SpawnFlash();
    engine::Routine ChongPingRoutine();

    GameCallBack<int32_t> onUseSkill_;
    GameCallBack<CombInfo*> onUseComb_;
    GameCallBack<> onFlash_;
    bool subscribed_ = false;
};
