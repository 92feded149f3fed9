#pragma once
// The count-down strip of the pet-gain tip and its power toast: the strip counts seconds down
// and closes the pet-gain tip at the end; a combat-power change shows an arrow, the signed
// change and the figure counting from the old power to the new one in twentieths of the rest.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;

class ToolTimeTips : public engine::Behaviour {
public:
    // The role's combat power, whether a map change runs, and the close of the pet-gain tip
    // (set at start-up); unset: power 0, no change running, nothing to close.
    static inline std::function<int()> CurrentPower;
    static inline std::function<bool()> IsChangingMap;
    static inline std::function<void()> ClosePetTip;

    ToolTimeTips();
    ~ToolTimeTips() override;
    static ToolTimeTips* Instance() {
        CORV_HOTFIX_HOOK(ToolTimeTips*, "__ToolTimeTips__get_Instance_ToolTimeTips__Delegate", nullptr);
        return _instance;
    }
    // One counting step towards the goal: a twentieth of the distance, rounded up.
    static int StepTowards(int current, int goal);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void SetTime(int sumTime);
    void ShowPower(int offset);
    // Hides the toast when it is in view and ends a running count.
    void MovePower();

    engine::Ref<UILabel> tipsLabel;
    engine::Ref<UILabel> timeLabel;
    int sumTime = 5;
    float time = 0;
    engine::Ref<UIWidget> show;
    engine::Ref<UITexture> pic;
    engine::Ref<UILabel> curPowerLabel;
    engine::Ref<UILabel> powerLabel;
    engine::Ref<UISprite> powerAdd;
    engine::Ref<TweenScale> tweenScale;
    engine::Ref<engine::GameObject> go;
    int currentNum = 0;
    int goalNum = 0;
    float _closeAfterTime = 0;

private:
    void StartCount();
    inline static ToolTimeTips* _instance = nullptr;
    bool counting_ = false;
    int waitFrames_ = 0;
    bool finishSet_ = false;
};
