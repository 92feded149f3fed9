/*
 * Shows or hides a picture tip for the scripts, which reach it through the static "show" entry
 * registered on the type.
 */
#include "features/boss/views/UIToolTextBossInfo.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(UIToolTextBossInfo, engine::Behaviour, Field("Title", &UIToolTextBossInfo::Title),
          Field("texts", &UIToolTextBossInfo::texts), Field("showinfo", &UIToolTextBossInfo::showinfo),
          // Only the scripts show the picture tip: they name it by its object.
          engine::StaticMethod("show", &ILH::OnObject<UIToolTextBossInfo, &UIToolTextBossInfo::show, std::string,
                                                      std::string, bool>));

// The title reaches only the hook call; neither label is written here.
void UIToolTextBossInfo::show(const std::string& title, const std::string& str, bool isshow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTextBossInfo__show_String_String_Boolean_Void__Delegate", this, title, str, isshow);
    // The sprite name is read only when showing, so a hide may pass an empty string and the last
    // picture stays set.
    if (isshow && showinfo) showinfo->SetSpriteName(str);
    gameObject()->SetActive(isshow);
}
