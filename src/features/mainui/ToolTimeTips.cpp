/*
 * Runs a seconds count-down and a power toast from one Update. The count-down destroys the whole
 * object when sumTime falls below 1, which ends a toast in progress too. ShowPower sets up the
 * toast and plays the scale tween, whose finish calls StartCount. Update then steps currentNum to
 * goalNum and parks the toast a second after it lands. The static callbacks stand apart from the
 * instance, and ShowPowerAndAdd reads CurrentPower from here as well.
 */
#include "features/mainui/ToolTimeTips.h"

#include <string>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

CORV_TYPE(ToolTimeTips, engine::Behaviour, engine::Field("tipsLabel", &ToolTimeTips::tipsLabel),
          engine::Field("timeLabel", &ToolTimeTips::timeLabel), engine::Field("show", &ToolTimeTips::show),
          engine::Field("pic", &ToolTimeTips::pic), engine::Field("curPowerLabel", &ToolTimeTips::curPowerLabel),
          engine::Field("powerLabel", &ToolTimeTips::powerLabel), engine::Field("powerAdd", &ToolTimeTips::powerAdd),
          engine::Field("tweenScale", &ToolTimeTips::tweenScale), engine::Field("go", &ToolTimeTips::go));

namespace {
constexpr int kFramesPerStep = 3;

// Despite the name it works both ways: true brings the widget back into view and false moves it
// out. A null widget is skipped.
template <class W>
void Park(const engine::Ref<W>& w, bool show) {
    if (w) UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject>(w->gameObject()), show);
}
}  // namespace

ToolTimeTips::ToolTimeTips() { _instance = this; }

ToolTimeTips::~ToolTimeTips() {
    // Only the current holder clears the pointer, so an older strip destroyed after a newer one
    // was made does not wipe out the newer one.
    if (_instance == this) _instance = nullptr;
}

// Adding 19 before dividing by 20 rounds the step up, so it is at least 1 and does not pass the
// goal. From 100 to 145 the distance is 45 and (45 + 19) / 20 = 3, giving 103; a distance of 1
// gives a step of 1 and lands exactly.
int ToolTimeTips::StepTowards(int current, int goal) {
    CORV_HOTFIX_HOOK(int, "__ToolTimeTips__StepTowards_Int32_Int32_Int32__Delegate", nullptr, current, goal);
    if (current < goal) return current + (goal - current + 19) / 20;
    if (current > goal) return current - (current - goal + 19) / 20;
    return current;
}

void ToolTimeTips::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolTimeTips__Awake_Void__Delegate", this);
    _instance = this;
    if (tipsLabel) tipsLabel->SetText(common::GameTexts::Language("tooltip", "getPetTips"));
}

void ToolTimeTips::SetTime(int value) {
    CORV_HOTFIX_HOOK(void, "__ToolTimeTips__SetTime_Int32_Void__Delegate", this, value);
    sumTime = value;
}

void ToolTimeTips::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolTimeTips__Update_Void__Delegate", this);
    time += engine::Time().deltaTime();
    // A frame takes off one second at most, however long it was, because time goes back to 0 and
    // the surplus is dropped.
    if (time > 1.0f && sumTime >= 0) {
        --sumTime;
        if (timeLabel) timeLabel->SetText(std::to_string(sumTime));
        time = 0;
    }
    // Starting from 5 the label runs 4, 3, 2, 1, 0, and the strip closes in the same frame that
    // writes the 0. SetTime(0) closes it at the next Update.
    if (sumTime < 1) {
        if (ClosePetTip) ClosePetTip();
        if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->FashionDue && tips->FashionDue->gameObject()->activeSelf())
            tips->FashionDue->gameObject()->SetActive(false);
        engine::Destroy(engine::Ref<engine::Object>(gameObject()));
        return;
    }
    if (_closeAfterTime > 0) {
        // Unscaled time lets the toast close at its normal pace when the game clock is slowed or
        // stopped. Once the value reaches 0 or less the outer test fails, so the parking happens
        // once.
        _closeAfterTime -= engine::Time().unscaledDeltaTime();
        if (_closeAfterTime <= 0) {
            Park(show, false);
            Park(pic, false);
        }
    }
    // The count steps once every third frame and lands on the goal.
    if (counting_ && --waitFrames_ <= 0) {
        if (currentNum != goalNum) {
            currentNum = StepTowards(currentNum, goalNum);
            if (curPowerLabel) curPowerLabel->SetText(std::to_string(currentNum));
            waitFrames_ = kFramesPerStep;
        } else {
            // Also needed for an offset of 0, where no step has written the figure.
            if (curPowerLabel) curPowerLabel->SetText(std::to_string(currentNum));
            counting_ = false;
            // Replaces the long wait set by ShowPower with one more second in view.
            _closeAfterTime = 1;
        }
    }
}

void ToolTimeTips::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolTimeTips__OnDisable_Void__Delegate", this);
    counting_ = false;
}

void ToolTimeTips::ShowPower(int offset) {
    CORV_HOTFIX_HOOK(void, "__ToolTimeTips__ShowPower_Int32_Void__Delegate", this, offset);
    // Only gains are held back during a map change; drops and an offset of 0 still show.
    if (offset > 0 && IsChangingMap && IsChangingMap()) return;
    Park(pic, true);
    if (pic) DynamicUIManager::LoadTexture("zhanli", pic, {}, false, {});
    if (tweenScale) tweenScale->ResetToBeginning();
    // The object is out of view while its parts are rewritten and comes back below.
    UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject>(gameObject()), false);
    if (powerAdd) powerAdd->transform()->SetLocalEulerAngles({0, 0, offset < 0 ? 180.0f : 0.0f});
    // to_string supplies the minus but no plus: -30 is written in the first colour as -30, and 30
    // in the second as 30.
    if (powerLabel) powerLabel->SetText((offset < 0 ? "[D42B09FF]" : "[60FF5CFF]") + std::to_string(offset));
    if (go) go->SetActive(true);
    Park(show, false);
    UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject>(gameObject()), true);
    currentNum = CurrentPower ? CurrentPower() : 0;
    // With a power of 5000 and an offset of 200 the figure counts from 5000 to 5200, and its first
    // step shows 5010.
    goalNum = currentNum + offset;
    // A long wait keeps the toast up while the tween and the count run; landing on the goal
    // shortens it to 1.
    _closeAfterTime = 99;
    // Stops a count left from an earlier toast, which would otherwise step towards the new goal
    // before the tween has finished.
    counting_ = false;
    if (!tweenScale) {
        StartCount();
        return;
    }
    // One finish action for the strip's life: repeated toasts restart one count, not several.
    if (!finishSet_) {
        finishSet_ = true;
        tweenScale->onFinished.push_back(EventDelegate([this] { StartCount(); }, this));
    }
    tweenScale->PlayForward();
}

void ToolTimeTips::StartCount() {
    CORV_HOTFIX_HOOK(void, "__ToolTimeTips__StartCount_Void__Delegate", this);
    Park(show, true);
    counting_ = true;
    // Update lowers this before testing it, so the first step comes on the third Update from here.
    waitFrames_ = kFramesPerStep;
}

void ToolTimeTips::MovePower() {
    CORV_HOTFIX_HOOK(void, "__ToolTimeTips__MovePower_Void__Delegate", this);
    if (show && !UtilityTools::isMoveOutOrInActive(show->gameObject())) {
        Park(show, false);
        Park(pic, false);
    }
    counting_ = false;
    // Zero means no close is pending, so Update does not park the toast again.
    _closeAfterTime = 0;
}
