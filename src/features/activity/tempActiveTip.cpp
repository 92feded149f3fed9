#include "features/activity/tempActiveTip.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(tempActiveTip, engine::Behaviour, engine::Field("icon", &tempActiveTip::icon),
          engine::Field("nameLabel", &tempActiveTip::nameLabel), engine::Field("desLabel", &tempActiveTip::desLabel));

namespace {
// The main screen lays out its lower icon row again.
constexpr uint16_t kResetDownIconTable = 39224;
}  // namespace

void tempActiveTip::setIsShow(bool show) {
    isShow_ = show;
    if (!show) {
        actID_ = 0;
        if (icon) icon->SetSpriteName("");
        if (nameLabel) nameLabel->SetText("");
        if (desLabel) desLabel->SetText("");
    }
    PostUi(kResetDownIconTable);
    gameObject()->SetActive(show);
}

void tempActiveTip::SetIcon(const std::string& iconName, const std::string& actname) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetIcon_String_String_Void__Delegate", this, iconName, actname);
    if (icon) icon->SetSpriteName(iconName);
    if (nameLabel) nameLabel->SetText(actname);
}

void tempActiveTip::SetDes(const std::string& des, bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetDes_String_Boolean_Void__Delegate", this, des, isOpen);
    if (desLabel) desLabel->SetText(des);
}
