/*
 * Answers the growth guide's questions about the gauntlet: whether the entry applies, what its
 * button says and where it leads. One limit id drives both the role check and the button text.
 */
#include "features/glove/StrongGlove.h"

#include "common/GameTexts.h"
#include "features/role/Pad_RoleInfoData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
constexpr const char* kLimitId = "7";
}  // namespace

bool StrongGlove::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongGlove__IsWork_Boolean__Delegate", this);
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    return role && role->CheckStrongLimit(kLimitId);
}

std::string StrongGlove::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongGlove__GetBtnName_String__Delegate", this);
    return common::GameTexts::Language("StrongBtnName", kLimitId);
}

std::string StrongGlove::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongGlove__Link_String__Delegate", this);
    // The order is a priority: with the forge and talent flags both set, the forge test returns
    // first and the link is "openui_glove_1".
    if (Get(StrongEnum::UPLEVEL_GLOVE)) return "openui_glove_0";
    if (Get(StrongEnum::FORGE_GLOVE)) return "openui_glove_1";
    if (Get(StrongEnum::ADDPOINT_GLOVE)) return "openui_glove_2";
    return "openui_glove";
}

void StrongGlove::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongGlove__LinkFun_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun(Link(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
