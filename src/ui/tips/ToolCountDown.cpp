/*
 * Runs a countdown whose state is _leftTime: above zero it is running, at or below zero Update
 * leaves it alone. Show stores the callback and starts the time, Update lowers it by the unscaled
 * frame time and refreshes the label and fill, and Finish hands control back to the caller. EndNow
 * does not finish by itself but leaves that to the next Update.
 */
#include "ui/tips/ToolCountDown.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(ToolCountDown, engine::Behaviour, engine::Field("Amount", &ToolCountDown::Amount),
          engine::Field("Count", &ToolCountDown::Count), engine::Field("Des", &ToolCountDown::Des),
          engine::Method("EndNow", &ToolCountDown::EndNow), engine::Method("Test", &ToolCountDown::Test));

// Puts a 'c' before each character of the number, so 12 becomes "c1c2".
std::string ToolCountDown::GetCountLab(int time) {
    CORV_HOTFIX_HOOK(std::string, "__ToolCountDown__GetCountLab_Int32_String__Delegate", nullptr, time);
    std::string out;
    for (char c : std::to_string(time)) {
        out += 'c';
        out += c;
    }
    return out;
}

void ToolCountDown::Finish() {
    CORV_HOTFIX_HOOK(void, "__ToolCountDown__Finish_Void__Delegate", this);
    // The callback leaves the member before it runs, so a nested Finish finds nothing and cannot
    // run it twice.
    std::function<void()> done = std::move(_done);
    _done = nullptr;
    if (done) done();
}

void ToolCountDown::Show(int time, const std::string& des, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__ToolCountDown__Show_Int32_String_Action_Void__Delegate", this, time, des, action);
    // A countdown that is still showing gets its callback run first, otherwise the new one would
    // overwrite it and the earlier caller would never hear back.
    if (gameObject()->activeSelf() && _done) Finish();
    _totalTime = float(time);
    // The small deduction keeps the first label right: for 8 the time is 7.99, plus 1 is 8.99, cut
    // to 8. A full 8 would show 9.
    _leftTime = float(time) - 0.01f;
    if (Count) Count->SetText(GetCountLab(int(std::trunc(_leftTime + 1))));
    _done = std::move(action);
    if (Des) Des->SetText(des);
    gameObject()->SetActive(true);
    // A countdown of no time ends at the next frame (its callback runs there), instead of
    // showing for ever without it.
    if (_leftTime <= 0) _leftTime = 0.00001f;
}

void ToolCountDown::EndNow() {
    CORV_HOTFIX_HOOK(void, "__ToolCountDown__EndNow_Void__Delegate", this);
    // A tiny positive rest, not zero, because Update returns early at zero and the callback would
    // not run.
    if (gameObject()->activeSelf()) _leftTime = 0.00001f;
}

void ToolCountDown::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolCountDown__Update_Void__Delegate", this);
    if (_leftTime <= 0) return;
    _leftTime -= engine::Time().unscaledDeltaTime();
    if (Count) Count->SetText(GetCountLab(int(std::trunc(_leftTime + 1))));
    if (Amount && _totalTime > 0) Amount->SetFillAmount(_leftTime / _totalTime);
    if (_leftTime <= 0) {
        Finish();
        gameObject()->SetActive(false);
    }
}

void ToolCountDown::Test() {
    CORV_HOTFIX_HOOK(void, "__ToolCountDown__Test_Void__Delegate", this);
    Show(8, "xxxxxxxxx", [] { engine::LogInfo("test!!!!!!!!!!"); });
}
