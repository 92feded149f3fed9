/*
 * Registers the bag link tip by name and handles its presses. Start caches the event listener
 * found on Btn, and the three link handlers all end in the shared bagtips::CloseAllTips step.
 * Closing goes through the tip manager instead, so this class never changes its own visibility.
 */
#include "features/bag/UIToolLinkBag.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"

// The quoted names are separate from the C++ members: renaming a member leaves its string as it
// was. The listener field is not registered because Start looks it up.
CORV_TYPE(UIToolLinkBag, engine::Behaviour, engine::Field("Title", &UIToolLinkBag::Title),
          engine::Field("curlevel", &UIToolLinkBag::curlevel), engine::Field("nextlevel", &UIToolLinkBag::nextlevel),
          engine::Field("curatt", &UIToolLinkBag::curatt), engine::Field("nextatt", &UIToolLinkBag::nextatt),
          engine::Field("CurLvL", &UIToolLinkBag::CurLvL), engine::Field("NotOpen", &UIToolLinkBag::NotOpen),
          engine::Field("BtnLabel", &UIToolLinkBag::BtnLabel), engine::Field("Btn", &UIToolLinkBag::Btn),
          engine::Method("OnClickClose", &UIToolLinkBag::OnClickClose),
          engine::Method("OnclickStrengthenTip", &UIToolLinkBag::OnclickStrengthenTip),
          engine::Method("OnclickInlayTip", &UIToolLinkBag::OnclickInlayTip),
          engine::Method("OnclickSoulTip", &UIToolLinkBag::OnclickSoulTip));

void UIToolLinkBag::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkBag__Start_Void__Delegate", this);
    if (Btn) listener = Btn->GetComponent<UIEventListener>();
    // A missing Btn also ends up here with a null listener, so Btn is tested again before its name
    // is read.
    if (!listener) engine::LogError("there is no UIEventListener on " + (Btn ? Btn->name() : std::string("(no button)")));
}

void UIToolLinkBag::OnclickStrengthenTip(engine::Ref<engine::GameObject> arg0) {
    // The pressed object is passed to the hook only; the body below does not depend on it.
    CORV_HOTFIX_HOOK(void, "__UIToolLinkBag__OnclickStrengthenTip_GameObject_Void__Delegate", this, arg0);
    bagtips::CloseAllTips();
}
void UIToolLinkBag::OnclickInlayTip(engine::Ref<engine::GameObject> arg0) {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkBag__OnclickInlayTip_GameObject_Void__Delegate", this, arg0);
    bagtips::CloseAllTips();
}
void UIToolLinkBag::OnclickSoulTip(engine::Ref<engine::GameObject> arg0) {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkBag__OnclickSoulTip_GameObject_Void__Delegate", this, arg0);
    bagtips::CloseAllTips();
}

void UIToolLinkBag::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkBag__OnClickClose_Void__Delegate", this);
    // Without a tip manager instance the press does nothing.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->OnClick();
}
