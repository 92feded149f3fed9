/*
 * Runs three separate stacks of text lines, each with its own waiting texts, shown entries and
 * labels. AddPopMsg queues a text by its tip type, and Update steps each stack: StepStack hands a
 * waiting text to ShowMsg when a label is free and counts down the lines on show. PopMsg starts a
 * line's leave tweens, and their end calls EndLeave, which parks the label and drops the entry. An
 * entry knows its label only by index, so a label list must keep its order and size while lines
 * are showing.
 */
#include "ui/tips/UIToolTipPopMsgNew.h"

#include <algorithm>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/tips/TipType.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolTipPopMsgNew, engine::Behaviour, engine::Field("BuffLabs", &UIToolTipPopMsgNew::BuffLabs),
          engine::Field("MoneyLabs", &UIToolTipPopMsgNew::MoneyLabs),
          engine::Field("ExpLabs", &UIToolTipPopMsgNew::ExpLabs),
          engine::Field("_showDuration", &UIToolTipPopMsgNew::_showDuration),
          engine::Field("_animDuration", &UIToolTipPopMsgNew::_animDuration));

UIToolTipPopMsgNew::UIToolTipPopMsgNew() {
    // Ten is room set aside, not a limit: the lists still grow past it.
    for (auto* l : {&_cacheMoney, &_cacheExp, &_cacheBuff}) l->reserve(10);
    for (auto* l : {&_curShowMoney, &_curShowExp, &_curShowBuff}) l->reserve(10);
}

// Fills out with pointers to this object's own lists, so changes made through a Stack are changes
// to the members. For an unknown type it returns false and leaves out untouched, so a caller must
// not follow the pointers then.
bool UIToolTipPopMsgNew::StackOf(int type, Stack& out) {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipPopMsgNew__StackOf_Int32_Object_Boolean__Delegate", this, type, &out);
    switch (type) {
        case EXP: out = {&_cacheExp, &_curShowExp, &ExpLabs}; return true;
        case MONEY: out = {&_cacheMoney, &_curShowMoney, &MoneyLabs}; return true;
        case BUFF: out = {&_cacheBuff, &_curShowBuff, &BuffLabs}; return true;
        default: return false;
    }
}

void UIToolTipPopMsgNew::AddPopMsg(const std::string& str, TipType type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsgNew__AddPopMsg_String_TipType_Void__Delegate", this, str, type);
    // The bonus test is a range, so it relies on the numeric order of TipType: a value placed
    // between the two ends also lands in the bonus stack. Types matched by neither test go to
    // money.
    if (type >= TipType::TYPE_GOLDBUFF && type <= TipType::TYPE_ITEMBUFF)
        _cacheBuff.push_back(str);
    else if (type == TipType::TYPE_EXP || type == TipType::TYPE_TUJIAN_EXP)
        _cacheExp.push_back(str);
    else
        _cacheMoney.push_back(str);
}

void UIToolTipPopMsgNew::ShowMsg(int index, int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsgNew__ShowMsg_Int32_Int32_Void__Delegate", this, index, type);
    Stack s;
    // These early returns leave the cache as it was, so the text keeps waiting for a later call.
    if (!StackOf(type, s) || index < 0 || index >= int(s.labels->size()) || s.cache->empty()) return;
    engine::Ref<UILabel> lab = (*s.labels)[size_t(index)];
    if (!lab) return;
    lab->SetAlpha(1);
    lab->transform()->SetLocalPosition(engine::Vector3(0, -144, 0));
    lab->SetText(s.cache->front());
    s.cache->erase(s.cache->begin());
    // Makes room by raising the lines already listed by 36, for example from -144 to -108. The new
    // entry is added after this loop, or the new line would be raised too.
    for (const MessageLeftTime& m : *s.shown) {
        engine::Ref<UILabel> other = (*s.labels)[size_t(m.Index)];
        if (!other) continue;
        float y = other->transform()->localPosition().y;
        other->transform()->SetLocalPosition(engine::Vector3(0, y + 36, 0));
    }
    s.shown->emplace_back(index, _showDuration);
    UtilityTools::MoveOutOrBack(lab, true);
}

void UIToolTipPopMsgNew::PopMsg(int index, int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsgNew__PopMsg_Int32_Int32_Void__Delegate", this, index, type);
    Stack s;
    if (!StackOf(type, s) || index < 0 || index >= int(s.labels->size())) return;
    for (MessageLeftTime& m : *s.shown) {
        if (m.Index != index) continue;
        // StepStack calls this on every frame once a line's time is up, until EndLeave removes the
        // entry. Returning here keeps those repeats from restarting the tweens.
        if (m.State == 1) return;
        m.State = 1;
    }
    engine::Ref<UILabel> lab = (*s.labels)[size_t(index)];
    if (!lab) return;
    engine::Ref<engine::GameObject> go = lab->gameObject();
    engine::Vector3 p = lab->transform()->localPosition();
    engine::Ref<TweenPosition> tp = go->GetOrAddComponent<TweenPosition>();
    engine::Ref<TweenAlpha> ta = go->GetOrAddComponent<TweenAlpha>();
    // The line leaves from wherever earlier shifts have put it: one at y -72 rises to -36 while it
    // fades.
    tp->from = p;
    tp->to = engine::Vector3(0, p.y + 36, 0);
    tp->duration = _animDuration;
    ta->from = 1.0f;
    ta->to = 0.01f;
    ta->duration = _animDuration;
    tp->SetEnabled(true);
    ta->SetEnabled(true);
    // The tween component stays on the label and is reused for its next leave. Without this,
    // callbacks would pile up and EndLeave would run again for each earlier leave.
    tp->onFinished.clear();
    // The leave ends when the rise ends; the label then parks and its line leaves the list.
    engine::Ref<UIToolTipPopMsgNew> self(this);
    tp->AddOnFinished(EventDelegate([self, index, type] {
        if (self) self->EndLeave(index, type);
    }));
    tp->ResetToBeginning();
    ta->ResetToBeginning();
    tp->PlayForward();
    ta->PlayForward();
}

void UIToolTipPopMsgNew::EndLeave(int index, int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsgNew__EndLeave_Int32_Int32_Void__Delegate", this, index, type);
    Stack s;
    if (!StackOf(type, s)) return;
    engine::Ref<UILabel> lab = (*s.labels)[size_t(index)];
    if (lab) {
        engine::Ref<engine::GameObject> go = lab->gameObject();
        for (engine::Ref<UITweener> t : {engine::Ref<UITweener>(go->GetComponent<TweenPosition>()),
                                         engine::Ref<UITweener>(go->GetComponent<TweenAlpha>())}) {
            if (!t) continue;
            t->ResetToBeginning();
            t->SetEnabled(false);
        }
        UtilityTools::MoveOutOrBack(lab, false);
    }
    // Done even when the label is gone, so the count of shown lines drops and a waiting text can
    // get its turn.
    std::erase_if(*s.shown, [index](const MessageLeftTime& m) { return m.Index == index; });
}

void UIToolTipPopMsgNew::StepStack(int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsgNew__StepStack_Int32_Void__Delegate", this, type);
    Stack s;
    // The result needs no check because Update passes only the three known kinds.
    StackOf(type, s);
    if (!s.cache->empty()) {
        // With three labels and two lines on show, the waiting text takes the first free label.
        // With three on show, the oldest line is sent off before its time, and the text waits
        // until EndLeave has freed the label.
        if (s.shown->size() < s.labels->size()) {
            for (size_t i = 0; i < s.labels->size(); ++i) {
                const engine::Ref<UILabel>& lab = (*s.labels)[i];
                if (lab && UtilityTools::isMoveOutOrInActive(lab->gameObject())) {
                    ShowMsg(int(i), type);
                    break;
                }
            }
        } else if (!s.shown->empty()) {
            PopMsg(s.shown->front().Index, type);
        }
    }
    // Unscaled time keeps the countdown independent of the game's time scale. A line shown earlier
    // in this same step already loses this frame's share.
    float dt = engine::Time().unscaledDeltaTime();
    // By index: a leave that ends at once may take entries out of the list.
    for (size_t i = 0; i < s.shown->size(); ++i) {
        // A line starting at 1.0 with steps of 0.4 goes to 0.6, 0.2 and -0.2, and starts to leave
        // on the fourth pass.
        MessageLeftTime& m = (*s.shown)[i];
        if (m.LeftTime > 0)
            m.LeftTime -= dt;
        else
            PopMsg(m.Index, type);
    }
}

void UIToolTipPopMsgNew::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipPopMsgNew__Update_Void__Delegate", this);
    for (int kind : {EXP, MONEY, BUFF}) StepStack(kind);
}
