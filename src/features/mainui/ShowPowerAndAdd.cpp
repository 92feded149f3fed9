/*
 * Shows a change in combat power in one of two parts, one for a rise and one for a drop or no
 * change. ShowPower switches the whole object on, hides the other part, starts the slide and
 * writes the figures. It then hands the part and its alpha tween to Fade, which waits on a timer,
 * plays the tween and switches the part and the whole object off at its end. The current power
 * comes from the callback held by ToolTimeTips, so both displays read one source.
 */
#include "features/mainui/ShowPowerAndAdd.h"

#include <string>

#include "common/FrameTimerHeap.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/mainui/ToolTimeTips.h"
#include "hotfix/Hook.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UISpriteAnimation.h"

using Tavik::Util::FrameTimerHeap;

CORV_TYPE(ShowPowerAndAdd, engine::Behaviour, engine::Field("Minus", &ShowPowerAndAdd::Minus),
          engine::Field("effect", &ShowPowerAndAdd::effect), engine::Field("Add", &ShowPowerAndAdd::Add),
          engine::Field("AddPowerLabel", &ShowPowerAndAdd::AddPowerLabel),
          engine::Field("CurPowerLabel", &ShowPowerAndAdd::CurPowerLabel),
          engine::Field("MinusPowerLabel", &ShowPowerAndAdd::MinusPowerLabel),
          engine::Field("CurPowerLabelMinus", &ShowPowerAndAdd::CurPowerLabelMinus),
          engine::Field("AddTweena", &ShowPowerAndAdd::AddTweena), engine::Field("MinusTweena", &ShowPowerAndAdd::MinusTweena));

namespace {
// Calling an empty std::function throws, so an unset callback reads as power 0.
int PowerNow() { return ToolTimeTips::CurrentPower ? ToolTimeTips::CurrentPower() : 0; }
}  // namespace

void ShowPowerAndAdd::Fade(engine::Ref<TweenAlpha> tween, engine::Ref<engine::GameObject> part) {
    // The string is the name scripts patch this method under, so it has to stay the same if the
    // method is renamed.
    CORV_HOTFIX_HOOK(void, "__ShowPowerAndAdd__Fade_Object_GameObject_Void__Delegate", this, tween, part);
    FrameTimerHeap::AddTimer(1000, 0, [this, tween, part] {
        // Checked when the timer fires, since the tween may have gone during the wait.
        if (!tween) return;
        tween->SetOnFinished(EventDelegate(
            [this, part] {
                // The whole display goes off, not just the part, which is why ShowPower has to
                // switch it on first.
                gameObject()->SetActive(false);
                if (part) part->SetActive(false);
            },
            this));
        tween->PlayForward();
    });
}

void ShowPowerAndAdd::ShowPower(int AddNum) {
    CORV_HOTFIX_HOOK(void, "__ShowPowerAndAdd__ShowPower_Int32_Void__Delegate", this, AddNum);
    gameObject()->SetActive(true);
    // Zero counts as a drop: ShowPower(0) shows the Minus part with the figure 0.
    if (AddNum <= 0) {
        if (MinusTweena) MinusTweena->ResetToBeginning();
        if (Add) Add->SetActive(false);
        if (Minus) {
            Minus->SetActive(true);
            // Drops in from above: placed at y 350, it slides to 300 within a second.
            Minus->transform()->SetLocalPosition({0, 350, 0});
            TweenPosition::Begin(Minus, 1.0f, {0, 300, 0});
        }
        if (MinusPowerLabel) MinusPowerLabel->SetText(std::string());
        // The sign is taken off for the label, so a change of -250 is written as 250.
        goalNum = -AddNum;
        if (MinusPowerLabel) MinusPowerLabel->SetText(std::to_string(goalNum));
        if (CurPowerLabelMinus) CurPowerLabelMinus->SetText(std::to_string(PowerNow()));
        Fade(MinusTweena, Minus);
        return;
    }
    if (AddTweena) AddTweena->ResetToBeginning();
    if (Minus) Minus->SetActive(false);
    if (Add) {
        Add->SetActive(true);
        // The start place is set before TweenPosition::Begin below, which is given only the end,
        // so the part rises from y -50 to 0.
        Add->transform()->SetLocalPosition({0, -50, 0});
    }
    if (effect) {
        effect->SetActive(true);
        if (engine::Ref<UISpriteAnimation> anim = effect->GetComponent<UISpriteAnimation>()) {
            // The end action is set once: later shows reuse it.
            if (!anim->onFinished) anim->onFinished = [this] { CloseEffect(); };
            // Rewound before Play so that a repeated show runs the effect from its first frame.
            anim->ResetToBeginning();
            anim->Play();
        }
    }
    if (Add) TweenPosition::Begin(Add, 1.0f, {0, 0, 0});
    if (AddPowerLabel) AddPowerLabel->SetText(std::string());
    goalNum = AddNum;
    if (AddPowerLabel) AddPowerLabel->SetText(std::to_string(goalNum));
    if (CurPowerLabel) CurPowerLabel->SetText(std::to_string(PowerNow()));
    Fade(AddTweena, Add);
}

void ShowPowerAndAdd::CloseEffect() {
    CORV_HOTFIX_HOOK(void, "__ShowPowerAndAdd__CloseEffect_Void__Delegate", this);
    if (effect) effect->SetActive(false);
}

void ShowPowerAndAdd::ClosePowerEff() {
    CORV_HOTFIX_HOOK(void, "__ShowPowerAndAdd__ClosePowerEff_Void__Delegate", this);
    gameObject()->SetActive(false);
}
