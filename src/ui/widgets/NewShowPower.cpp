/*
 * Shows a change of a number as a pop-up: the signed amount in one label, and in another a count
 * from the old total to the new one. ShowPower resets the view and sets currentNum and goalNum,
 * NumberAnimating plays the pop-in, and its end starts INumberAnimating, which moves currentNum to
 * the goal. The count then sets _closeAfterTime, which Update runs down before it calls Close.
 */
#include "ui/widgets/NewShowPower.h"

#include <cmath>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/tips/TipServices.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

CORV_TYPE(NewShowPower, engine::Behaviour, engine::Field("show", &NewShowPower::show), engine::Field("pic", &NewShowPower::pic),
          engine::Field("curPowerLabel", &NewShowPower::curPowerLabel),
          engine::Field("powerLabel", &NewShowPower::powerLabel), engine::Field("powerAdd", &NewShowPower::powerAdd),
          engine::Field("tweenScale", &NewShowPower::tweenScale), engine::Method("MovePower", &NewShowPower::MovePower));

namespace {
// Rounds up so that a positive gap gives a step of at least 1 and never more than the gap: 45
// gives 3, 20 gives 1. The count therefore slows down near the goal, yet reaches it without
// overshooting.
int CeilDiv20(int diff) { return int(std::ceil(double(diff) / 20.0)); }
}  // namespace

void NewShowPower::ShowPower(int Num) {
    CORV_HOTFIX_HOOK(void, "__NewShowPower__ShowPower_Int32_Void__Delegate", this, Num);
    const TipServices& s = TipServices::Get();
    // A change reported during a map change is dropped, not kept for later.
    if (s.isChangingMap && s.isChangingMap()) return;
    if (pic) {
        pic->gameObject()->SetActive(true);
        DynamicUIManager::LoadTexture("zhanli", pic, nullptr, false, nullptr);
    }
    if (tweenScale) tweenScale->ResetToBeginning();
    // Hiding the object stops its routines; a count still running goes on toward the new goal.
    const bool counting = count_ && !count_.isDone();
    gameObject()->SetActive(false);
    std::string prefix;
    if (Num < 0) {
        if (powerAdd) {
            powerAdd->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 180));
            powerAdd->SetColor(engine::Color(1, 0, 1, 1));
        }
        prefix = "[D42B09FF]";
    } else {
        if (powerAdd) {
            powerAdd->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
            powerAdd->SetColor(engine::Color::white());
        }
        prefix = "[60FF5CFF]";
    }
    if (powerLabel) powerLabel->SetText(prefix + std::to_string(Num));
    if (show) UtilityTools::MoveOutOrBack(show, false);
    gameObject()->SetActive(true);
    // The total is read as the starting point and Num is added on top, so combatPower must still
    // return the value before the change: 1000 with Num 45 counts to 1045.
    currentNum = s.combatPower ? int(s.combatPower()) : 0;
    goalNum = currentNum + Num;
    // This count and the one started after the pop-in may run together. They share currentNum and
    // goalNum, and each step is worked out from the gap left at that moment, so they only speed
    // each other up.
    if (counting) count_ = StartCoroutine(INumberAnimating());
    NumberAnimating();
}

void NewShowPower::NumberAnimating() {
    CORV_HOTFIX_HOOK(void, "__NewShowPower__NumberAnimating_Void__Delegate", this);
    // Keeps Update from closing the pop-up during the pop-in and the count; INumberAnimating
    // replaces it with 1 when the goal is reached.
    _closeAfterTime = 99;
    if (!tweenScale) {
        if (show) UtilityTools::MoveOutOrBack(show, true);
        count_ = StartCoroutine(INumberAnimating());
        return;
    }
    tweenScale->PlayForward();
    engine::Ref<NewShowPower> self(this);
    // One entry per show, run once: a second show during the pop-in starts a second count toward
    // the same goal, and the entries of finished pop-ins do not pile up over a session.
    EventDelegate count([self] {
        // The tween may finish after this object is gone, in which case no count is started.
        if (!self) return;
        if (self->show) UtilityTools::MoveOutOrBack(self->show, true);
        self->count_ = self->StartCoroutine(self->INumberAnimating());
    });
    count.oneShot = true;
    tweenScale->onFinished.push_back(std::move(count));
}

engine::Routine NewShowPower::INumberAnimating() {
    // Three frames pass before the first step and after each one, so the last 20 units, taken one
    // by one, last 60 frames.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    while (currentNum < goalNum) {
        currentNum += CeilDiv20(goalNum - currentNum);
        if (curPowerLabel) curPowerLabel->SetText(std::to_string(currentNum));
        for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    }
    while (currentNum > goalNum) {
        currentNum -= CeilDiv20(currentNum - goalNum);
        if (curPowerLabel) curPowerLabel->SetText(std::to_string(currentNum));
        for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    }
    // Needed when Num is 0: neither loop runs, and this is the only place that writes the total.
    if (curPowerLabel) curPowerLabel->SetText(std::to_string(currentNum));
    _closeAfterTime = 1;
}

void NewShowPower::Close() {
    CORV_HOTFIX_HOOK(void, "__NewShowPower__Close_Void__Delegate", this);
    if (show) UtilityTools::MoveOutOrBack(show, false);
    if (pic) pic->gameObject()->SetActive(false);
}

void NewShowPower::Update() {
    CORV_HOTFIX_HOOK(void, "__NewShowPower__Update_Void__Delegate", this);
    if (_closeAfterTime <= 0) return;
    // Unscaled time lets the pop-up close even while the game's time scale is 0.
    _closeAfterTime -= engine::Time().unscaledDeltaTime();
    if (_closeAfterTime <= 0) Close();
}

void NewShowPower::MovePower() {
    CORV_HOTFIX_HOOK(void, "__NewShowPower__MovePower_Void__Delegate", this);
    // Does nothing if the view is already moved out.
    if (show && UtilityTools::isMoveOutOrInActive(show->gameObject())) return;
    Close();
    // A count left running would set _closeAfterTime to 1 at its end and bring on a second Close.
    StopAllCoroutines();
    _closeAfterTime = 0;
}

void NewShowPower::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__NewShowPower__OnDisable_Void__Delegate", this);
    StopAllCoroutines();
}
