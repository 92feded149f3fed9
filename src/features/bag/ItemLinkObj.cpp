#include "features/bag/ItemLinkObj.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/widgets/RichText.h"
#include "uikit/UISprite.h"

namespace {

// The one hide-all-tips action every source entry hands its text link.
const std::function<void()>& HideAllTips() {
    static const std::function<void()> action = [] { bagtips::CloseAllTips(); };
    return action;
}

}  // namespace

CORV_TYPE(ItemLinkObj, engine::Behaviour, engine::Field("Desc", &ItemLinkObj::Desc), engine::Field("bg", &ItemLinkObj::bg),
          engine::Method("SetLinkFun", &ItemLinkObj::SetLinkFun));

void ItemLinkObj::SetLinkInfo(const std::string& linkName, const std::string& linkgStr) {
    CORV_HOTFIX_HOOK(void, "__ItemLinkObj__SetLinkInfo_String_String_Void__Delegate", this, linkName, linkgStr);
    _linkStr = linkgStr;
    SetName(linkName + linkgStr);
    // A tap on the link in the text closes the tips before the link runs. The component clears
    // its one-shot action at each tap, so every fill sets it again.
    if (Desc && PadHost::SetLinkClickOverAc) PadHost::SetLinkClickOverAc(*Desc->gameObject(), HideAllTips());
}

void ItemLinkObj::SetName(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__ItemLinkObj__SetName_String_Void__Delegate", this, text);
    if (Desc) Desc->SetText(text);
}

void ItemLinkObj::SetLinkFun() {
    CORV_HOTFIX_HOOK(void, "__ItemLinkObj__SetLinkFun_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun(_linkStr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else engine::LogError("source entry: no text-link dispatcher for " + _linkStr);
    bagtips::CloseAllTips();
}
