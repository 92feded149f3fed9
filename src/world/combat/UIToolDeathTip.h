#pragma once
// The death dialog: revival in place (free within the VIP allowance, else one revive item) or
// at the birth point, by itself after a 30-second countdown; its second layout counts 10
// seconds down to leaving the map. Shown by the tip manager; the server's revival answer
// closes it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"

class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class UIToolDeathTip : public engine::Behaviour, public DeathTipCalls {
public:
    static constexpr int kReviveItem = 145010;
    static constexpr int kAutoRevivalSeconds = 30;
    static constexpr float kExitSeconds = 10;
    static constexpr int kHeroTestBattle = 19;
    // Shows or hides the movement joystick as the dialog closes (the main player sets it at
    // start-up).
    static inline std::function<void(bool)> ShowJoyStick;

    // Takes the given confirm and cancel actions (each only when given) and shows the dialog of
    // that type naming the killer.
    void Show(std::function<void()> sure, std::function<void()> cancel, const std::string& atkerName,
              int type) override;
    void Show(bool isShow, int type, const std::string& fighter);
    void UpdateRelifeCnt();

    void OnClickSure();
    void OnClickCancel();
    void OnClickClosePanel();
    void OnClickAddBtn();
    void OnClickExit();
    void OnClickBirth() { CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickBirth_Void__Delegate", this); }
    void OnClickBuy();
    // The ways to get stronger: link functions 170 to 172, and 173 (the first charge) until its
    // reward was taken.
    void OnClickFunBtn1();
    void OnClickFunBtn2();
    void OnClickFunBtn3();
    void OnClickFunBtn4();

    void OnEnable() override;
    void Update() override;

    // Free revivals of a VIP level: the first "min,max,count" triple of extended constant 82
    // holding it; 0 without one.
    static int FreeRevivals(int vipLevel);

    // What sure and cancel (and the end of the countdown) do: a show that passes one replaces the
    // list with it; others (scripts) add theirs beside the caller's and take them off one at a time.
    std::vector<std::function<void()>> ActionOnSure;
    std::vector<std::function<void()>> ActionOnCancel;
    void AddActionOnSure(std::function<void()> act);
    void RemoveActionOnSure(size_t index);
    void AddActionOnCancel(std::function<void()> act);
    void RemoveActionOnCancel(size_t index);
    engine::Ref<UILabel> vipLabTex, reBrithLabTex, exitLabTex, deathLabTex, deathLabTex1, Atkter, relifecount;
    engine::Ref<engine::GameObject> Type1, Type2;
    engine::Ref<UIButton> dzBtn, hcBtn, vipBtn;
    std::vector<engine::Ref<UILabel>> labNames;
    float exitTime = 0;
    int MaxFuhuo = 0;
    int64_t tmLong = 0;
    bool shown = false;
    int type = 0;

private:
    bool captionsSet_ = false;
    float revivalDeadline_ = 0;  // real time since start-up
};
