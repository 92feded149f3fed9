#pragma once
// The daily-charge panel: two tier tabs ("60" and "300") by today's charge with the tier's
// rewards and button, the pay-day rewards of the cycle, the free box and the countdown to the
// cycle's end.
#include <cstdint>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GuiBagItem;
class TweenRotation;
class UIButton;
class UIGrid;
class UILabel;
struct T_base_day_pay_reward;
namespace engine {
class GameObject;
}

class Pad_DailyCharge : public PadBase {
public:
    static constexpr int kToggleGroup = 22;

    // One pay-day reward row (its children "title", "item", "grid", "funbtn", "red").
    class TempReward {
    public:
        explicit TempReward(engine::Ref<engine::GameObject> go);
        void SetInfo(const T_base_day_pay_reward& row);
        void UpdateRed();
        void OnClickBtn();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Title;
        engine::Ref<GuiBagItem> Item;
        engine::Ref<UIButton> FunBtn;
        engine::Ref<UILabel> FunBtnLab;
        engine::Ref<UIGrid> Grid;
        engine::Ref<engine::GameObject> Red;
        const T_base_day_pay_reward* _config = nullptr;
        std::vector<engine::Ref<GuiBagItem>> _tempList;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;

    void UpdateData();
    void SetTime();
    void ResetToggle();
    void OnChangeToggle();
    void UpdateLeftData();
    void OnClickFunBtn();
    void UpdateRightData();
    void OnClickDailyBox();
    void UpdateRed();
    void OnClickCloseBtn();

    TimeData _time{0};
    int32_t _endTime = 0;
    std::vector<engine::Ref<GuiBagItem>> LeftReward;
    engine::Ref<UIButton> FunBtn;
    engine::Ref<UILabel> FunBtnLab;
    engine::Ref<UILabel> LeftMoney;
    engine::Ref<UILabel> LeftTime;
    engine::Ref<UIButton> Box;
    engine::Ref<TweenRotation> BoxAnim;
    engine::Ref<engine::GameObject> BoxRed;
    std::vector<engine::Ref<engine::GameObject>> RewardGo;
    std::vector<TempReward> _rightReward;
    engine::Ref<UILabel> Tog60;
    engine::Ref<UILabel> Tog300;
    engine::Ref<UILabel> TitleDes;

private:
    bool TierReceived() const;
};
