/*
 * Switches a death notice on and off and picks which of its two parts is visible, with a fixed
 * caption filled in once.
 */
#include "world/combat/UIToolMultiplayerDeathTip.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolMultiplayerDeathTip, engine::Behaviour,
          engine::Field("NoResurrectionDesc", &UIToolMultiplayerDeathTip::NoResurrectionDesc),
          engine::Field("Type0", &UIToolMultiplayerDeathTip::Type0),
          engine::Field("Type1", &UIToolMultiplayerDeathTip::Type1));

void UIToolMultiplayerDeathTip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__UIToolMultiplayerDeathTip__OnEnable_Void__Delegate", this);
    // The caption is looked up on the first enable only; later ones keep it.
    if (textSet_) return;
    textSet_ = true;
    if (NoResurrectionDesc) NoResurrectionDesc->SetText(common::GameTexts::Language("deathtips", "NoResurrectionDesc"));
}

void UIToolMultiplayerDeathTip::Show(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolMultiplayerDeathTip__Show_Boolean_Int32_Void__Delegate", this, isShow, type);
    // Both parts go off first, so at most one is on afterwards; a type other than 0 or 1 leaves
    // neither.
    if (Type0) Type0->SetActive(false);
    if (Type1) Type1->SetActive(false);
    if (type == 1 && Type1) Type1->SetActive(true);
    if (type == 0 && Type0) Type0->SetActive(true);
    // Comes last so that the notice appears with its part already chosen.
    gameObject()->SetActive(isShow);
}
