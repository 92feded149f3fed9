/*
 * Fills the notice's label from the language table at start, moves the notice in or out of view on
 * request and keeps the last request in shown.
 */
#include "world/player/UIToolPauseAutoGame.h"

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolPauseAutoGame, engine::Behaviour, engine::Field("label", &UIToolPauseAutoGame::label));

void UIToolPauseAutoGame::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolPauseAutoGame__Start_Void__Delegate", this);
    if (label) label->SetText(common::GameTexts::Language("pauseAutoGame", "1"));
}

void UIToolPauseAutoGame::ShowOrHide(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolPauseAutoGame__ShowOrHide_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    if (label) {
        // The label is handed over as a one-element list beside the object; without a label the
        // list is left out, so no null entry is passed.
        const engine::Ref<UIWidget> sub[] = {label};
        UtilityTools::MoveOutOrBack(gameObject(), isShow, sub);
    } else {
        UtilityTools::MoveOutOrBack(gameObject(), isShow);
    }
}
