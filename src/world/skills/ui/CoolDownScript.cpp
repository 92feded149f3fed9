/*
 * Draws a cooldown over a button from two coroutines, a counted one and a plain timed cover, which
 * share the image's fill and touch blocking. isInCd is set while the counted one runs and keeps
 * the plain cover from starting over it. Clear brings the image, text and flag back to idle.
 */
#include "world/skills/ui/CoolDownScript.h"

#include <cmath>
#include <string>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hotfix/Hook.h"

CORV_TYPE(CoolDownScript, engine::Behaviour, engine::Field("CoolImage", &CoolDownScript::CoolImage),
          engine::Field("CoolTimeShow", &CoolDownScript::CoolTimeShow));

void CoolDownScript::InitCDTime(float CoolTime) {
    CORV_HOTFIX_HOOK(void, "__CoolDownScript__InitCDTime_Single_Void__Delegate", this, CoolTime);
    if (CoolImage) CoolImage->SetFillAmount(1);
    Open(true);
    // A time of zero or less starts no countdown, so the full, blocking cover stays until
    // something else clears it.
    if (CoolTime > 0) StartCoroutine(CoolDown(CoolTime));
}

void CoolDownScript::ShowActionCd(float hideTime) {
    CORV_HOTFIX_HOOK(void, "__CoolDownScript__ShowActionCd_Single_Void__Delegate", this, hideTime);
    if (hideTime > 0 && !isInCd) StartCoroutine(Cover(hideTime));
}

void CoolDownScript::Open(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__CoolDownScript__Open_Boolean_Void__Delegate", this, isOpen);
    if (CoolImage) CoolImage->raycastTarget = isOpen;
}

void CoolDownScript::Clear() {
    CORV_HOTFIX_HOOK(void, "__CoolDownScript__Clear_Void__Delegate", this);
    isInCd = false;
    if (CoolTimeShow) CoolTimeShow->text.clear();
    if (CoolImage) CoolImage->SetFillAmount(0);
    Open(false);
}

engine::Routine CoolDownScript::CoolDown(float cdTime) {
    if (!CoolImage) co_return;
    const float start = engine::Time().time();
    float passed = 0;
    CoolImage->SetFillAmount(1);
    isInCd = true;
    for (;;) {
        // The end is tested before drawing, so passed still holds the previous frame's value here.
        // With cdTime 5 and passed 1.2 the fill is 0.76 and the text is 4, the 3.8 s left rounded
        // up.
        if (!gameObject()->activeInHierarchy() || passed >= cdTime) {
            Clear();
            co_return;
        }
        passed = engine::Time().time() - start;
        if (!CoolImage) co_return;
        CoolImage->SetFillAmount(1 - passed / cdTime);
        if (!CoolTimeShow) co_return;
        const float left = std::ceil(cdTime - passed);
        CoolTimeShow->text = std::to_string(left < 0 ? 0 : static_cast<int>(left));
        co_await engine::NextFrame{};
    }
}

engine::Routine CoolDownScript::Cover(float hideTime) {
    if (!CoolImage) co_return;
    CoolImage->SetFillAmount(1);
    Open(true);
    const float start = engine::Time().time();
    while (engine::Time().time() - start < hideTime) co_await engine::NextFrame{};
    if (CoolImage) CoolImage->SetFillAmount(0);
    Open(false);
}

void CoolDownScript::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__CoolDownScript__OnDisable_Void__Delegate", this);
    // Stopping the coroutines alone would leave the cover as it was, so Clear follows.
    StopAllCoroutines();
    Clear();
}
