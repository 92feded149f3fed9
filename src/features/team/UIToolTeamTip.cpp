#include "features/team/UIToolTeamTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolTeamTip, engine::Behaviour);

void UIToolTeamTip::ClearSwitch() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__ClearSwitch_Void__Delegate", this);
    switchShown = false;
}

void UIToolTeamTip::SetData(const std::string& title, std::function<void()> sure, std::function<void()> cancel, int time,
                    bool openSwitch, int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__SetData_String_Action_Action_Int32_Boolean_Int32_Void__Delegate", this, title, sure,
                     cancel, time, openSwitch, type);
    this->time = time;
    sure_ = std::move(sure);
    cancel_ = std::move(cancel);
    inviteText = title;
    titleType = type;
    switchShown = openSwitch;
    shown = true;
    gameObject()->SetActive(true);
}
