/*
 * Switches the power-saving overlay and its label text in a single call.
 */
#include "features/mainui/UIToolSavingPower.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolSavingPower, engine::Behaviour,
          engine::Field("savingPowerLabel", &UIToolSavingPower::savingPowerLabel));

void UIToolSavingPower::ShowOrHide(bool isShow, bool showText) {
    CORV_HOTFIX_HOOK(void, "__UIToolSavingPower__ShowOrHide_Boolean_Boolean_Void__Delegate", this, isShow, showText);
    // Hiding leaves the label's text as it was; each showing sets it anew, so a text from an
    // earlier call cannot linger when showText is false.
    if (isShow && savingPowerLabel) {
        savingPowerLabel->SetText(showText ? common::GameTexts::Language("savepower", "1") : std::string());
        savingPowerLabel->gameObject()->SetActive(true);
    }
    shown = isShow;
    gameObject()->SetActive(isShow);
}
