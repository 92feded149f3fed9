/*
 * Shows the growth-guide entry only while the role data exists and passes its limit check; a click
 * opens the card panel through PadHost::Linkfun, or does nothing while that is unset.
 */
#include "features/card/StrongCard.h"

#include "common/GameTexts.h"
#include "features/role/Pad_RoleInfoData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
// The limit check and the button text share this id, so changing it moves both.
constexpr const char* kLimitId = "10";
}  // namespace

bool StrongCard::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongCard__IsWork_Boolean__Delegate", this);
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    return role && role->CheckStrongLimit(kLimitId);
}

std::string StrongCard::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongCard__GetBtnName_String__Delegate", this);
    return common::GameTexts::Language("StrongBtnName", kLimitId);
}

void StrongCard::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongCard__LinkFun_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_card", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
