/*
 * Awake fills the label and starts the fade without waiting for it; control comes back only
 * through OnTweenAlphaOver, which then requests the next scene.
 */
#include "core/game/LoadAntiaddictionTips.h"

#include "core/game/GameManager.h"
#include "engine/asset/TextAsset.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UILabel.h"

// The scene refers to these members by the quoted names, so a name changed here has to change in
// the scene data too.
CORV_TYPE(LoadAntiaddictionTips, engine::Behaviour,
          engine::Field("Anit_addictionTips", &LoadAntiaddictionTips::Anit_addictionTips),
          engine::Field("thisLabel", &LoadAntiaddictionTips::thisLabel),
          engine::Field("tweenAlpha", &LoadAntiaddictionTips::tweenAlpha),
          engine::Method("OnTweenAlphaOver", &LoadAntiaddictionTips::OnTweenAlphaOver));

void LoadAntiaddictionTips::Awake() {
    CORV_HOTFIX_HOOK(void, "__LoadAntiaddictionTips__Awake_Void__Delegate", this);
    if (thisLabel && Anit_addictionTips) thisLabel->SetText(Anit_addictionTips->text());
    if (tweenAlpha) tweenAlpha->PlayForward();
}

void LoadAntiaddictionTips::OnTweenAlphaOver() {
    CORV_HOTFIX_HOOK(void, "__LoadAntiaddictionTips__OnTweenAlphaOver_Void__Delegate", this);
    GameManager::LoadSceneAsync("UpdateStep", false, nullptr);
}
