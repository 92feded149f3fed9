/*
 * Gives each direct child of the object a scale tween and an alpha tween and plays them in child
 * order, each start delayed by the child's index. InitData builds the list of Anim entries once;
 * Start, Show and Stop all call it first, so whichever comes first does the work. Show rewinds and
 * plays the entries, and hangs the caller's callback on the last one. Stop freezes them and puts
 * the words into their finished look.
 */
#include "world/effects/headwords/WordAppearEffect.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenScale.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

CORV_TYPE(WordAppearEffect, engine::Behaviour, engine::Field("AnimDuration", &WordAppearEffect::AnimDuration),
          engine::Field("AnimDelay", &WordAppearEffect::AnimDelay),
          engine::Field("TempScaleCurve", &WordAppearEffect::TempScaleCurve),
          engine::Field("TempAlphaCurve", &WordAppearEffect::TempAlphaCurve));

WordAppearEffect::Anim::Anim(engine::Ref<engine::Transform> trans, int index,
                             const std::optional<engine::AnimationCurve>& scaleCurve,
                             const std::optional<engine::AnimationCurve>& alphaCurve, float Duration, float Delay)
    : Index(index), Trans(trans) {
    // The tweens are reused when the child already carries them. Without a curve passed in, such a
    // tween keeps the one it has.
    engine::Ref<engine::GameObject> go = trans->gameObject();
    _scaleAnim = go->GetOrAddComponent<TweenScale>();
    _alphaAnim = go->GetOrAddComponent<TweenAlpha>();
    if (scaleCurve) _scaleAnim->animationCurve = *scaleCurve;
    if (alphaCurve) _alphaAnim->animationCurve = *alphaCurve;
    // Zero or less means "not set": the field defaults of 0.3 s and 0.5 s then stay.
    if (Duration > 0) _scaleDuration = _alphaDuration = Duration;
    if (Delay > 0) _animDelay = Delay;
    // Comes last because InitAnim reads the durations and the delay chosen above.
    InitAnim();
}

// Loads both tweens with their ranges and leaves them disabled, so nothing moves until PlayAnim.
void WordAppearEffect::Anim::InitAnim() {
    CORV_HOTFIX_HOOK(void, "__WordAppearEffect_Anim__InitAnim_Void__Delegate", this);
    _scaleAnim->SetEnabled(false);
    _scaleAnim->from = engine::Vector3(float(_scaleFrom), float(_scaleFrom), 1);
    _scaleAnim->to = engine::Vector3(1, 1, 1);
    _scaleAnim->duration = _scaleDuration;
    // With the default delay of 0.5 s, child 0 starts at once, child 1 after 0.5 s and child 2
    // after 1 s. The alpha tween uses the same product, which keeps both in step.
    _scaleAnim->delay = _animDelay * float(Index);
    _scaleAnim->ResetToBeginning();
    _alphaAnim->SetEnabled(false);
    _alphaAnim->from = _alphaFrom;
    _alphaAnim->to = 1;
    _alphaAnim->duration = _alphaDuration;
    _alphaAnim->delay = _animDelay * float(Index);
    _alphaAnim->ResetToBeginning();
}

// Rewinds before enabling, so a second Show plays from the start again.
void WordAppearEffect::Anim::PlayAnim() {
    CORV_HOTFIX_HOOK(void, "__WordAppearEffect_Anim__PlayAnim_Void__Delegate", this);
    _scaleAnim->ResetToBeginning();
    _alphaAnim->ResetToBeginning();
    _scaleAnim->SetEnabled(true);
    _alphaAnim->SetEnabled(true);
    _scaleAnim->PlayForward();
    _alphaAnim->PlayForward();
}

// Only halts the tweens; the word keeps its half-way size and alpha until Stop() corrects them.
void WordAppearEffect::Anim::StopAnim() {
    CORV_HOTFIX_HOOK(void, "__WordAppearEffect_Anim__StopAnim_Void__Delegate", this);
    _scaleAnim->SetEnabled(false);
    _alphaAnim->SetEnabled(false);
}

void WordAppearEffect::Anim::SetDoneAction(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__WordAppearEffect_Anim__SetDoneAction_Action_Void__Delegate", this, action);
    _done = std::move(action);
    _scaleAnim->onFinished.clear();
    _alphaAnim->onFinished.clear();
    if (!_done) return;
    // The callback goes on the longer tween, so it fires once and after both are over. Equal
    // durations, which the constructor always sets, pick the scale tween.
    if (_scaleDuration >= _alphaDuration) _scaleAnim->SetOnFinished(EventDelegate(_done));
    else _alphaAnim->SetOnFinished(EventDelegate(_done));
}

void WordAppearEffect::InitData() {
    CORV_HOTFIX_HOOK(void, "__WordAppearEffect__InitData_Void__Delegate", this);
    // Children, durations or curves changed after the first build are not picked up.
    if (!AnimList.empty()) return;
    engine::Ref<engine::Transform> t = gameObject()->transform();
    for (int i = 0; i < t->childCount(); ++i)
        AnimList.emplace_back(t->GetChild(i), i, TempScaleCurve, TempAlphaCurve, AnimDuration, AnimDelay);
}

void WordAppearEffect::Show(std::function<void()> done) {
    CORV_HOTFIX_HOOK(void, "__WordAppearEffect__Show_Action_Void__Delegate", this, done);
    InitData();
    for (size_t i = 0; i < AnimList.size(); ++i) {
        // The last child has the longest delay, so its end is the end of the whole run. Without
        // children done is not called.
        if (done && i + 1 == AnimList.size()) AnimList[i].SetDoneAction(done);
        AnimList[i].PlayAnim();
    }
}

void WordAppearEffect::Stop() {
    CORV_HOTFIX_HOOK(void, "__WordAppearEffect__Stop_Void__Delegate", this);
    InitData();
    for (Anim& a : AnimList) {
        a.StopAnim();
        // The scale tween's end value, (1, 1, 1), is the resting size; the alpha of 1 below is set
        // on whichever of the two widget kinds the child has.
        a.Trans->SetLocalScale(a._scaleAnim->to);
        engine::Ref<engine::GameObject> go = a.Trans->gameObject();
        if (engine::Ref<UISprite> s = go->GetComponent<UISprite>()) s->SetAlpha(1);
        if (engine::Ref<UITexture> x = go->GetComponent<UITexture>()) x->SetAlpha(1);
    }
}
