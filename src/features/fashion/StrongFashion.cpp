/*
 * Answers the growth guide for its fashion entry: whether it is available, its button text and the
 * panel it opens.
 */
#include "features/fashion/StrongFashion.h"

#include "common/GameTexts.h"
#include "features/role/Pad_RoleInfoData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
// Passed both to the role's limit check and to the button's text lookup.
constexpr const char* kLimitId = "5";
}  // namespace

bool StrongFashion::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongFashion__IsWork_Boolean__Delegate", this);
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    // Without role data the entry counts as not working.
    return role && role->CheckStrongLimit(kLimitId);
}

std::string StrongFashion::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongFashion__GetBtnName_String__Delegate", this);
    return common::GameTexts::Language("StrongBtnName", kLimitId);
}

void StrongFashion::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongFashion__LinkFun_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_fashion", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
