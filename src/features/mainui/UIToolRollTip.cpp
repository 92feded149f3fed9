#include "features/mainui/UIToolRollTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolRollTip, engine::Behaviour);

void UIToolRollTip::Show(const std::string& msg, int times, const std::string& sender) {
    CORV_HOTFIX_HOOK(void, "__UIToolRollTip__Show_String_Int32_String_Void__Delegate", this, msg, times, sender);
    for (int i = 0; i < times; ++i) queued.push_back(msg);
    this->sender = sender;
    shown = !queued.empty();
    gameObject()->SetActive(shown);
}
