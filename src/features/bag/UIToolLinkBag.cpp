#include "features/bag/UIToolLinkBag.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"

using T = UIToolLinkBag;
CORV_TYPE(UIToolLinkBag, engine::Behaviour, engine::Field("Title", &T::Title), engine::Field("curlevel", &T::curlevel),
          engine::Field("nextlevel", &T::nextlevel), engine::Field("curatt", &T::curatt), engine::Field("nextatt", &T::nextatt),
          engine::Field("CurLvL", &T::CurLvL), engine::Field("NotOpen", &T::NotOpen), engine::Field("BtnLabel", &T::BtnLabel),
          engine::Field("Btn", &T::Btn), engine::Method("OnClickClose", &T::OnClickClose));

void UIToolLinkBag::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkBag__Start_Void__Delegate", this);
    if (Btn) listener = Btn->GetComponent<UIEventListener>();
    if (!listener) engine::LogError("there is no UIEventListener on " + (Btn ? Btn->name() : std::string("(no button)")));
}

void UIToolLinkBag::OnclickStrengthenTip(engine::Ref<engine::GameObject>) { bagtips::CloseAllTips(); }
void UIToolLinkBag::OnclickInlayTip(engine::Ref<engine::GameObject>) { bagtips::CloseAllTips(); }
void UIToolLinkBag::OnclickSoulTip(engine::Ref<engine::GameObject>) { bagtips::CloseAllTips(); }

void UIToolLinkBag::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkBag__OnClickClose_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->OnClick();
}
