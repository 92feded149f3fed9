#pragma once
// The hub's seven-day gifts page (tab 4): one gift box a day unlocked by the all-time charge, the
// next box's need and progress, one button that claims it or goes charging, the event's time
// left, and a staggered shake of the gift balls each time the page shows.
#include <functional>
#include <vector>

#include "engine/object/Routine.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class Haoli_qiri : public PageBase {
public:
    // The first ball's shake; each next ball shakes 0.01 s shorter, started 0.01 s later.
    static constexpr float kFirstShake = 2.07f;
    static constexpr float kShakeStep = 0.01f;
    static constexpr float kShakeDegrees = 5;
    // The pay-reward row whose amount stands once every box is taken.
    static constexpr int kAllTakenRow = 8;

    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void Update() override;

    void UpdateSevenDay();
    void OnClickSevenChargeBtn();
    static engine::Routine ShakeAllSevenRewards(engine::Ref<Haoli_qiri> self);
    void PlayShakeEffect(const engine::Ref<engine::GameObject>& go, float degree, float time, float speed);

    engine::Ref<UILabel> SevenDayTitle;
    engine::Ref<UILabel> SevenDayValue;
    std::vector<engine::Ref<UILabel>> SevenDayReward;
    std::vector<engine::Ref<engine::GameObject>> Balls;
    std::vector<engine::Ref<GuiBagItem>> SevenRewards;
    std::vector<engine::Ref<engine::GameObject>> SevenHaveReceive;
    engine::Ref<UILabel> SevenBtnLab;
    engine::Ref<UILabel> SevenPro;
    engine::Ref<UILabel> CurBoxReward;
    engine::Ref<UILabel> CurBox;
    engine::Ref<UILabel> SevenLeftTime;
    engine::Ref<UIButton> SevenBtn;
    int32_t _requestSevenDayMoney = 0;
    float _shakeEffectTime = 0;
    float _time = 0;

private:
    engine::RoutineHandle _shakeRoutine;
};
