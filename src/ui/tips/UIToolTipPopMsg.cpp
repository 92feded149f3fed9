/*
 * Queues short texts and plays them one by one as animated lines on a fixed set of widgets.
 * AddPopText fills cacheMsg, Update takes the oldest text out when the wait is over, and AddText
 * puts it on the first widget in tips whose object is inactive. msgList holds the transforms of
 * the lines put up so far, oldest first: AddText appends to it, ShiftPos walks it to raise the
 * older lines, and DelItem takes a line out.
 */
#include "ui/tips/UIToolTipPopMsg.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/widgets/ChangeValue.h"
#include "uikit/UIScrollView.h"

CORV_TYPE(UIToolTipPopMsg, engine::Behaviour, engine::Field("parent", &UIToolTipPopMsg::parent),
          engine::Field("UiScrollView", &UIToolTipPopMsg::UiScrollView), engine::Field("tips", &UIToolTipPopMsg::tips));

void UIToolTipPopMsg::AddPopText(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsg__AddPopText_String_Void__Delegate", this, str);
    // At most five texts wait: eight added before the next Update leave the last five, the oldest
    // being dropped first.
    if (cacheMsg.size() >= 5) cacheMsg.erase(cacheMsg.begin());
    cacheMsg.push_back(str);
}

void UIToolTipPopMsg::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsg__Update_Void__Delegate", this);
    if (cacheMsg.empty()) return;
    float now = engine::Time().realtimeSinceStartup();
    // time moves on only when a text leaves the queue, so after a quiet second a new text goes out
    // on the next Update.
    if (now - time < 1.0f) return;
    time = now;
    std::string next = std::move(cacheMsg.front());
    cacheMsg.erase(cacheMsg.begin());
    AddText(next);
}

void UIToolTipPopMsg::AddText(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsg__AddText_String_Void__Delegate", this, str);
    engine::Ref<ChangeValue> line;
    for (const auto& t : tips)
        if (t && !t->gameObject()->activeSelf()) {
            line = t;
            break;
        }
    if (!line) return;  // every line is showing: the text is dropped
    line->owner = engine::Ref<UIToolTipPopMsg>(this);
    line->transform()->SetLocalPosition(engine::Vector3(0, -72, 0));
    line->gameObject()->SetActive(true);
    line->ScaleTo(engine::Vector3(1.5f, 1.5f, 1.5f), engine::Vector3(1, 1, 1), 0.5f);
    // With no line in msgList the new one glides to the origin.
    engine::Vector3 place(0, 0, 0);
    if (!msgList.empty()) {
        engine::Ref<engine::Transform> newest = msgList.back();
        engine::Ref<ChangeValue> cv = newest ? newest->gameObject()->GetComponent<ChangeValue>() : engine::Ref<ChangeValue>();
        // The newest line's slot before the shift below raises it.
        engine::Vector3 target = cv ? cv->targetPos : engine::Vector3(0, 0, 0);
        ShiftPos();
        place = engine::Vector3(target.x, target.y - 36, target.z);
    }
    engine::Ref<ChangeValue> self = line;
    // The callbacks hold their own reference to the line and test it before use. The number given
    // to the line's MoveEnd is a delay, the same value that MoveEnd below takes from getAlphaArgs.
    line->MoveTowards(
        place, 1.0f, [self, place] { if (self) self->MoveStart(place); },
        [self] { if (self) self->MoveEnd(self->transform(), 1.0f); });
    line->SetText(str);
    // Appended only after ShiftPos has run, or the new line would be raised along with the older
    // ones.
    msgList.push_back(line->transform());
}

void UIToolTipPopMsg::ShiftPos() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsg__ShiftPos_Void__Delegate", this);
    for (const auto& t : msgList) {
        // Lines that are hidden, themselves or through a parent, are passed over but keep their
        // entry in msgList.
        if (!t || !t->gameObject()->activeSelf() || !t->gameObject()->activeInHierarchy()) continue;
        engine::Ref<ChangeValue> cv = t->gameObject()->GetComponent<ChangeValue>();
        if (!cv) continue;
        // The step is added to targetPos, not to the point the line has reached, so a line caught
        // in mid-move doesn't lose part of it.
        engine::Vector3 up(cv->targetPos.x, cv->targetPos.y + 36, cv->targetPos.z);
        // Older lines get half the move time of a new one and a delay of 0.2 instead of 1.0.
        cv->MoveTowards(
            up, 0.5f, [cv, up] { if (cv) cv->MoveStart(up); },
            [cv] { if (cv) cv->MoveEnd(cv->transform(), 0.2f); });
    }
}

// Describes a one-second fade from 1 to 0 after a one-second delay. A null arg gives the bare name
// "tips_".
UIToolTipPopMsg::TweenArgs UIToolTipPopMsg::getAlphaArgs(engine::Ref<engine::Transform> arg) {
    CORV_HOTFIX_HOOK(UIToolTipPopMsg::TweenArgs, "__UIToolTipPopMsg__getAlphaArgs_Object_Object__Delegate", this, arg);
    TweenArgs a;
    a.from = 1;
    a.to = 0;
    a.time = 1.0f;
    a.delay = 1.0f;
    a.onUpdate = "ChangeAlpha";
    a.name = "tips_" + (arg ? arg->gameObject()->name() : std::string());
    return a;
}

// Builds its name as getAlphaArgs does, so both sets carry the same name for the same transform.
// pos is read as a local position.
UIToolTipPopMsg::TweenArgs UIToolTipPopMsg::getMoveArgs(engine::Ref<engine::Transform> arg, engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(UIToolTipPopMsg::TweenArgs, "__UIToolTipPopMsg__getMoveArgs_Object_Object_Object__Delegate", this,
                     arg, pos);
    TweenArgs a;
    a.easing = "spring";
    a.time = 1.0f;
    a.delay = 0;
    a.onStart = "MoveStart";
    a.onComplete = "MoveEnd";
    a.name = "tips_" + (arg ? arg->gameObject()->name() : std::string());
    a.isLocal = true;
    a.position = pos;
    return a;
}

void UIToolTipPopMsg::MoveEnd(engine::Ref<engine::Transform> _target) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsg__MoveEnd_Transform_Void__Delegate", this, _target);
    if (!_target) return;
    if (auto cv = _target->gameObject()->GetComponent<ChangeValue>()) cv->MoveEnd(_target, getAlphaArgs(_target).delay);
}

// Does nothing for a transform that isn't listed. No other method here removes entries, so isEmpty
// stays false until each line has been passed in.
void UIToolTipPopMsg::DelItem(engine::Ref<engine::Transform> tf) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsg__DelItem_Transform_Void__Delegate", this, tf);
    auto it = std::find(msgList.begin(), msgList.end(), tf);
    if (it != msgList.end()) msgList.erase(it);
}
