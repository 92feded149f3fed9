#pragma once
// The loading screen: a random background, a progress bar with a percentage and two tip
// labels. Callers report a step of a maximum; the bar moves towards it by DeltaStep per fixed
// step and, at the maximum, hides the screen and runs the actions registered for that moment.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "session/LoadingScreen.h"

class UILabel;
class UITexture;
class UISlider;
namespace engine {
class GameObject;
}

class Loading : public LoadingScreen {
public:
    Loading();
    ~Loading() override;

    // The screen, or null.
    static Loading* Instance();
    // The watchdog's error dialog is up: input axes are left alone.
    static inline bool IsGameError = false;

    // Set in the screen's template.
    engine::Ref<UILabel> ProcessText;
    engine::Ref<UITexture> LoadTexture;
    engine::Ref<UISlider> _Slider;
    engine::Ref<UILabel> loadingTips;
    engine::Ref<UILabel> loadingUpTips;

    int loadingCount = 3;
    bool CanCloseSelf = true;
    float _deltaStep = 0.1f;
    float _Max = 1;
    float _step = 0;
    float nowStep = 0;
    float loadingStep = 0;
    std::string curLoadingName;
    engine::Ref<engine::GameObject> cacheGo;
    std::function<void()> LoadOverAct;

    bool IsLoading() const;
    void SetDeltaStep(float v) {
        CORV_HOTFIX_HOOK(void, "__Loading__SetDeltaStep_Single_Void__Delegate", this, v);
        _deltaStep = v;
    }
    // With hideshow true nothing happens.
    void UpadteStep(int step, int max, bool hideshow = false) override;
    std::string GetRandomTips();
    void RandomLoadingUpTips();
    void SetloadingUpTipsFinishing();
    void OpenHideLoading(bool isShow);
    void AddLoadAction(std::function<void()> action) override;
    void TriggerLoadingAction();
    void AddLoadStepAction(std::function<void()> action, float step);
    void TriggerLoadingStepAction();
    void ClearLoadingStepAction();
    bool HasLoadAction() const {
        CORV_HOTFIX_HOOK(bool, "__Loading__HasLoadAction_Boolean__Delegate", this);
        return !loadingoverEvent_.empty();
    }
    bool HasLoadStepAction() const {
        CORV_HOTFIX_HOOK(bool, "__Loading__HasLoadStepAction_Boolean__Delegate", this);
        return !loadingStepEvent_.empty();
    }

    // The tip rows in file order and the role's level; start-up installs them (the tips table
    // and the role data live above this layer). Without them there is no tip.
    struct TipSource {
        std::function<std::vector<std::string>()> tips;
        std::function<int()> roleLevel;
    };
    static void SetTipSource(TipSource source);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ShowProgress(float fraction);
    bool activeAndEnabled() const;
    std::vector<std::function<void()>> loadingoverEvent_;
    std::vector<std::function<void()>> loadingStepEvent_;
};
