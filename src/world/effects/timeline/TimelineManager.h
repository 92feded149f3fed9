#pragma once
// The one cutscene manager of the process (a component on the game manager's root): decides
// when a cutscene starts, has its two assets loaded as a timeline model entity, binds the main
// player, the main camera and named objects to the timeline's tracks, plays it, carries out the
// actions its clips ask for and restores the world when it ends.
#include <functional>
#include <memory>
#include <string>

#include "common/eCheckTimelineConditionsTyps.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/effects/timeline/TimelineInstance.h"

namespace engine {
class GameObject;
class Transform;
class TimelineDirector;
class TrackTimelineAsset;
}
class NPCController;
class BaseController;

class TimelineManager : public engine::Behaviour {
public:
    TimelineManager();
    ~TimelineManager() override;

    engine::Ref<engine::GameObject> timeLineObj;
    engine::Ref<NPCController> npc;
    std::shared_ptr<engine::TrackTimelineAsset> playableAsset;
    engine::Ref<engine::TimelineDirector> TimelineDirector;
    bool forbidSkill = false;
    bool isShowMainMisArrow = true;
    int timelineGuid = 0;
    bool IsTimeLineTask = false;
    int LastTimeID = -1;
    engine::Ref<engine::Transform> saodiCamera;
    int comboTutorialDelay = 20;
    bool isComboExcept = false;

    static TimelineManager* Instance() {
        CORV_HOTFIX_HOOK(TimelineManager*, "__TimelineManager__get_Instance_TimelineManager__Delegate", nullptr);
        return _instance;
    }
    engine::Ref<TimelineInstance> TimelineInst() const;

    // Game event CheckTimeLineCondition: a submitted task with a cutscene loads it.
    void CheckTimeline(eCheckTimelineConditionsTyps condition, int param1, std::string param2);
    void LoadTimeline(int timelineID, std::function<void()> action = nullptr);
    void OnLoadSuccessed(engine::Ref<engine::GameObject> timelineObj,
                         std::shared_ptr<engine::TrackTimelineAsset> playableAsset);
    void PlayTimeline(engine::Ref<TimelineInstance> timelineinst);
    void Pause();
    void Resume();
    void OnTimeLineEnd();
    void ClearTimelineInfo();
    void ClearDynamicTimelineAsset();

    // Timeline actions.
    void AttachPlayer(engine::Ref<engine::Transform> AttachTarget, engine::Ref<engine::Transform> PlayerTransform);
    void DeAttachMainPlayer(float pos_x, float pos_y, float pos_z, float angle);
    void ChangeFogState(bool showFog);
    void Cleaning(engine::Ref<engine::Transform> shuye, engine::Ref<engine::Transform> longjuanfeng,
                  engine::Ref<engine::Transform> camera);
    engine::Routine PlayDasaoweisheng(engine::Ref<engine::Transform> longjuanfeng);
    void ChangerLayer(bool isChange);
    void TouDingQiPao(const std::string& showWords, eCharacterType eCharacter);
    void ClosePetTouDingQiPao();
    void OpenOrCloseUI(bool isOpen);
    void YanhuaShow(engine::Ref<engine::GameObject> cuantianhou, engine::Ref<engine::GameObject> timeline);
    void CloseOrOpenMainCamera(bool isOpenCamera);
    void ChangeWeather();
    void Dialogue(const std::string& str, eCharacterType eCharacter);
    void ShowJoyStick(bool isShowJoyStick);
    void NormalAttack();
    void ShieldingNpcOrPet(bool isShielding, eShieldingType shieldingType);
    void CameraChange(engine::Ref<engine::Transform> cam1, engine::Ref<engine::Transform> cam2);
    void ComboStart();
    void ComboEnd();
    void ComboPause(int count);
    void ComboResume();
    void ExceptOver();
    void TalkPanelBGListener(engine::Ref<engine::GameObject> obj);
    // The tutorial monster of the combo tutorial, none when absent.
    BaseController* SkillTutorialMC() const;

    void Update() override;

    // The cutscene panel reaches the playing instance's object (skip buttons).
    static void ShowPadTimeline(bool isShow);

private:
    engine::Routine PlayDasaoweishengSteps(engine::Ref<engine::Transform> longjuanfeng);
    static inline TimelineManager* _instance = nullptr;
    bool talkPaused_ = false;  // a timeline talk line paused the cutscene
    // The combo tutorial's tap on the talk panel's background, added beside the panel's own.
    void AddTalkBgListener(engine::Ref<engine::GameObject> bg);
    void RemoveTalkBgListener(engine::Ref<engine::GameObject> bg);
    std::function<void(engine::Ref<engine::GameObject>)> talkBgBefore_;
    bool talkBgHooked_ = false;
};
