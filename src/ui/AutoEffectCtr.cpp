/*
 * Steps a label through four texts, from three dots down to none, while the component is enabled.
 * Start falls back to the label on its own object when none is set, and Update waits until there
 * is one. Disabling resets index, so the next run begins with three dots again.
 */
#include "ui/AutoEffectCtr.h"

#include <array>
#include <string_view>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(AutoEffectCtr, engine::Behaviour, engine::Field("lab", &AutoEffectCtr::lab),
          engine::Field("waitTime", &AutoEffectCtr::waitTime));

namespace {
constexpr std::array<std::string_view, 4> kTexts = {"挂机中 . . .", "挂机中 . .", "挂机中 .", "挂机中"};
}

void AutoEffectCtr::Start() {
    CORV_HOTFIX_HOOK(void, "__AutoEffectCtr__Start_Void__Delegate", this);
    if (!lab) lab = gameObject()->GetComponent<UILabel>();
}

void AutoEffectCtr::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__AutoEffectCtr__OnEnable_Void__Delegate", this);
    run = true;
}

void AutoEffectCtr::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__AutoEffectCtr__OnDisable_Void__Delegate", this);
    run = false;
    index = 0;
}

void AutoEffectCtr::Update() {
    CORV_HOTFIX_HOOK(void, "__AutoEffectCtr__Update_Void__Delegate", this);
    if (!run || !lab) return;
    const float now = engine::Time().time();
    // At the default 0.4 s a step, the four texts take a little over 1.6 s.
    if (now - currentTime <= waitTime) return;
    currentTime = now;
    lab->SetText(std::string(kTexts[size_t(index % 4)]));
    ++index;
}
