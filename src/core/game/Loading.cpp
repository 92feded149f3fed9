/*
 * Drives the loading screen from the fixed update. UpadteStep only records the target step and
 * maximum and raises the screen; FixedUpdate moves nowStep after that target, draws it through
 * ShowProgress, fires the step actions at their threshold and, once the maximum is met, closes the
 * screen and runs the load actions. OnEnable and OnDisable carry the side work: the background
 * texture, the scene loading priority and LoadOverAct. The current screen and the tip source are
 * file-level state, so the tips outlive a single screen.
 */
#include "core/game/Loading.h"

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/update/UpdateManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIRoot.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UITexture.h"
#include "world/player/WorldManager.h"

CORV_TYPE(Loading, engine::Behaviour, engine::Field("ProcessText", &Loading::ProcessText),
          engine::Field("LoadTexture", &Loading::LoadTexture), engine::Field("_Slider", &Loading::_Slider),
          engine::Field("loadingTips", &Loading::loadingTips), engine::Field("loadingUpTips", &Loading::loadingUpTips));

namespace {

Loading* gInstance = nullptr;
Loading::TipSource gTips;

// Added on top of the delta once the maximum has been reported: with the default delta the bar
// then closes the gap by 0.5 per fixed step.
constexpr float kCompleteExtra = 0.4f;
// Put back after each finished load, so a SetDeltaStep value lasts for one load. Keep it equal to
// the initial value of _deltaStep in the header.
constexpr float kDefaultDelta = 0.1f;

// An int in [min, max); an empty range yields min.
int Range(int min, int max) { return engine::Random::Range(min, max); }

}  // namespace

Loading::Loading() = default;
Loading::~Loading() {
    if (gInstance == this) gInstance = nullptr;
}

Loading* Loading::Instance() {
    CORV_HOTFIX_HOOK(Loading*, "__Loading__get_Instance_Loading__Delegate", nullptr);
    return gInstance;
}

void Loading::SetTipSource(TipSource source) {
    CORV_HOTFIX_HOOK(void, "__Loading__SetTipSource_Object_Void__Delegate", nullptr, source);
    gTips = std::move(source);
}

void Loading::Awake() {
    CORV_HOTFIX_HOOK(void, "__Loading__Awake_Void__Delegate", this);
    gInstance = this;
    cacheGo = gameObject();
    if (LoadTexture) {
        const std::vector<engine::Ref<UIWidget>> bg{LoadTexture.as<UIWidget>()};
        UIUtility::AdjustBg(gameObject()->GetComponentInParent<UIRoot>(), &bg);
    }
    // A shielded loading process keeps the bar hidden for good (the percentage still counts).
    const UpdateManager* update = UpdateManager::Instance();
    if (update && update->EnableShieldedLoadingProcess && _Slider) _Slider->gameObject()->SetActive(false);
}

void Loading::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Loading__OnDestroy_Void__Delegate", this);
    // The test matters when a newer screen has already taken the pointer in its Awake: the old one
    // must not clear it.
    if (gInstance == this) gInstance = nullptr;
}

bool Loading::activeAndEnabled() const {
    CORV_HOTFIX_HOOK(bool, "__Loading__activeAndEnabled_Boolean__Delegate", this);
    return isActiveAndEnabled();
}

bool Loading::IsLoading() const {
    CORV_HOTFIX_HOOK(bool, "__Loading__get_IsLoading_Boolean__Delegate", this);
    return gameObject() && gameObject()->activeInHierarchy();
}

void Loading::UpadteStep(int step, int max, bool hideshow) {
    CORV_HOTFIX_HOOK(void, "__Loading__UpadteStep_Int32_Int32_Boolean_Void__Delegate", this, step, max, hideshow);
    if (hideshow) return;
    // The tips are drawn only when the screen comes up, not on each report. nowStep is left alone,
    // so a reported step below it makes the bar wait rather than run back.
    if (!activeAndEnabled()) {
        gameObject()->SetActive(true);
        SetEnabled(true);
        if (loadingTips) loadingTips->SetText(GetRandomTips());
        if (loadingUpTips) loadingUpTips->SetText(GetRandomTips());
    }
    _step = float(step);
    _Max = float(max);
}

std::string Loading::GetRandomTips() {
    CORV_HOTFIX_HOOK(std::string, "__Loading__GetRandomTips_String__Delegate", this);
    if (!gTips.tips) return {};
    std::vector<std::string> tips = gTips.tips();
    const int n = int(tips.size());
    if (n == 0) return {};
    const int level = gTips.roleLevel ? gTips.roleLevel() : 0;
    // Roles above level 60 draw from the later tips, others from the earlier ones. With 10 tips
    // that is index 5 to 8 against 0 to 3; with a single tip both ranges are empty and yield 0.
    const int index = level > 60 ? Range(n / 2, n - 1) : Range(0, (n - 1) / 2);
    return index >= 0 && index < n ? tips[size_t(index)] : std::string();
}

void Loading::RandomLoadingUpTips() {
    CORV_HOTFIX_HOOK(void, "__Loading__RandomLoadingUpTips_Void__Delegate", this);
    if (!activeAndEnabled()) return;
    std::string tip = GetRandomTips();
    if (loadingTips) loadingTips->SetText(tip);
    if (loadingUpTips) loadingUpTips->SetText(tip);
}

void Loading::SetloadingUpTipsFinishing() {
    CORV_HOTFIX_HOOK(void, "__Loading__SetloadingUpTipsFinishing_Void__Delegate", this);
    if (!activeAndEnabled()) return;
    std::string text = common::GameTexts::Language("loading", "Finishing");
    if (loadingTips) loadingTips->SetText(text);
    if (loadingUpTips) loadingUpTips->SetText(text);
}

void Loading::OpenHideLoading(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Loading__OpenHideLoading_Boolean_Void__Delegate", this, isShow);
    if (gameObject()->activeSelf() != isShow) gameObject()->SetActive(isShow);
}

void Loading::AddLoadAction(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__Loading__AddLoadAction_Action_Void__Delegate", this, action);
    if (action) loadingoverEvent_.push_back(std::move(action));
}

void Loading::TriggerLoadingAction() {
    CORV_HOTFIX_HOOK(void, "__Loading__TriggerLoadingAction_Void__Delegate", this);
    std::vector<std::function<void()>> chain;
    // The list is emptied before the calls, so an action may register another one without
    // disturbing this loop; the new one waits for the next trigger.
    chain.swap(loadingoverEvent_);
    for (auto& a : chain) a();
}

void Loading::AddLoadStepAction(std::function<void()> action, float step) {
    CORV_HOTFIX_HOOK(void, "__Loading__AddLoadStepAction_Action_Single_Void__Delegate", this, action, step);
    if (action) loadingStepEvent_.push_back(std::move(action));
    // One threshold serves all pending step actions, and the last call sets it: an action added at
    // 2 and another at 4 both run at 4. It counts in steps, not as a fraction.
    loadingStep = step;
}

void Loading::TriggerLoadingStepAction() {
    CORV_HOTFIX_HOOK(void, "__Loading__TriggerLoadingStepAction_Void__Delegate", this);
    std::vector<std::function<void()>> chain;
    chain.swap(loadingStepEvent_);
    // Reset before the calls, so a threshold set by one of these actions survives.
    loadingStep = 0;
    for (auto& a : chain) a();
}

void Loading::ClearLoadingStepAction() {
    CORV_HOTFIX_HOOK(void, "__Loading__ClearLoadingStepAction_Void__Delegate", this);
    loadingStepEvent_.clear();
    loadingStep = 0;
}

void Loading::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Loading__OnEnable_Void__Delegate", this);
    engine::SceneManager::SetBackgroundLoadingPriority(engine::LoadingPriority::High);
    std::string name = "loading" + std::to_string(Range(0, loadingCount));
    // OnDisable normally leaves the name empty. If one is still held, it is unloaded only when the
    // new draw differs, so a texture about to be shown again is kept.
    if (!curLoadingName.empty() && curLoadingName != name)
        DynamicUIManager::UnLoadDynamicUI(curLoadingName, eUnLoadSource::PanelClose);
    curLoadingName = name;
    if (LoadTexture) DynamicUIManager::LoadTexture(curLoadingName, LoadTexture, nullptr, false, nullptr);
    if (WorldManager::Instance()) WorldManager::ShowJoyStick(false);
    // While the screen is up a failed second download may offer its reload/skip dialog.
    SectionUpdateManager::EnableDownloadInProgressBar = true;
}

void Loading::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Loading__OnDisable_Void__Delegate", this);
    engine::SceneManager::SetBackgroundLoadingPriority(engine::LoadingPriority::BelowNormal);
    if (!curLoadingName.empty()) DynamicUIManager::UnLoadDynamicUI(curLoadingName, eUnLoadSource::PanelClose);
    curLoadingName.clear();
    if (LoadOverAct) {
        auto act = std::move(LoadOverAct);
        // A moved-from function has no guaranteed state, so it is emptied explicitly. Doing this
        // before the call makes the action run once and lets it set a successor.
        LoadOverAct = nullptr;
        act();
    }
}

void Loading::ShowProgress(float fraction) {
    CORV_HOTFIX_HOOK(void, "__Loading__ShowProgress_Single_Void__Delegate", this, fraction);
    if (_Slider) _Slider->SetValue(fraction);
    if (ProcessText) ProcessText->SetText(common::NumberFormat::Format(double(fraction), "0%"));
}

void Loading::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Loading__FixedUpdate_Void__Delegate", this);
    if (!activeAndEnabled()) return;
    if (!IsGameError) engine::Input::ResetInputAxes();
    // The bar never passes the reported step here: at step 3 of 5 it climbs to 60% and waits for
    // the next report. A maximum of 0 or less counts as full.
    if (_step >= nowStep) {
        nowStep = std::min(nowStep + _deltaStep, _step);
        ShowProgress(_Max > 0 ? nowStep / _Max : 1.0f);
    }
    if (!loadingStepEvent_.empty() && nowStep >= loadingStep) TriggerLoadingStepAction();
    if (_step < _Max) return;
    // From 0 with step and maximum both 1, the first pass shows 0.1 + 0.4 = 50%, the second
    // reaches about 1, and the third goes on to the completion below. Any overshoot is clamped for
    // display only.
    if (_step > nowStep) {
        nowStep += kCompleteExtra;
        ShowProgress(std::min(_Max > 0 ? nowStep / _Max : 1.0f, 1.0f));
        return;
    }
    if (_Slider) _Slider->SetValue(1.0f);
    SectionUpdateManager::EnableDownloadInProgressBar = false;
    if (ProcessText) ProcessText->SetText("100%");
    if (CanCloseSelf) {
        // The counters are cleared before the load actions run, so an action that reports the
        // first step of a further load keeps its values.
        _step = 0;
        nowStep = 0;
        if (ProcessText) ProcessText->SetText("0%");
        if (_Slider) _Slider->SetValue(0.0f);
        gameObject()->SetActive(false);
    }
    TriggerLoadingAction();
    // Step actions whose threshold was not reached are dropped here. This and the delta reset
    // follow the load actions, so whatever those set for either does not last.
    ClearLoadingStepAction();
    _deltaStep = kDefaultDelta;
}
