/*
 * Plays queued numbers one at a time as a staged banner. AddEffect just queues a number; Update
 * takes the next one when nothing is playing, and Play leads through Stage2, Stage3 and StartFade
 * by finish callbacks and a timer. InitAnim ends the chain by clearing _isPlaying, so every path
 * has to reach it or the queue stops. A stage whose tween is absent passes straight on to the next
 * for that reason.
 */
#include "features/instance/guide/GSKillEffect.h"

#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;

CORV_TYPE(GSKillEffect, PageBase, Field("Tex", &GSKillEffect::Tex), Field("AnimPos", &GSKillEffect::AnimPos),
          Field("AnimAlpha", &GSKillEffect::AnimAlpha), Field("AnimScale", &GSKillEffect::AnimScale),
          Field("Num", &GSKillEffect::Num));

void GSKillEffect::Awake() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__Awake_Void__Delegate", this);
    PageBase::Awake();
    if (Tex) LoadTextureUi(Tex, "jibai", true, {});
}

// A banner cut off by hiding the page would leave _isPlaying set, so enabling resets it. Numbers
// still queued are kept.
void GSKillEffect::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__OnEnable_Void__Delegate", this);
    InitAnim();
}

void GSKillEffect::InitAnim() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__InitAnim_Void__Delegate", this);
    for (UITweener* t : {static_cast<UITweener*>(AnimPos.get()), static_cast<UITweener*>(AnimAlpha.get()),
                         static_cast<UITweener*>(AnimScale.get())})
        if (t) {
            t->ResetToBeginning();
            t->SetEnabled(false);
        }
    // The scaled object stays hidden until Stage2 switches it on.
    if (AnimScale) AnimScale->gameObject()->SetActive(false);
    _isPlaying = false;
}

// Starts at most one number per frame, oldest first: with 2 and 3 queued, 3 waits until the banner
// for 2 has been reset.
void GSKillEffect::Update() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__Update_Void__Delegate", this);
    if (_isPlaying || _queue.empty()) return;
    const int32_t n = _queue.front();
    _queue.pop_front();
    Play(n);
}

void GSKillEffect::AddEffect(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__AddEffect_Int32_Void__Delegate", this, num);
    _queue.push_back(num);
}

void GSKillEffect::Test() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__Test_Void__Delegate", this);
    AddEffect(2);
}

void GSKillEffect::Play(int32_t n) {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__Play_Int32_Void__Delegate", this, n);
    _isPlaying = true;
    // The number is part of the sprite name: 2 selects "金2".
    if (Num) Num->SetSpriteName("金" + std::to_string(n));
    if (AnimPos) AnimPos->ResetToBeginning();
    if (AnimAlpha) AnimAlpha->ResetToBeginning();
    if (AnimScale) AnimScale->gameObject()->SetActive(false);
    if (!AnimPos) return Stage2();
    AnimPos->SetOnFinished(EventDelegate(common::Action::Bind<&GSKillEffect::Stage2>(this), this, "stage2"));
    AnimPos->SetEnabled(true);
    AnimPos->PlayForward();
}

void GSKillEffect::Stage2() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__Stage2_Void__Delegate", this);
    if (!AnimScale) return Stage3();
    AnimScale->gameObject()->SetActive(true);
    AnimScale->ResetToBeginning();
    AnimScale->SetEnabled(true);
    AnimScale->SetOnFinished(EventDelegate(common::Action::Bind<&GSKillEffect::Stage3>(this), this, "stage3"));
    AnimScale->PlayForward();
}

// Holds the finished banner for 1000 milliseconds before the fade.
void GSKillEffect::Stage3() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__Stage3_Void__Delegate", this);
    // The guide panel may be gone within the second.
    engine::Ref<GSKillEffect> self(this);
    TimerManager::Main().doOnce(1000, common::Action([self] {
        if (self) self->StartFade();
    }));
}

void GSKillEffect::StartFade() {
    CORV_HOTFIX_HOOK(void, "__GSKillEffect__StartFade_Void__Delegate", this);
    if (!AnimAlpha) return InitAnim();
    AnimAlpha->SetEnabled(true);
    // InitAnim as the finish callback rewinds the faded banner and lets Update take the next
    // number.
    AnimAlpha->SetOnFinished(EventDelegate(common::Action::Bind<&GSKillEffect::InitAnim>(this), this, "reset"));
    AnimAlpha->PlayForward();
}
