#include "features/boss/views/UIToolTextBossInfo.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(UIToolTextBossInfo, engine::Behaviour, Field("Title", &UIToolTextBossInfo::Title),
          Field("texts", &UIToolTextBossInfo::texts), Field("showinfo", &UIToolTextBossInfo::showinfo));

void UIToolTextBossInfo::show(const std::string& title, const std::string& str, bool isshow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTextBossInfo__show_String_String_Boolean_Void__Delegate", this, title, str, isshow);
    if (isshow && showinfo) showinfo->SetSpriteName(str);
    gameObject()->SetActive(isshow);
}
