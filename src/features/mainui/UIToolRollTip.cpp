/*
 * Plays queued messages one at a time through a two-state loop in Update. Show and AddRoll only
 * append to _cacheList; while idle, Update lets StartNext take the front message, and while
 * playing it moves the label until the text has passed its end point. _isPlaying is the switch
 * between the two states.
 */
#include "features/mainui/UIToolRollTip.h"

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/RollText.h"

CORV_TYPE(UIToolRollTip, engine::Behaviour, engine::Field("rolltext", &UIToolRollTip::rolltext),
          engine::Field("labInfo", &UIToolRollTip::labInfo), engine::Field("Sender", &UIToolRollTip::Sender),
          engine::Field("Bg", &UIToolRollTip::Bg));

void UIToolRollTip::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolRollTip__Start_Void__Delegate", this);
    if (labInfo) labInfo->transform()->SetLocalPosition(_startpoint);
    if (Bg) UtilityTools::MoveOutOrBack(Bg, false);
}

void UIToolRollTip::Show(const std::string& msg, int times, const std::string& sender) {
    CORV_HOTFIX_HOOK(void, "__UIToolRollTip__Show_String_Int32_String_Void__Delegate", this, msg, times, sender);
    for (int i = 0; i < times; ++i) _cacheList.push_back(msg);
}

void UIToolRollTip::AddRoll(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__UIToolRollTip__AddRoll_String_Void__Delegate", this, str);
    _cacheList.push_back(str);
}

void UIToolRollTip::StartNext() {
    CORV_HOTFIX_HOOK(void, "__UIToolRollTip__StartNext_Void__Delegate", this);
    // The queue must not be empty here; Update tests that before calling.
    const std::string msg = std::move(_cacheList.front());
    _cacheList.pop_front();
    if (labInfo) {
        labInfo->SetText(msg);
        labInfo->MakePixelPerfect();
        labInfo->transform()->SetLocalPosition(_startpoint);
    }
    if (Bg) UtilityTools::MoveOutOrBack(Bg, true);
    _isPlaying = true;
}

void UIToolRollTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolRollTip__Update_Void__Delegate", this);
    if (!_isPlaying) {
        if (!_cacheList.empty()) {
            StartNext();
            return;
        }
        // Reached only once the queue is empty, so the band stays out between back-to-back
        // messages.
        if (Bg && !UtilityTools::isMoveOutOrInActive(Bg)) UtilityTools::MoveOutOrBack(Bg, false);
        return;
    }
    // Without a label the message counts as played, so the queue still drains.
    if (!labInfo) {
        _isPlaying = false;
        return;
    }
    engine::Transform& t = *labInfo->transform();
    t.Translate(engine::Vector3(-_moveSpeed * engine::Time().deltaTime(), 0, 0));
    // The end point moves with the text width: a width of 200 gives -245 - 200 - 100 = -545, so a
    // longer message travels further before the next may start.
    if (t.localPosition().x <= float(_finishpoint - labInfo->width() - _offset)) {
        _isPlaying = false;
        t.SetLocalPosition(_startpoint);
    }
}
