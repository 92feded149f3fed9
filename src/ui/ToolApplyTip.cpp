/*
 * Registers a tip's widgets and three methods under fixed names, and gives each method a body that
 * holds only its hot-fix hook.
 */
#include "ui/ToolApplyTip.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

// The quoted names are what the type registry is given, so they have to stay as they are when a
// C++ member is renamed.
CORV_TYPE(ToolApplyTip, engine::Behaviour, engine::Field("PlayerName", &ToolApplyTip::PlayerName),
          engine::Field("PlayerLvl", &ToolApplyTip::PlayerLvl), engine::Field("PlayerCamp", &ToolApplyTip::PlayerCamp),
          engine::Field("HeadIcon", &ToolApplyTip::HeadIcon), engine::Field("YesBtn", &ToolApplyTip::YesBtn),
          engine::Field("NoBtn", &ToolApplyTip::NoBtn), engine::Method("SetValue", &ToolApplyTip::SetValue),
          engine::Method("OnYesClick", &ToolApplyTip::OnYesClick), engine::Method("OnNoClick", &ToolApplyTip::OnNoClick));

void ToolApplyTip::SetValue() { CORV_HOTFIX_HOOK(void, "__ToolApplyTip__SetValue_Void__Delegate", this); }
void ToolApplyTip::OnYesClick() { CORV_HOTFIX_HOOK(void, "__ToolApplyTip__OnYesClick_Void__Delegate", this); }
void ToolApplyTip::OnNoClick() { CORV_HOTFIX_HOOK(void, "__ToolApplyTip__OnNoClick_Void__Delegate", this); }
