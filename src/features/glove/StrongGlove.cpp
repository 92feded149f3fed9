#include "features/glove/StrongGlove.h"

#include "common/GameTexts.h"
#include "features/role/Pad_RoleInfoData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
constexpr const char* kLimitId = "7";
}  // namespace

bool StrongGlove::IsWork() {
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    return role && role->CheckStrongLimit(kLimitId);
}

std::string StrongGlove::GetBtnName() { return common::GameTexts::Language("StrongBtnName", kLimitId); }

std::string StrongGlove::Link() const {
    if (Get(StrongEnum::UPLEVEL_GLOVE)) return "openui_glove_0";
    if (Get(StrongEnum::FORGE_GLOVE)) return "openui_glove_1";
    if (Get(StrongEnum::ADDPOINT_GLOVE)) return "openui_glove_2";
    return "openui_glove";
}

void StrongGlove::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun(Link(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
